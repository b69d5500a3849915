#pragma once

#include <cstdint>

namespace ostrellibrary {

class STRING;
class BLOCK;
class BIGBLOCK;

// The one-byte code that tags a typed value on the wire.
enum DataType : unsigned char
{
    Byte = 0,     // signed 8 bits
    UByte = 1,    // unsigned 8 bits
    Word = 2,     // signed 16 bits
    UWord = 3,    // unsigned 16 bits
    Long = 4,     // signed 32 bits
    ULong = 5,    // unsigned 32 bits
    Float32 = 6,  // IEEE-754 single
    Float64 = 7,  // IEEE-754 double
    Block = 8,    // BLOCK, 16-bit length
    String = 9,   // STRING
    Long64 = 10,  // signed 64 bits
    ULong64 = 11, // unsigned 64 bits
    BigBlock = 12 // BIGBLOCK, 32-bit length
};

template <class T>
struct TypeTag
{
    using type = T;
};

// Calls visitor with the TypeTag of the value type that code names and returns true; returns false
// without calling it for a code the library does not know.
template <class Visitor>
bool visitDataType(unsigned char code, Visitor&& visitor)
{
    switch (code) {
    case Byte:
        visitor(TypeTag<std::int8_t>{});
        return true;
    case UByte:
        visitor(TypeTag<std::uint8_t>{});
        return true;
    case Word:
        visitor(TypeTag<std::int16_t>{});
        return true;
    case UWord:
        visitor(TypeTag<std::uint16_t>{});
        return true;
    case Long:
        visitor(TypeTag<std::int32_t>{});
        return true;
    case ULong:
        visitor(TypeTag<std::uint32_t>{});
        return true;
    case Float32:
        visitor(TypeTag<float>{});
        return true;
    case Float64:
        visitor(TypeTag<double>{});
        return true;
    case Block:
        visitor(TypeTag<BLOCK>{});
        return true;
    case String:
        visitor(TypeTag<STRING>{});
        return true;
    case Long64:
        visitor(TypeTag<std::int64_t>{});
        return true;
    case ULong64:
        visitor(TypeTag<std::uint64_t>{});
        return true;
    case BigBlock:
        visitor(TypeTag<BIGBLOCK>{});
        return true;
    default:
        return false;
    }
}

} // namespace ostrellibrary
