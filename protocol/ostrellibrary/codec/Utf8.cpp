#include "ostrellibrary/codec/Utf8.h"

#include "ostrellibrary/codec/STRING.h"

namespace ostrellibrary {

bool toUTF8(std::uint32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0xFFFF) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(ReplacementMarker);
        return false;
    }
    return true;
}

std::size_t toUTF8(const wchar_t* text, std::size_t count, std::string& out)
{
    out.clear();
    std::size_t converted = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (toUTF8(static_cast<std::uint32_t>(text[i]), out)) {
            ++converted;
        }
    }
    return converted;
}

std::size_t fromUTF8(const char* text, std::size_t length, std::wstring& out)
{
    out.clear();
    decodeUTF8(text, length, [&out](std::uint32_t codePoint) { out += static_cast<wchar_t>(codePoint); });
    return out.size();
}

std::string convertString(const std::wstring& text)
{
    std::string out;
    toUTF8(text.data(), text.size(), out);
    return out;
}

std::wstring convertWString(const std::string& text)
{
    std::wstring out;
    fromUTF8(text.data(), text.size(), out);
    return out;
}

void splitString(const char* text, char delimiter, std::vector<STRING>& pieces)
{
    std::string piece;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == delimiter) {
            if (!piece.empty()) {
                pieces.emplace_back(piece);
                piece.clear();
            }
        } else {
            piece += *c;
        }
    }
    if (!piece.empty()) {
        pieces.emplace_back(piece);
    }
}

} // namespace ostrellibrary
