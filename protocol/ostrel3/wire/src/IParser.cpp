#include "ostrel3/wire/IParser.h"

#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/LineTokens.h"

namespace Ostrel3 {

void IParser::Tokenise(const std::string& line, LineTokens& tokens, std::int32_t maximum) const
{
    if (LineNeedsPreprocessing(line)) {
        tokens.Split(PreprocessingHook(line), Separator(), maximum);
    } else {
        tokens.Split(line, Separator(), maximum);
    }
}

void IParser::ParseLine(const std::string& line, std::vector<std::string>& tokens, std::int32_t maximum) const
{
    LineTokens cut;
    const bool preprocess = LineNeedsPreprocessing(line);
    const std::string preprocessed = preprocess ? PreprocessingHook(line) : std::string();
    cut.Split(preprocess ? preprocessed : line, Separator(), maximum, tokens.size());
    for (std::string& token : tokens) {
        AsciiText::TrimRight(token);
    }
    for (std::size_t i = 0; i < cut.Count(); ++i) {
        tokens.emplace_back(cut.View(i));
    }
}

} // namespace Ostrel3
