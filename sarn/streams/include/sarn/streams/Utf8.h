#pragma once

#include <string>

namespace Sarn {

// Appends the UTF-8 form of one code point (1 to 4 bytes) and returns 1. A code point above
// 0x10FFFF appends one "?" and returns 0. Surrogate values are encoded like any other value.
int toUTF8(unsigned codePoint, std::string& out);

// Empties out, then appends the UTF-8 form of each of the count code points; returns how many
// were encoded (those not replaced by "?").
int toUTF8(const wchar_t* text, unsigned long count, std::string& out);

// Empties out and decodes the bytes, one code point per complete sequence; a malformed or
// cut-off sequence gives "?". Overlong forms and surrogate values are kept as decoded. Returns
// the number of characters in out.
unsigned long fromUTF8(const char* bytes, unsigned long length, std::wstring& out);

} // namespace Sarn
