#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel3 {

class LineTokens;

// Splits one line into tokens at the separator, with backslash escapes and white-space
// trimming, and tells the Formatter how lines are written (separator, quoting).
// Parsers hold no state and may be used on any thread.
class IParser
{
public:
    static constexpr std::int32_t NoMaximum = -1;

    virtual ~IParser() = default;

    // Appends the tokens of line to tokens (which is not cleared). With a maximum m, the
    // text after the m-th separator becomes one last token, taken as it is.
    virtual void ParseLine(const std::string& line, std::vector<std::string>& tokens,
                           std::int32_t maximum = NoMaximum) const;
    // The same cut, into a reused buffer of views (replacing what it held).
    void Tokenise(const std::string& line, LineTokens& tokens, std::int32_t maximum = NoMaximum) const;
    // Non-zero switches the Formatter's quoting on.
    virtual char QuoteMode() const = 0;
    virtual char Separator() const = 0;
    virtual bool NeedsPreprocessing() const { return false; }
    virtual std::string PreprocessingHook(const std::string& line) const { return line; }
    // False when PreprocessingHook would return this line unchanged.
    virtual bool LineNeedsPreprocessing(const std::string& line) const
    {
        static_cast<void>(line);
        return NeedsPreprocessing();
    }
};

} // namespace Ostrel3
