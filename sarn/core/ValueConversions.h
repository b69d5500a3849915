#pragma once

#include "sarn/core/OstTypeTraits.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace Sarn {

// The numeric functions of the sixteen value types. Each is one template for all sixteen, taking
// exactly a value type (no implicit conversions).

template <typename T>
using EnableIfOstValueType = std::enable_if_t<isOstValueType<T>, int>;

// The code of T.
template <typename T, EnableIfOstValueType<T> = 0>
constexpr OstDataType getOstDataType(const T&)
{
    return OstTypeTraits<T>::code;
}

constexpr OstDataType getOstDataType(const char*)
{
    return OstDataType::String;
}

// True for Byte, UByte, Word, UWord, Long, ULong, Float32, Float64, Units, Percent and Error;
// false for Long64, ULong64, String, Block and BigBlock.
constexpr bool isNumericalCode(OstDataType code)
{
    switch (code) {
    case OstDataType::Long64:
    case OstDataType::ULong64:
    case OstDataType::String:
    case OstDataType::Block:
    case OstDataType::BigBlock:
        return false;
    default:
        return isKnownDataType(code);
    }
}

template <typename T, EnableIfOstValueType<T> = 0>
constexpr bool isNumericalType(const T&)
{
    return isNumericalCode(OstTypeTraits<T>::code);
}

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3, 0.49 gives 0.
inline double round(double x)
{
    return std::round(x);
}

// 10 raised to x / 20 (decibels to a linear factor).
inline double fromDbs(double x)
{
    return std::pow(10.0, x / 20.0);
}

// 20 times the base-10 logarithm of x (a linear factor to decibels).
inline double toDbs(double x)
{
    return 20.0 * std::log10(x);
}

// The value as a double: the number; the value field of Units and Percent; the unsigned code of
// Error; 0.0 for String, Block and BigBlock.
template <typename T, EnableIfOstValueType<T> = 0>
double toDouble(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, OstUnits> || std::is_same_v<T, OstPercent>) {
        return value.value;
    } else if constexpr (std::is_same_v<T, OstError>) {
        return static_cast<double>(value.code);
    } else {
        return 0.0;
    }
}

namespace detail {

// x converted to the integer Target, with the double-to-integer conversion the framework has
// always used: through the intermediate integer Via, keeping the low bits. Where that conversion
// has no defined result (NaN, or x outside Via's range) the result saturates at Target's limits
// instead, and NaN gives 0.
template <typename Target, typename Via>
Target convertThrough(double x)
{
    if (std::isnan(x)) {
        return 0;
    }
    // Via's range as doubles, [lowest, max + 1); both ends are powers of two and exact.
    constexpr double viaLow = static_cast<double>(std::numeric_limits<Via>::lowest());
    constexpr double viaHigh = std::is_signed_v<Via>
                                   ? -viaLow
                                   : 2.0 * (static_cast<double>(std::numeric_limits<Via>::max() / 2) + 1.0);
    if (x < viaLow || x >= viaHigh) {
        return x < 0 ? std::numeric_limits<Target>::lowest() : std::numeric_limits<Target>::max();
    }
    return static_cast<Target>(static_cast<Via>(x));
}

// Single precision with IEEE rounding; beyond the float range the result is an infinity.
float narrowToFloat(double x);

} // namespace detail

// Stores a double into the value, keeping its type:
// - the integer types round half away from zero, then convert through a signed 32-bit integer
//   (Byte, UByte, Word, UWord, Long), a signed 64-bit integer (ULong, Long64) or an unsigned 64-bit
//   integer (ULong64), keeping the low bits (so 300.0 gives 44 in a UByte); a rounded number
//   outside that intermediate integer saturates at the type's limits, and NaN gives 0;
// - Float32 rounds to single precision; Float64, Units and Percent store the double unchanged;
// - Error truncates toward zero and keeps the low 32 bits of the signed 64-bit result;
// - String, Block and BigBlock are left unchanged.
template <typename T, EnableIfOstValueType<T> = 0>
void fromDouble(double x, T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        value = detail::narrowToFloat(x);
    } else if constexpr (std::is_same_v<T, double>) {
        value = x;
    } else if constexpr (std::is_same_v<T, OstUnits> || std::is_same_v<T, OstPercent>) {
        value.value = x;
    } else if constexpr (std::is_same_v<T, OstError>) {
        value.code = detail::convertThrough<unsigned int, long long>(std::trunc(x));
    } else if constexpr (std::is_integral_v<T>) {
        using Via = std::conditional_t<
            sizeof(T) < 4 || std::is_same_v<T, int>, int,
            std::conditional_t<std::is_same_v<T, unsigned long long>, unsigned long long, long long>>;
        value = detail::convertThrough<T, Via>(round(x));
    }
}

} // namespace Sarn
