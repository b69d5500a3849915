/*
 * Splits a line into tokens at the parser's separator, with backslash as the escape character and
 * an optional preprocessing pass first. New tokens are appended to the caller's vector, and tokens
 * already in it count toward the maximum.
 */
#include "ostrel3/core/IParser.h"

#include "ostrel3/core/AsciiText.h"

namespace Ostrel3 {

void IParser::ParseLine(const std::string& line, std::vector<std::string>& tokens, std::int32_t maximum) const
{
    std::string preprocessed;
    if (NeedsPreprocessing()) {
        preprocessed = PreprocessingHook(line);
    }
    const std::string& text = NeedsPreprocessing() ? preprocessed : line;
    const char separator = Separator();

    std::string current;
    bool skipping = true;
    bool escaped = false;
    for (const char c : text) {
        // Past the maximum the rest is copied verbatim, separators and backslashes included: with
        // maximum 1 and separator ^, a^b^c gives a and b^c.
        if (maximum != NoMaximum && tokens.size() >= static_cast<std::size_t>(maximum)) {
            current += c;
            continue;
        }
        if (AsciiText::IsSpace(c)) {
            if (skipping) {
                continue;
            }
        } else {
            skipping = false;
        }
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == separator) {
            tokens.push_back(std::move(current));
            current.clear();
            skipping = true;
        } else {
            current += c;
        }
    }
    // The text after the last separator counts too, so an empty line yields one empty token.
    tokens.push_back(std::move(current));
    for (std::string& token : tokens) {
        AsciiText::TrimRight(token);
    }
}

} // namespace Ostrel3
