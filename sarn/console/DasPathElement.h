#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalObjectAddress.h"

namespace Sarn {

// The device abstractions of an object, "DA"; its children are the device abstractions by name
// (in either name mode).
class DasPathElement : public AddressedPathElement<LocalObjectAddress>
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
