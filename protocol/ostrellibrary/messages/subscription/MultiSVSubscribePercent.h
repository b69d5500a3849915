#pragma once

#include "ostrellibrary/messages/ListMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Subscribes to listed SVs of the publisher as percentages. Payload: entry count (UWord), then 16-byte
// SubscriptionInfo records.
class MultiSVSubscribePercent final
    : public ListMessage<OstrelMessage, MessageIds::MultiSVSubscribePercent, 0, SubscriptionList>
{
public:
    using ListMessage::ListMessage;
};

} // namespace ostrellibrary
