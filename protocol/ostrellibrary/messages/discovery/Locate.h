#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

namespace ostrellibrary {

// Makes the device named by its serial number show itself. Payload: time (UWord, passed to the
// device unchanged), serial number (BLOCK).
class Locate final : public FieldsMessage<OstrelMessage, unsigned short, BLOCK>
{
public:
    Locate(const OstrelAddress& source, const OstrelAddress& destination, unsigned short time,
           const BLOCK& serialNumber)
        : FieldsMessage(MessageIds::Locate, 0, source, destination, time, serialNumber)
    {}
    explicit Locate(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned short getTime() const { return field<0>(); }
    const BLOCK& getSerialNumber() const { return field<1>(); }
};

} // namespace ostrellibrary
