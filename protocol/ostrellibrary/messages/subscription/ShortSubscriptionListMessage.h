#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// The subscription requests that name the subscriber once and list SV id pairs. Payload:
// subscriber address (6 bytes), entry count (UWord), then 4-byte ShortSubscriptionInfo records.
template <unsigned short Id>
class ShortSubscriptionListMessage
    : public FieldsMessage<OstrelMessage, OstrelAddressImpl, ShortSubscriptionList>
{
    using Base = FieldsMessage<OstrelMessage, OstrelAddressImpl, ShortSubscriptionList>;

public:
    ShortSubscriptionListMessage(const OstrelAddress& source, const OstrelAddress& destination,
                                 const OstrelAddress& subscriber, const ShortSubscriptionList& subscriptions)
        : Base(Id, 0, source, destination, OstrelAddressImpl(subscriber), subscriptions)
    {}
    explicit ShortSubscriptionListMessage(const ByteVector& bytes)
        : Base(bytes)
    {}

    const OstrelAddressImpl& getSubscriberAddress() const { return this->template field<0>(); }
    const ShortSubscriptionList& getValueGroups() const { return this->template field<1>(); }
    unsigned short getEntryCount() const { return getValueGroups().getCount(); }
    const ShortSubscriptionInfo& getEntryAt(unsigned short index) const { return getValueGroups().at(index); }
};

} // namespace ostrellibrary
