#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// Closes a node's session. Payload: the node address of the sender (UWord).
class Goodbye final : public FieldsMessage<OstrelMessage, unsigned short>
{
public:
    Goodbye(const OstrelAddress& source, const OstrelAddress& destination, unsigned short nodeAddress)
        : FieldsMessage(MessageIds::Goodbye, 0, source, destination, nodeAddress)
    {}
    explicit Goodbye(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned short getNodeAddress() const { return field<0>(); }
};

} // namespace ostrellibrary
