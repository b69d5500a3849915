#pragma once

#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/subscription/ShortSubscriptionListMessage.h"

namespace ostrellibrary {

// Ends the subscriber's subscriptions to listed SVs of the publisher.
class MultiSVUnSubscribe final : public ShortSubscriptionListMessage<MessageIds::MultiSVUnSubscribe>
{
public:
    using ShortSubscriptionListMessage::ShortSubscriptionListMessage;
};

} // namespace ostrellibrary
