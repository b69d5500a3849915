#pragma once

#include "sarn/core/BlockTextParser.h"
#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/StringFormat.h"
#include "sarn/core/ValueConversions.h"

#include <cstddef>
#include <type_traits>

namespace Sarn {

// The text forms of the sixteen value types, in both directions. Numbers are always written and
// read in the C locale. No conversion here throws: a text that does not fit yields the fallback
// named for its type.
//
// toString:
//   Byte, Word, Long "%d"; UByte, UWord, ULong, Error "%u"; Long64 "%lld"; ULong64 "%llu";
//   Float32, Float64 under the format: "%.*e" with the exponent flag; otherwise "%.*f", replaced by
//     "%.*e" when longer than 39 (Float32) or 79 (Float64) characters, and then cut to that length;
//     the strip flag removes the trailing zeros of a fixed text and then a bare point;
//   Units, Percent always under the default format;
//   String the text itself; Block, BigBlock each byte in decimal, one blank between two.
//
// fromString:
//   Byte, UByte, Word, UWord, Long: a decimal integer read as 64 bits (leading blanks, an optional
//     sign, the figures; 0 when no figure follows; saturating), of which the low bits are kept;
//   ULong, Error: an unsigned 32-bit integer (a minus negates modulo 2^32; no number gives 0; a
//     number beyond 32 bits gives 4294967295);
//   Long64: a signed 64-bit integer; when none can be read the value is 0, except that a text made
//     only of the figures and minus signs gives the largest value, or the smallest when it begins
//     with a minus;
//   ULong64: an unsigned 64-bit integer; when none can be read the value is 0, except that a text
//     made only of the figures gives the largest value;
//   Float32, Float64, Units, Percent: parseDouble (Float32 then rounds to single precision);
//   String: the text; Block, BigBlock: the block text grammars (see BlockTextParser).

namespace detail {

OstString formatSigned(long long value);
OstString formatUnsigned(unsigned long long value);
OstString formatBytes(const OstBlock& block);
void formatFloatingPoint(double value, bool singlePrecision, const StringFormat& format, OstString& out);

long long parseInteger64(const OstString& text);
unsigned int parseUnsigned32(const OstString& text);
long long parseLong64(const OstString& text);
unsigned long long parseULong64(const OstString& text);

} // namespace detail

// Appends the text of a float (widened to double first) or a double under the format.
void toString(const float& value, OstString& out, const StringFormat& format);
void toString(const double& value, OstString& out, const StringFormat& format);

template <typename T, EnableIfOstValueType<T> = 0>
OstString toString(const T& value, const StringFormat& format = StringFormat())
{
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        OstString text;
        toString(value, text, format);
        return text;
    } else if constexpr (std::is_same_v<T, OstUnits> || std::is_same_v<T, OstPercent>) {
        OstString text;
        toString(value.value, text, StringFormat());
        return text;
    } else if constexpr (std::is_same_v<T, OstError>) {
        return detail::formatUnsigned(value.code);
    } else if constexpr (std::is_same_v<T, OstString>) {
        return value;
    } else if constexpr (std::is_base_of_v<OstBlock, T>) {
        return detail::formatBytes(value);
    } else if constexpr (std::is_signed_v<T>) {
        return detail::formatSigned(value);
    } else {
        return detail::formatUnsigned(value);
    }
}

// Scans a floating-point number from the start of the text into out and returns the position
// where the number ended:
//   blanks are skipped; then an optional sign, the figures of the integer part, an optional "."
//   with the figures of the fraction, and an optional exponent ("E", "e", "D" or "d", an optional
//   sign and its figures; without figures the exponent letter is not taken, so "1e" reads as 1,
//   ending before the "e"). Without any figure in the integer part or the fraction, out is 0.0
//   and the result is the position of the first non-blank character.
// A "D" or "d" exponent applies like an "e", so the value and the position always agree. Numbers
// of any length are read whole.
std::size_t parseDouble(double& out, const OstString& text);

template <typename T, EnableIfOstValueType<T> = 0>
void fromString(T& value, const OstString& text)
{
    if constexpr (std::is_same_v<T, float>) {
        double number = 0.0;
        parseDouble(number, text);
        value = detail::narrowToFloat(number);
    } else if constexpr (std::is_same_v<T, double>) {
        parseDouble(value, text);
    } else if constexpr (std::is_same_v<T, OstUnits> || std::is_same_v<T, OstPercent>) {
        parseDouble(value.value, text);
    } else if constexpr (std::is_same_v<T, OstError>) {
        value.code = detail::parseUnsigned32(text);
    } else if constexpr (std::is_same_v<T, OstString>) {
        value = text;
    } else if constexpr (std::is_base_of_v<OstBlock, T>) {
        BlockTextParser::parse(value, text);
    } else if constexpr (std::is_same_v<T, unsigned int>) {
        value = detail::parseUnsigned32(text);
    } else if constexpr (std::is_same_v<T, long long>) {
        value = detail::parseLong64(text);
    } else if constexpr (std::is_same_v<T, unsigned long long>) {
        value = detail::parseULong64(text);
    } else {
        value = static_cast<T>(detail::parseInteger64(text));
    }
}

} // namespace Sarn
