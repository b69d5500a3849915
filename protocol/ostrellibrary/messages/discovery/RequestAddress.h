#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// Asks whether a node address is free. Payload: the requested node address (UWord).
class RequestAddress final : public FieldsMessage<OstrelMessage, unsigned short>
{
public:
    RequestAddress(const OstrelAddress& source, const OstrelAddress& destination,
                   unsigned short requestedNode)
        : FieldsMessage(MessageIds::RequestAddress, 0, source, destination, requestedNode)
    {}
    explicit RequestAddress(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned short getRequestedNodeAddress() const { return field<0>(); }
};

} // namespace ostrellibrary
