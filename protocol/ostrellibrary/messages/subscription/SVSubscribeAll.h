#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// The kind of change a subscription reports (1 and 5 are the codes the library sends) and the
// subscription flags (bit 0 asks for an initial report of every value). Both belong to the
// publishing device and are carried unchanged.
using ChangeType = unsigned char;
using SubscriptionFlags = unsigned short;

// Subscribes to every SV of the publisher. Payload: subscriber address (6 bytes), change type
// (UByte), rate (UWord), flags (UWord).
class SVSubscribeAll final
    : public FieldsMessage<OstrelMessage, OstrelAddressImpl, ChangeType, unsigned short, SubscriptionFlags>
{
public:
    static constexpr SubscriptionFlags InitialUpdateFlag = 0x0001;

    SVSubscribeAll(const OstrelAddress& source, const OstrelAddress& destination,
                   const OstrelAddress& subscriber, ChangeType changeType, unsigned short rate,
                   SubscriptionFlags flags)
        : FieldsMessage(MessageIds::SVSubscribeAll, 0, source, destination, OstrelAddressImpl(subscriber),
                        changeType, rate, flags)
    {}
    explicit SVSubscribeAll(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    const OstrelAddressImpl& getSubscriberAddress() const { return field<0>(); }
    ChangeType getChangeType() const { return field<1>(); }
    unsigned short getRate() const { return field<2>(); }
    SubscriptionFlags getSubscriptionFlags() const { return field<3>(); }
    bool initialUpdateRequested() const { return (getSubscriptionFlags() & InitialUpdateFlag) != 0; }
};

} // namespace ostrellibrary
