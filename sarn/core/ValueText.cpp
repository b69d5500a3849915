/*
 * Turns numbers and byte blocks into decimal text and reads numbers back, with fallback values for
 * text that does not fit. Both floating-point overloads share one formatter, which tries fixed
 * notation first and turns to exponent notation when the text is too long; integers and block
 * bytes share one figure writer. The readers each run a DecimalScanner over the text and differ in
 * what they return when it yields no value.
 */
#include "sarn/core/ValueText.h"

#include "sarn/core/DecimalScanner.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace Sarn {

namespace detail {

namespace {

// Longest texts of the floating-point types; longer fixed texts switch to exponent notation.
constexpr std::size_t FLOAT32_TEXT = 39;
constexpr std::size_t FLOAT64_TEXT = 79;
// From this precision on, a double's exponent text has no rounding left (its exact decimal
// expansion has fewer figures), so larger precisions only add zeros.
constexpr int EXACT_PRECISION = 800;

template <typename Integer>
OstString formatInteger(Integer value)
{
    // The longest texts, such as -9223372036854775808, have 20 characters, so the conversion
    // cannot run out of room and its error code needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return OstString(buffer, result.ptr);
}

void appendExponentText(double value, int precision, std::size_t limit, OstString& out)
{
    // The 16 extra places hold the sign, first figure, point and an exponent of up to five
    // characters. With precision 40, 1.5 takes 46 characters, of which a limit of 39 keeps the
    // first 39.
    char buffer[EXACT_PRECISION + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      std::min(precision, EXACT_PRECISION));
    out.append(buffer, std::min<std::size_t>(result.ptr - buffer, limit));
}

// Removes the zeros at the end of a text with a point, then the point when nothing follows it.
void stripTrailingZeros(char* begin, char*& end)
{
    // Without this test a whole number would lose real figures: "100" would become "1". With a
    // point, "2.500" becomes "2.5" and "3.000" becomes "3".
    if (std::find(begin, end, '.') == end) {
        return;
    }
    while (end > begin && end[-1] == '0') {
        --end;
    }
    if (end > begin && end[-1] == '.') {
        --end;
    }
}

} // namespace

OstString formatSigned(long long value)
{
    return formatInteger(value);
}

OstString formatUnsigned(unsigned long long value)
{
    return formatInteger(value);
}

OstString formatBytes(const OstBlock& block)
{
    OstString text;
    text.reserve(block.size() * 4);
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += formatInteger(static_cast<unsigned>(block[i]));
    }
    return text;
}

void formatFloatingPoint(double value, bool singlePrecision, const StringFormat& format, OstString& out)
{
    const std::size_t limit = singlePrecision ? FLOAT32_TEXT : FLOAT64_TEXT;
    // A negative precision counts as none given, as in printf.
    const int precision = format.precision < 0 ? 6 : format.precision;
    // A precision at or above the limit cannot fit as fixed text, so the attempt is skipped. This
    // also bounds the buffer: a sign, 309 figures, a point and 78 decimals make 389 characters.
    if ((format.flags & StringFormat::EXPONENT) == 0 && static_cast<std::size_t>(precision) < limit) {
        char buffer[400];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
        char* end = result.ptr;
        // The length is tested before zeros are stripped: 1e10 as a float with precision 30 takes
        // 42 characters, over 39, and becomes exponent text even with the strip flag.
        if (result.ec == std::errc() && static_cast<std::size_t>(end - buffer) <= limit) {
            if ((format.flags & StringFormat::STRIP_TRAILING_ZEROS) != 0) {
                stripTrailingZeros(buffer, end);
            }
            out.append(buffer, end);
            return;
        }
    }
    appendExponentText(value, precision, limit, out);
}

