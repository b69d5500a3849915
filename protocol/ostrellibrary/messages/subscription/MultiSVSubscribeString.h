#pragma once

#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/subscription/ShortSubscriptionListMessage.h"

namespace ostrellibrary {

// Subscribes the subscriber to listed SVs of the publisher as value strings.
class MultiSVSubscribeString final : public ShortSubscriptionListMessage<MessageIds::MultiSVSubscribeString>
{
public:
    using ShortSubscriptionListMessage::ShortSubscriptionListMessage;
};

} // namespace ostrellibrary
