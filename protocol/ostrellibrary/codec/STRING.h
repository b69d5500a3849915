#pragma once

#include "ostrellibrary/codec/ByteVector.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ostrellibrary {

// The protocol's text: UTF-8 bytes in memory, 16-bit units on the wire.
//
// Wire form: a 16-bit length L = 2 × N + 2, N big-endian 16-bit units, then the terminator 00 00.
// Writing turns the UTF-8 text into units: a character up to U+FFFF is one unit, a character
// above it a surrogate pair; bytes that are not UTF-8, and values above U+10FFFF, travel as "?".
// Reading turns units back into UTF-8: a surrogate pair gives its character, a lone surrogate
// "?", every other unit the character of that value. A text longer than 32766 units does not fit
// the length field and is refused when it is written.
class STRING
{
public:
    static constexpr std::size_t MaxUnits = 32766;

    STRING() = default;
    STRING(const char* text);
    STRING(const std::string& text);
    STRING(const wchar_t* text);
    STRING(const std::wstring& text);

    const std::string& str() const { return _text; }
    const char* c_str() const { return _text.c_str(); }
    bool empty() const { return _text.empty(); }

    // ASCII letters take the other case; every other byte stays as it is.
    void toLower();
    void toUpper();

    // The number of 16-bit units of the wire form, and the wire size (2 × units + 4).
    std::size_t getUnitCount() const;
    std::size_t getSize() const { return 2 * getUnitCount() + 4; }

    // Appends the wire form; throws NetworkException when the text exceeds MaxUnits.
    void encode(ByteVector& out) const;
    // Writes the wire form at data when it fits before end (see Wire.h).
    unsigned char* writeTo(unsigned char* data, unsigned char* end) const;
    // Reads the wire form at position (see Wire.h for the failure contract).
    void decode(const ByteVector& bytes, std::size_t& position);

    // The number of units a length field announces. It is worked out in 16 bits, so a length of
    // 0 or 1 announces 65535 units; an odd length counts as the even one below it.
    static constexpr std::size_t unitCountOfLength(std::uint16_t length)
    {
        return static_cast<std::uint16_t>((length & 0xFFFEu) / 2 - 1);
    }
    // The text of units big-endian units at data (all of them there).
    static STRING fromUnits(const unsigned char* data, std::size_t units);

    friend bool operator==(const STRING& a, const STRING& b) { return a._text == b._text; }
    friend bool operator!=(const STRING& a, const STRING& b) { return a._text != b._text; }
    friend bool operator<(const STRING& a, const STRING& b) { return a._text < b._text; }

private:
    std::string _text;
};

} // namespace ostrellibrary
