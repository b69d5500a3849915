#include "ostrellibrary/transport/Ipv4.h"

#include "ostrellibrary/codec/Utf8.h"

#include <cstdio>
#include <vector>

namespace ostrellibrary {

namespace {

// The leading decimal digits of part, wrapping like an unsigned 32-bit number.
std::uint32_t leadingNumber(const std::string& part)
{
    std::uint32_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

} // namespace

STRING ipv4ToText(std::uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", (address >> 24) & 0xFFu, (address >> 16) & 0xFFu,
                  (address >> 8) & 0xFFu, address & 0xFFu);
    return STRING(text);
}

bool parseDottedIpv4(const STRING& text, std::uint32_t& address)
{
    std::vector<STRING> parts;
    splitString(text.c_str(), '.', parts);
    if (parts.size() < 4) {
        return false;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | (leadingNumber(parts[i].str()) & 0xFFu);
    }
    address = value;
    return true;
}

} // namespace ostrellibrary
