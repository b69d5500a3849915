#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/codec/Wire.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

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
    std::int64_t toInteger() const
    {
        switch (_dataType) {
        case Byte:
            return load<std::int8_t>();
        case UByte:
            return load<std::uint8_t>();
        case Word:
            return load<std::int16_t>();
        case UWord:
            return load<std::uint16_t>();
        case Long:
            return load<std::int32_t>();
        case ULong:
            return load<std::uint32_t>();
        case Long64:
        case ULong64:
            return load<std::int64_t>();
        default:
            return 0;
        }
    }
    // Float32 and Float64; the integer codes converted.
    double toDouble() const
    {
        switch (_dataType) {
        case Float32:
            return load<float>();
        case Float64:
            return load<double>();
        case ULong64:
            return static_cast<double>(load<std::uint64_t>());
        default:
            return static_cast<double>(toInteger());
        }
    }
    // String.
    STRING toText() const;
    // Block and BigBlock: the bytes after the length.
    ByteVector toBytes() const;

private:
    template <class T>
    T load() const
    {
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            const Bits bits = Wire<Bits>::fromBigEndian(_value);
            T value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        } else {
            return static_cast<T>(Wire<T>::fromBigEndian(_value));
        }
    }

    const unsigned char* _value;
    unsigned short _id;
    unsigned char _dataType;
};

} // namespace ostrellibrary
