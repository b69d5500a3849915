#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrellibrary {

class STRING;

// The marker that stands for a character a conversion cannot carry.
inline constexpr char32_t ReplacementMarker = U'?';

// Appends the UTF-8 bytes of codePoint to out and returns true; a code point above U+10FFFF
// appends "?" instead and returns false. Surrogate code points are encoded like any other.
bool toUTF8(std::uint32_t codePoint, std::string& out);

// Empties out and converts count elements of text; returns how many converted without "?".
std::size_t toUTF8(const wchar_t* text, std::size_t count, std::string& out);

// Empties out and decodes length bytes of UTF-8; broken sequences give "?" (see decodeUTF8).
// Returns the number of code points written.
std::size_t fromUTF8(const char* text, std::size_t length, std::wstring& out);

// The UTF-8 text of a wide string, and the wide string (one code point per element) of a text.
std::string convertString(const std::wstring& text);
std::wstring convertWString(const std::string& text);

// Appends to pieces every maximal run of characters of text that are not delimiter; runs of
// delimiters and delimiters at either end give no empty piece.
void splitString(const char* text, char delimiter, std::vector<STRING>& pieces);

// Decodes UTF-8 and hands each code point to sink. A continuation byte outside a sequence, a
// sequence cut short by an ASCII byte or by the end, and the bytes F8 to FF each give "?"; a lead
// byte that interrupts a sequence drops that sequence. Overlong forms, surrogates and values up to
// 0x1FFFFF pass as decoded.
template <class Sink>
void decodeUTF8(const char* text, std::size_t length, Sink&& sink)
{
    int expected = 0;
    std::uint32_t accumulator = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (expected > 0) {
                sink(std::uint32_t{ReplacementMarker});
            }
            expected = 0;
            sink(std::uint32_t{byte});
        } else if ((byte & 0xC0) == 0x80) {
            if (expected == 0) {
                sink(std::uint32_t{ReplacementMarker});
            } else {
                accumulator = (accumulator << 6) | (byte & 0x3Fu);
                if (--expected == 0) {
                    sink(accumulator);
                }
            }
        } else if ((byte & 0xE0) == 0xC0) {
            expected = 1;
            accumulator = byte & 0x1Fu;
        } else if ((byte & 0xF0) == 0xE0) {
            expected = 2;
            accumulator = byte & 0x0Fu;
        } else if ((byte & 0xF8) == 0xF0) {
            expected = 3;
            accumulator = byte & 0x07u;
        } else {
            expected = 0;
            sink(std::uint32_t{ReplacementMarker});
        }
    }
    if (expected > 0) {
        sink(std::uint32_t{ReplacementMarker});
    }
}

} // namespace ostrellibrary
