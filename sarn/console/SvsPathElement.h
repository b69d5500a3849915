#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalObjectAddress.h"

namespace Sarn {

// The state variables of an object, "SV". Its children are the state variables by name (by
// number the console finds none) and "*", all of them at once.
class SvsPathElement : public AddressedPathElement<LocalObjectAddress>
{
public:
    using AddressedPathElement::init;
    void init(const LocalObjectAddress& address, ConsolePathElement* parent, Console* console,
              unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
};

} // namespace Sarn
