#pragma once

#include "ostrellibrary/messages/ListMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Subscribes to listed SVs of the publisher as typed values. Payload: entry count (UWord), then 16-byte
// SubscriptionInfo records.
class MultiSVSubscribe final
    : public ListMessage<OstrelMessage, MessageIds::MultiSVSubscribe, 0, SubscriptionList>
{
public:
    using ListMessage::ListMessage;
};

} // namespace ostrellibrary
