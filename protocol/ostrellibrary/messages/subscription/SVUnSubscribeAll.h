#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/subscription/SVSubscribeAll.h"

namespace ostrellibrary {

// Ends the subscriber's subscriptions to every SV of the publisher. Payload: subscriber address
// (6 bytes), change type (UByte).
class SVUnSubscribeAll final : public FieldsMessage<OstrelMessage, OstrelAddressImpl, ChangeType>
{
public:
    SVUnSubscribeAll(const OstrelAddress& source, const OstrelAddress& destination,
                     const OstrelAddress& subscriber, ChangeType changeType)
        : FieldsMessage(MessageIds::SVUnSubscribeAll, 0, source, destination, OstrelAddressImpl(subscriber),
                        changeType)
    {}
    explicit SVUnSubscribeAll(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const OstrelAddressImpl& getSubscriberAddress() const { return field<0>(); }
    ChangeType getChangeType() const { return field<1>(); }
};

} // namespace ostrellibrary
