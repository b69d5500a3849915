#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/console/ConsoleCallbackKey.h"
#include "sarn/console/SvValueType.h"
#include "sarn/core/LocalSVAddress.h"

namespace Sarn {

// One view of a state variable's value (SvValueType): read, written, bumped and subscribed to
// in that view, always under the console user's identity. Below "*" of an object (the views
// AllSvsDisplay and above, SV id 0) it stands for the same view of every state variable, which
// only subscriptions use. It has no children.
class SvValuePathElement : public AddressedPathElement<LocalSVAddress>
{
public:
    using AddressedPathElement::init;
    // The name is the view's token.
    void init(const LocalSVAddress& address, SvValueType type, ConsolePathElement* parent, Console* console,
              unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getValue(const OstString& name, bool async, OstString& out, const OstString& format) override;
    bool setValue(const OstString& value) override;
    void setr(const OstString& name) override;
    bool bumpValue(const OstString& amount) override;
    void subscribe(const OstString& name, bool throttled, const OstString& format) override;
    void unsubscribe(const OstString& name) override;

    SvValueType getValueType() const { return m_type; }

private:
    // The key of the element's subscriptions and asynchronous reads.
    ConsoleCallbackKey key() const;

    SvValueType m_type = SvValueType::Sv;
};

} // namespace Sarn
