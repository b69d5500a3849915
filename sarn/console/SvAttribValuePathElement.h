#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalSVAddress.h"

namespace Sarn {

// One attribute of a state variable, by its name: its raw value, read and written under the
// console user's identity. It has no children.
class SvAttribValuePathElement : public AddressedPathElement<LocalSVAddress>
{
public:
    using AddressedPathElement::init;
    // The name is the attribute's name.
    void init(const LocalSVAddress& address, const OstString& attributeName, ConsolePathElement* parent,
              Console* console, unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getValue(const OstString& name, bool async, OstString& out, const OstString& format) override;
    bool setValue(const OstString& value) override;
};

} // namespace Sarn
