#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalSVAddress.h"

namespace Sarn {

// The attributes of a state variable, "AT" below it: "Min", "Max", "Instance_Name", "Flags",
// "Default" and "Instance_Flags", listed with their raw values.
class SvAttribsPathElement : public AddressedPathElement<LocalSVAddress>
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
