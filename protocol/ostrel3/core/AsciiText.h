#pragma once

#include <string>

namespace Ostrel3 {

// Byte-wise text helpers of the protocol. Only the 26 ASCII capitals change case and only
// the six ASCII white-space characters count as white space, whatever the process locale.
namespace AsciiText {

bool IsSpace(char c);
char ToLower(char c);
std::string ToLower(std::string text);
bool EqualsIgnoreCase(const std::string& a, const std::string& b);
// Zero-terminated texts; a null pointer stands for the empty text.
bool EqualsIgnoreCase(const char* a, const char* b);
// Removes trailing white space in place.
void TrimRight(std::string& text);
bool StartsWith(const std::string& text, const char* prefix);

} // namespace AsciiText

} // namespace Ostrel3
