#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/messages/FieldsMessage.h"

namespace ostrellibrary {

// The store and recall requests. Payload: action code (UByte), number (UWord), text (STRING,
// empty as the library sends it), trailing byte (UByte, 0 as the library sends it); the device
// gives them their meaning.
template <unsigned short Id>
class StoreRecallMessage
    : public FieldsMessage<OstrelMessage, unsigned char, unsigned short, STRING, unsigned char>
{
    using Base = FieldsMessage<OstrelMessage, unsigned char, unsigned short, STRING, unsigned char>;

public:
    unsigned char getActionCode() const { return this->template field<0>(); }
    unsigned short getNumber() const { return this->template field<1>(); }
    const STRING& getText() const { return this->template field<2>(); }
    unsigned char getTrailingByte() const { return this->template field<3>(); }

protected:
    StoreRecallMessage(const OstrelAddress& source, const OstrelAddress& destination,
                       unsigned char actionCode, unsigned short number, const STRING& text,
                       unsigned char trailingByte, Flags flags)
        : Base(Id, flags, source, destination, actionCode, number, text, trailingByte)
    {}
    explicit StoreRecallMessage(const ByteVector& bytes)
        : Base(bytes)
    {}
};

} // namespace ostrellibrary
