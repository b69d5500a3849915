#pragma once

#include "ostrellibrary/messages/EmptyMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// Reports a node address as taken. No payload.
class AddressUsed final : public EmptyMessage<OstrelMessage, MessageIds::AddressUsed>
{
public:
    using EmptyMessage::EmptyMessage;

    // The node that reports the address as taken: the source node of the header.
    unsigned short getOstrelNode() const { return getSourceAddress().getNode(); }
};

} // namespace ostrellibrary
