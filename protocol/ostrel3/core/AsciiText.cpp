/*
 * The two character helpers, IsSpace and ToLower, carry the string functions: both comparisons
 * fold each pair of bytes through ToLower, and TrimRight tests bytes from the end with IsSpace.
 */
#include "ostrel3/core/AsciiText.h"

#include <cstring>

namespace Ostrel3 {
namespace AsciiText {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char ToLower(char c)
{
    // 'Q' becomes 'Q' - 'A' + 'a' = 'q'; digits, signs and the bytes of multi-byte UTF-8
    // characters pass unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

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

bool EqualsIgnoreCase(const char* a, const char* b)
{
    a = a ? a : "";
    b = b ? b : "";
    for (; *a && *b; ++a, ++b) {
        if (ToLower(*a) != ToLower(*b)) {
            return false;
        }
    }
    // At least one text has ended here, so they match only if both have: "ab" against "ABC"
    // compares 0 with 'C' and gives false.
    return *a == *b;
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
