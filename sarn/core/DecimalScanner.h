#pragma once

#include <cstddef>
#include <string_view>

namespace Sarn {

// Reads numbers from a text the way the standard stream extraction does in the C locale, without
// depending on any locale: blanks (space, tab, line feed, vertical tab, form feed, carriage return)
// are skipped, then the number is taken and the position moves past it. The framework's text
// parsers are built on it.
class DecimalScanner
{
public:
    enum class Result
    {
        Ok,
        NoNumber, // nothing that reads as a number
        Overflow, // a number beyond the type's range
    };

    explicit DecimalScanner(std::string_view text, std::size_t position = 0)
        : m_text(text)
        , m_position(position)
    {}

    static bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::size_t position() const { return m_position; }
    void setPosition(std::size_t position) { m_position = position; }
    bool atEnd() const { return m_position >= m_text.size(); }
    // The character at the position, or '\0' at the end.
    char peek() const { return atEnd() ? '\0' : m_text[m_position]; }
    void advance() { ++m_position; }
    void skipBlanks();

    // A signed decimal integer within [min, max]: blanks, an optional sign, at least one figure.
    Result readSigned(long long& value, long long min, long long max);
    // An unsigned decimal integer up to max; a minus sign negates the number modulo max + 1
    // (max is 2^32 - 1 or 2^64 - 1).
    Result readUnsigned(unsigned long long& value, unsigned long long max);
    // A floating-point number: blanks, an optional sign, figures with an optional point and
    // fraction (at least one figure), an optional exponent ("e" or "E", an optional sign, at least
    // one figure). A number beyond the range of the type is an overflow; one too small reads as
    // the nearest value the type holds.
    Result readFloatingPoint(double& value);
    Result readFloatingPoint(float& value);

private:
    // Scans an optional sign and figures; returns the magnitude, or Overflow beyond limit.
    Result readMagnitude(bool& negative, unsigned long long& magnitude, unsigned long long positiveLimit,
                         unsigned long long negativeLimit);
    // Scans the characters of a floating-point number and returns them, or an empty view.
    std::string_view scanFloatingPoint();
    template <typename Floating>
    Result readFloating(Floating& value);

    std::string_view m_text;
    std::size_t m_position;
};

// Converts a complete decimal floating-point text in the C locale (the text of the standard
// library's strtod/strtof; an out-of-range number gives an infinity or the nearest tiny value).
double convertToDouble(std::string_view text);
float convertToFloat(std::string_view text);

} // namespace Sarn
