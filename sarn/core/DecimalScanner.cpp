/*
 * Parses numbers by hand, character by character, and leaves only the final floating-point
 * conversion to the C library. Integers go through readMagnitude, which collects sign and figures
 * against a limit; readSigned and readUnsigned then apply the sign. Floating-point text is first
 * delimited by scanFloatingPoint, then converted in a fixed C locale. The reads share one
 * position, which moves on even when a read fails, so a caller that wants to try again must save
 * it and restore it. The output value is written only on Ok.
 */
#include "sarn/core/DecimalScanner.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <type_traits>

namespace Sarn {

namespace {

// The C locale, for the standard conversions; made once and kept for the life of the process.
locale_t cLocale()
{
    // A local static is initialised once even when several threads arrive together.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

double convertToDouble(std::string_view text)
{
    // A string_view need not end in a null character, which strtod_l relies on, hence the copy.
    const std::string buffer(text);
    // The explicit locale matters: where the process locale has a decimal comma, plain strtod
    // would read "1.5" as 1.
    return strtod_l(buffer.c_str(), nullptr, cLocale());
}

float convertToFloat(std::string_view text)
{
    const std::string buffer(text);
    return strtof_l(buffer.c_str(), nullptr, cLocale());
}

void DecimalScanner::skipBlanks()
{
    while (!atEnd() && isBlank(m_text[m_position])) {
        ++m_position;
    }
}

DecimalScanner::Result DecimalScanner::readMagnitude(bool& negative, unsigned long long& magnitude,
                                                     unsigned long long positiveLimit,
                                                     unsigned long long negativeLimit)
{
    skipBlanks();
    negative = false;
    if (peek() == '+' || peek() == '-') {
        negative = peek() == '-';
        advance();
    }
    // Blanks are not skipped after the sign, so "- 5" is NoNumber.
    if (!isDigit(peek())) {
        return Result::NoNumber;
    }
    const unsigned long long limit = negative ? negativeLimit : positiveLimit;
    bool overflow = false;
    magnitude = 0;
    while (isDigit(peek())) {
        const unsigned digit = static_cast<unsigned>(peek() - '0');
        // Tests before multiplying, so the magnitude never wraps. With limit 127 and magnitude 12,
        // figure 7 gives (127 - 7) / 10 = 12 and is taken, figure 8 gives 11 and overflows. The
        // subtraction is unsigned and needs a limit of at least 9.
        if (magnitude > (limit - digit) / 10) {
            overflow = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
        // Figures are consumed even after an overflow, which puts the position behind the whole
        // number.
        advance();
    }
    return overflow ? Result::Overflow : Result::Ok;
}

DecimalScanner::Result DecimalScanner::readSigned(long long& value, long long min, long long max)
{
    bool negative = false;
    unsigned long long magnitude = 0;
    // Adding 1 before negating avoids overflow for the lowest long long, whose positive
    // counterpart does not exist. For min -128 this is 127 + 1 = 128.
    const auto negativeLimit = static_cast<unsigned long long>(-(min + 1)) + 1;
    const Result result =
        readMagnitude(negative, magnitude, static_cast<unsigned long long>(max), negativeLimit);
    if (result == Result::Ok) {
        value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    }
    return result;
}

DecimalScanner::Result DecimalScanner::readUnsigned(unsigned long long& value, unsigned long long max)
{
    bool negative = false;
    unsigned long long magnitude = 0;
    const Result result = readMagnitude(negative, magnitude, max, max);
    if (result == Result::Ok) {
        // max has all its bits set, so the mask is the modulo: "-1" with max 4294967295 gives
        // 4294967295.
        value = negative ? (0 - magnitude) & max : magnitude;
    }
    return result;
}

std::string_view DecimalScanner::scanFloatingPoint()
{
    skipBlanks();
    const std::size_t start = m_position;
    if (peek() == '+' || peek() == '-') {
        advance();
    }
    bool figures = false;
    while (isDigit(peek())) {
        advance();
        figures = true;
    }
    if (peek() == '.') {
        advance();
        while (isDigit(peek())) {
            advance();
            figures = true;
        }
    }
    // A point alone is not a number, while "5." and ".5" both are.
    if (!figures) {
        return {};
    }
    if (peek() == 'e' || peek() == 'E') {
        // Once the e is taken there is no way back: "2e" is rejected as a whole rather than read
        // as 2.
        advance();
        if (peek() == '+' || peek() == '-') {
            advance();
        }
        if (!isDigit(peek())) {
            return {}; // an exponent without figures does not read as a number
        }
        while (isDigit(peek())) {
            advance();
        }
    }
    // A view into the scanned text, with the sign but without the leading blanks.
    return m_text.substr(start, m_position - start);
}

template <typename Floating>
DecimalScanner::Result DecimalScanner::readFloating(Floating& value)
{
    const std::string_view number = scanFloatingPoint();
    if (number.empty()) {
        return Result::NoNumber;
    }
    Floating converted;
    if constexpr (std::is_same_v<Floating, float>) {
        // Converted straight to float, since going through double could round twice.
        converted = convertToFloat(number);
    } else {
        converted = convertToDouble(number);
    }
    // The scan accepts figures only, never the word "inf", so an infinity here can only mean a
    // number out of range.
    if (std::isinf(converted)) {
        return Result::Overflow;
    }
    value = converted;
    return Result::Ok;
}

DecimalScanner::Result DecimalScanner::readFloatingPoint(double& value)
{
    return readFloating(value);
}

DecimalScanner::Result DecimalScanner::readFloatingPoint(float& value)
{
    return readFloating(value);
}

} // namespace Sarn
