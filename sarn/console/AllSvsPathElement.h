#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalObjectAddress.h"

namespace Sarn {

// Every state variable of an object at once, "*". Its children are the views "$", "f", "%", "r"
// and "*" of all of them; a subscription here reports each state variable by its full path, and
// a lock here holds them all.
class AllSvsPathElement : public AddressedPathElement<LocalObjectAddress>
{
public:
    using AddressedPathElement::init;
    void init(const LocalObjectAddress& address, ConsolePathElement* parent, Console* console,
              unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
    void subscribe(const OstString& name, bool throttled, const OstString& format) override;
    void unsubscribe(const OstString& name) override;
    // Acknowledges the throttled subscription here, as on a single state variable, so that it
    // never stays held after its first line.
    void setr(const OstString& name) override;
    bool lock(const OstString& name) override;
    void unlock(const OstString& name) override;
};

} // namespace Sarn
