#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// Opens a node's session, or (with the information flag, set by the sender) answers the peer's
// Hello. Payload: the sender's session number (UWord), a flag mask (UWord).
class Hello final : public FieldsMessage<OstrelMessage, unsigned short, unsigned short>
{
public:
    static constexpr unsigned short OwnFlagMask = 0x012F;

    Hello(const OstrelAddress& source, const OstrelAddress& destination, unsigned short sessionNumber,
          unsigned short flagMask)
        : FieldsMessage(MessageIds::Hello, 0, source, destination, sessionNumber, flagMask)
    {}
    explicit Hello(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned short getSessionNumber() const { return field<0>(); }
    unsigned short getFlagMask() const { return field<1>(); }
};

} // namespace ostrellibrary
