#include "ostrel3/wire/AsciiText.h"

#include <cstring>

namespace Ostrel3 {
namespace AsciiText {

std::string ToLower(std::string text)
{
    for (char& c : text) {
        c = ToLower(c);
    }
    return text;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) {
            return false;
        }
    }
    return true;
}

void TrimRight(std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1])) {
        --end;
    }
    text.resize(end);
}

bool StartsWith(const std::string& text, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    return text.size() >= length && text.compare(0, length, prefix) == 0;
}

} // namespace AsciiText
} // namespace Ostrel3
