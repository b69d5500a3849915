#pragma once

#include <string>

namespace Sarn {

// The framework's text: a string of 8-bit characters. Text that comes from wide characters is
// held as UTF-8; text from narrow sources is held byte for byte. Equality and order are those of
// the standard string (byte-wise as unsigned characters, a proper prefix first).
class OstString : public std::string
{
public:
    using std::string::basic_string;

    OstString() = default;
    OstString(const std::string& text)
        : std::string(text)
    {}
    OstString(std::string&& text) noexcept
        : std::string(std::move(text))
    {}

    // Each wide character (a code point) in UTF-8; one above 0x10FFFF becomes "?".
    OstString(const wchar_t* text);
    OstString(const std::wstring& text);

    // Change ASCII letters in place; every other byte stays as it is (no UTF-8 decoding, and
    // independent of the process locale).
    void toLower();
    void toUpper();
};

// The UTF-8 form of a wide text (same rules as the wide constructor of OstString).
std::string convertString(const std::wstring& text);

// The code points of UTF-8 bytes; a malformed or cut-off sequence gives "?".
std::wstring convertWString(const std::string& text);

} // namespace Sarn
