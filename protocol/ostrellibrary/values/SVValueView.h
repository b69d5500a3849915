#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/STRING.h"

#include <cstdint>

namespace ostrellibrary {

// One typed value of a decoded list, read in place from the wire bytes its table keeps: the id,
// the data type code and the value's wire form. Valid while the table (and the message holding
// it) lives. The readers give a neutral value (0, an empty text, no bytes) for a code of another
// kind.
class SVValueView
{
public:
    // value points at the value's wire form, which the decoder has found whole.
    SVValueView(unsigned short id, unsigned char dataType, const unsigned char* value)
        : _value(value)
        , _id(id)
        , _dataType(dataType)
    {}

    unsigned short getId() const { return _id; }
    unsigned char getDataType() const { return _dataType; }
    // The value's wire form (after the code).
    const unsigned char* getWireValue() const { return _value; }

    // The integer codes: the value, signed or unsigned as its code says (ULong64 as its bits).
    std::int64_t toInteger() const;
    // Float32 and Float64; the integer codes converted.
    double toDouble() const;
    // String.
    STRING toText() const;
    // Block and BigBlock: the bytes after the length.
    ByteVector toBytes() const;

private:
    const unsigned char* _value;
    unsigned short _id;
    unsigned char _dataType;
};

} // namespace ostrellibrary
