#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalAttributeAddress.h"

namespace Sarn {

// One attribute of an object, named as the object reports it: read, written and subscribed to
// with the console user's rights. It has no children.
class AtPathElement : public AddressedPathElement<LocalAttributeAddress>
{
public:
    using AddressedPathElement::init;
    // Reads the name from the object, with the console user's rights.
    void init(const LocalAttributeAddress& address, ConsolePathElement* parent, Console* console,
              unsigned int deviceId);
    // With the name already known (a copy of an element).
    void init(const LocalAttributeAddress& address, const OstString& name, ConsolePathElement* parent,
              Console* console, unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getValue(const OstString& name, bool async, OstString& out, const OstString& format) override;
    bool setValue(const OstString& value) override;
    void subscribe(const OstString& name, bool throttled, const OstString& format) override;
    void unsubscribe(const OstString& name) override;
    // Acknowledges the throttled subscription here, as on a single state variable, so that it
    // never stays held after its first line.
    void setr(const OstString& name) override;
};

} // namespace Sarn
