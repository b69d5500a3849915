#pragma once

#include <string>

namespace Ostrel3 {

// Byte-wise text helpers of the protocol. Only the 26 ASCII capitals change case and only
// the six ASCII white-space characters count as white space, whatever the process locale.
namespace AsciiText {

inline bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline char ToLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLower(std::string text);
bool EqualsIgnoreCase(const std::string& a, const std::string& b);
// Zero-terminated texts; a null pointer stands for the empty text.
inline bool EqualsIgnoreCase(const char* a, const char* b)
{
    a = a ? a : "";
    b = b ? b : "";
    for (; *a && *b; ++a, ++b) {
        if (ToLower(*a) != ToLower(*b)) {
            return false;
        }
    }
    return *a == *b;
}
// Removes trailing white space in place.
void TrimRight(std::string& text);
bool StartsWith(const std::string& text, const char* prefix);

} // namespace AsciiText

} // namespace Ostrel3
