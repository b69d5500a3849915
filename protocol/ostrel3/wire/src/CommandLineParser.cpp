#include "ostrel3/wire/CommandLineParser.h"

namespace Ostrel3 {

std::string CommandLineParser::ProcessBackspace(const std::string& line)
{
    if (line.find('\b') == std::string::npos) {
        return line;
    }
    std::string result;
    result.reserve(line.size());
    for (const char c : line) {
        if (c == '\b') {
            if (!result.empty()) {
                result.pop_back();
            }
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace Ostrel3
