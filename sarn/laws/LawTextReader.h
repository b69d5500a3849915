#pragma once

#include "sarn/core/DecimalScanner.h"
#include "sarn/streams/OstString.h"

namespace Sarn {

// Reads the parts of a text with units the way a standard input string stream in the C locale
// reads them (a number, then a word), without depending on any locale. As with a stream, a read
// that fails makes every later read fail.
class LawTextReader
{
public:
    // The longest unit word read; the rest of a longer word stays unread.
    static constexpr std::size_t MAX_WORD = 19;

    explicit LawTextReader(const OstString& text)
        : m_text(text)
        , m_scanner(m_text)
    {}
    LawTextReader(const LawTextReader&) = delete;
    LawTextReader& operator=(const LawTextReader&) = delete;

    // A number after optional blanks: sign, figures, point, fraction, exponent. Without one the
    // number is 0 and false is returned; a number beyond the type's range gives its largest value
    // of that sign, and false.
    bool readNumber(double& number);
    bool readNumber(float& number);
    // The next blank-delimited word, at most MAX_WORD characters; empty (and false) when none.
    bool readWord(OstString& word);

    // The text with one blank put between a number and a unit written against it ("12.5kHz",
    // "-6dB"): before the first character that is neither a figure nor "+", "-", ".", when a
    // figure comes before it and it is not a blank. So "1e3" becomes "1 e3".
    static OstString separateUnit(const OstString& text);

private:
    template <typename Number>
    bool readFloating(Number& number);

    OstString m_text;
    DecimalScanner m_scanner;
    bool m_failed = false;
};

} // namespace Sarn
