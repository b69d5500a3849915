#include "ostrel3/services/VersionedInterfaceKey.h"

#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/NumberText.h"

#include <cstdio>

namespace Ostrel3 {

std::string VersionedInterfaceKey::Key(const char* name, const char* version) const
{
    const double number = version && *version ? StringToDouble(version) : 0.0;
    // snprintf's decimal point follows the C locale's; the protocol always writes ".".
    char text[64];
    std::snprintf(text, sizeof text, "%05.2f", number);
    std::string written(text);
    for (char& c : written) {
        if (c == ',') {
            c = '.';
        }
    }
    return AsciiText::ToLower(std::string(name ? name : "") + ":" + written);
}

} // namespace Ostrel3
