#pragma once

#include <cstdint>

namespace Sarn {

// The code of each of the sixteen value types; one UByte on a stream. Codes 13 to 124 and
// 128 to 255 are not assigned, and every operation that takes a code treats them as unknown.
enum class OstDataType : std::uint8_t
{
    Byte = 0,
    UByte = 1,
    Word = 2,
    UWord = 3,
    Long = 4,
    ULong = 5,
    Float32 = 6,
    Float64 = 7,
    Block = 8,
    String = 9,
    Long64 = 10,
    ULong64 = 11,
    BigBlock = 12,
    Units = 125,
    Percent = 126,
    Error = 127,
};

// The sixteen value types in code order.
inline constexpr OstDataType ALL_OST_DATA_TYPES[] = {
    OstDataType::Byte,     OstDataType::UByte,  OstDataType::Word,    OstDataType::UWord,
    OstDataType::Long,     OstDataType::ULong,  OstDataType::Float32, OstDataType::Float64,
    OstDataType::Block,    OstDataType::String, OstDataType::Long64,  OstDataType::ULong64,
    OstDataType::BigBlock, OstDataType::Units,  OstDataType::Percent, OstDataType::Error,
};

// True for the sixteen assigned codes.
constexpr bool isKnownDataType(unsigned code)
{
    return code <= static_cast<unsigned>(OstDataType::BigBlock) ||
           (code >= static_cast<unsigned>(OstDataType::Units) &&
            code <= static_cast<unsigned>(OstDataType::Error));
}

constexpr bool isKnownDataType(OstDataType code)
{
    return isKnownDataType(static_cast<unsigned>(code));
}

} // namespace Sarn
