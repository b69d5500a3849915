#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalSVAddress.h"

namespace Sarn {

// The enumeration texts of a state variable, "EN" below it, each listed with its index. The
// texts are not elements of their own: every token below fails with "Enum not found".
class SvEnumsPathElement : public AddressedPathElement<LocalSVAddress>
{
public:
    using AddressedPathElement::init;
    void init(const LocalSVAddress& address, ConsolePathElement* parent, Console* console,
              unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
};

} // namespace Sarn
