#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalObjectAddress.h"

namespace Sarn {

// The attributes of an object, "AT"; its children are the attributes by name, looked up with
// the console user's rights.
class AtsPathElement : public AddressedPathElement<LocalObjectAddress>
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
