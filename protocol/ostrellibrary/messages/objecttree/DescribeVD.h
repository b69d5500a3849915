#pragma once

#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/DataTypeValue.h"

namespace ostrellibrary {

// Asks a device to describe one of its virtual devices; built with header flag 0x0001. Payload:
// leading byte, store identifier (code 3 and a UWord, or code 9 and a STRING), text (STRING),
// trailing byte. A received store identifier with any other code is the decode error.
class DescribeVD final : public FieldsMessage<OstrelMessage, unsigned char, DataTypeValue<BaseDataTypeValue>,
                                              STRING, unsigned char>
{
public:
    DescribeVD(const OstrelAddress& source, const OstrelAddress& destination, unsigned char leadingByte,
               const DataTypeValue<BaseDataTypeValue>& storeIdentifier, const STRING& text,
               unsigned char trailingByte)
        : FieldsMessage(MessageIds::DescribeVD, MessageHeader::RequestMarkerFlag, source, destination,
                        leadingByte, storeIdentifier, text, trailingByte)
    {}
    explicit DescribeVD(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned char getLeadingByte() const { return field<0>(); }
    const DataTypeValue<BaseDataTypeValue>& getStoreIdentifier() const { return field<1>(); }
    const STRING& getText() const { return field<2>(); }
    unsigned char getTrailingByte() const { return field<3>(); }
};

} // namespace ostrellibrary
