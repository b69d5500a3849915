#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/console/ConsoleCallbackKey.h"
#include "sarn/core/LocalSVAddress.h"

namespace Sarn {

// One state variable, named as typed. Its value is its display text; its children are the views
// of its value ("$", "f", "%", "r", "*", "Min", "Max", "Enabled", "step", "Type", "Sensor"), its
// attributes "AT" and its enumeration texts "EN". Reads, writes, subscriptions and locks run
// under the console user's identity.
class SvPathElement : public AddressedPathElement<LocalSVAddress>
{
public:
    using AddressedPathElement::init;
    void init(const LocalSVAddress& address, const OstString& name, ConsolePathElement* parent,
              Console* console, unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getValue(const OstString& name, bool async, OstString& out, const OstString& format) override;
    bool setValue(const OstString& value) override;
    void setr(const OstString& name) override;
    bool bumpValue(const OstString& amount) override;
    void subscribe(const OstString& name, bool throttled, const OstString& format) override;
    void unsubscribe(const OstString& name) override;
    bool lock(const OstString& name) override;
    void unlock(const OstString& name) override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;

private:
    // The key of the element's subscriptions and asynchronous reads.
    ConsoleCallbackKey key() const;
};

} // namespace Sarn
