#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"

namespace Sarn {

// One device abstraction, named as typed. It lists its parameters with their values (or their
// dimensions); a parameter name pushes the whole parameter, and a token that names none pushes
// nothing and reports nothing, so the next token comes to this element again.
class DaPathElement : public AddressedPathElement<LocalDeviceAbstractionAddress>
{
public:
    using AddressedPathElement::init;
    void init(const LocalDeviceAbstractionAddress& address, const OstString& name, ConsolePathElement* parent,
              Console* console, unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
};

} // namespace Sarn