long long parseInteger64(const OstString& text)
{
    DecimalScanner scanner(text);
    scanner.skipBlanks();
    // The sign is noted before reading, because the overflow result does not say which limit to
    // return.
    const bool negative = scanner.peek() == '-';
    long long value = 0;
    switch (scanner.readSigned(value, LLONG_MIN, LLONG_MAX)) {
    case DecimalScanner::Result::Ok:
        return value;
    case DecimalScanner::Result::Overflow:
        return negative ? LLONG_MIN : LLONG_MAX;
    case DecimalScanner::Result::NoNumber:
        break;
    }
    return 0;
}

unsigned int parseUnsigned32(const OstString& text)
{
    DecimalScanner scanner(text);
    unsigned long long value = 0;
    switch (scanner.readUnsigned(value, UINT_MAX)) {
    case DecimalScanner::Result::Ok:
        return static_cast<unsigned int>(value);
    case DecimalScanner::Result::Overflow:
        return UINT_MAX;
    case DecimalScanner::Result::NoNumber:
        break;
    }
    return 0;
}

long long parseLong64(const OstString& text)
{
    DecimalScanner scanner(text);
    long long value = 0;
    if (scanner.readSigned(value, LLONG_MIN, LLONG_MAX) == DecimalScanner::Result::Ok) {
        return value;
    }
    // The text itself decides between a limit and 0, so "99999999999999999999" gives the largest
    // value, but the same figures after a blank give 0.
    if (!text.empty() && text.find_first_not_of("0123456789-") == OstString::npos) {
        return text[0] == '-' ? LLONG_MIN : LLONG_MAX;
    }
    return 0;
}

unsigned long long parseULong64(const OstString& text)
{
    DecimalScanner scanner(text);
    unsigned long long value = 0;
    if (scanner.readUnsigned(value, ULLONG_MAX) == DecimalScanner::Result::Ok) {
        return value;
    }
    if (!text.empty() && text.find_first_not_of("0123456789") == OstString::npos) {
        return ULLONG_MAX;
    }
    return 0;
}

} // namespace detail

void toString(const float& value, OstString& out, const StringFormat& format)
{
    detail::formatFloatingPoint(static_cast<double>(value), true, format, out);
}

void toString(const double& value, OstString& out, const StringFormat& format)
{
    detail::formatFloatingPoint(value, false, format, out);
}

std::size_t parseDouble(double& out, const OstString& text)
{
    DecimalScanner scanner(text);
    scanner.skipBlanks();
    // Where the result points when no number follows: the first non-blank character, or 0 for a
    // text of blanks only.
    const std::size_t start = scanner.atEnd() ? 0 : scanner.position();
    std::string number;
    const auto take = [&](char c) {
        number += c;
        scanner.advance();
    };
    if (scanner.peek() == '+' || scanner.peek() == '-') {
        take(scanner.peek());
    }
    // Figures on either side of the point count, so ".5" and "5." are numbers but "." is not.
    bool figures = false;
    while (DecimalScanner::isDigit(scanner.peek())) {
        take(scanner.peek());
        figures = true;
    }
    if (scanner.peek() == '.') {
        take('.');
        while (DecimalScanner::isDigit(scanner.peek())) {
            take(scanner.peek());
            figures = true;
        }
    }
    const std::size_t markPosition = scanner.position();
    const std::size_t markLength = number.size();
    const char letter = scanner.peek();
    if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
        take('e'); // a "D" exponent applies like an "E"
        if (scanner.peek() == '+' || scanner.peek() == '-') {
            take(scanner.peek());
        }
        bool exponentFigures = false;
        while (DecimalScanner::isDigit(scanner.peek())) {
            take(scanner.peek());
            exponentFigures = true;
        }
        if (!exponentFigures) {
            // Text and position go back together: "1e+" becomes "1" again and the result is
            // position 1, before the letter.
            number.resize(markLength);
            scanner.setPosition(markPosition);
        }
    }
    // A sign, point or exponent already taken is given up here: "-x" yields 0.0 and position 0.
    if (!figures) {
        out = 0.0;
        return start;
    }
    // For "1.5d3" the collected text is "1.5e3", giving 1500 and position 5.
    out = convertToDouble(number);
    return scanner.position();
}

} // namespace Sarn
