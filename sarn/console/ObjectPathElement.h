#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalObjectAddress.h"

namespace Sarn {

// One processing object, named as typed. Its children are its containers "SV", "AT" and "DA"
// and, by name, its child objects.
class ObjectPathElement : public AddressedPathElement<LocalObjectAddress>
{
public:
    using AddressedPathElement::init;
    void init(const LocalObjectAddress& address, const OstString& name, ConsolePathElement* parent,
              Console* console, unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
};

} // namespace Sarn
