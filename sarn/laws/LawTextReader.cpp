/*
 * Parses a text piece by piece through one scanner, whose position carries over from call to call.
 * Both readNumber overloads share readFloating, and m_failed, once set, makes later reads return
 * false without moving the scanner.
 */
#include "sarn/laws/LawTextReader.h"

#include <limits>

namespace Sarn {

template <typename Number>
bool LawTextReader::readFloating(Number& number)
{
    number = 0;
    if (m_failed) {
        return false;
    }
    m_scanner.skipBlanks();
    // Noted before the scanner moves past the sign, because an overflow result needs it to choose
    // the end of the range.
    const bool negative = m_scanner.peek() == '-';
    switch (m_scanner.readFloatingPoint(number)) {
    case DecimalScanner::Result::Ok:
        return true;
    case DecimalScanner::Result::Overflow:
        number = negative ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
        break;
    case DecimalScanner::Result::NoNumber:
        break;
    }
    m_failed = true;
    return false;
}

bool LawTextReader::readNumber(double& number)
{
    return readFloating(number);
}

bool LawTextReader::readNumber(float& number)
{
    return readFloating(number);
}

bool LawTextReader::readWord(OstString& word)
{
    word.clear();
    if (m_failed) {
        return false;
    }
    m_scanner.skipBlanks();
    while (!m_scanner.atEnd() && !DecimalScanner::isBlank(m_scanner.peek()) && word.size() < MAX_WORD) {
        word += m_scanner.peek();
        m_scanner.advance();
    }
    if (word.empty()) {
        m_failed = true;
        return false;
    }
    return true;
}

OstString LawTextReader::separateUnit(const OstString& text)
{
    OstString separated(text);
    const std::size_t figure = separated.find_first_of("0123456789");
    const std::size_t unit = separated.find_first_not_of("+-.0123456789");
    // In "12.5kHz" the first figure is at 0 and the unit at 4, giving "12.5 kHz"; "kHz5" stays as
    // it is, its unit coming first.
    if (figure != OstString::npos && unit != OstString::npos && figure < unit && separated[unit] != ' ') {
        separated.insert(unit, 1, ' ');
    }
    return separated;
}

} // namespace Sarn
