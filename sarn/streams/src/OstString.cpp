#include "sarn/streams/OstString.h"

#include "sarn/streams/Utf8.h"

#include <cwchar>

namespace Sarn {

OstString::OstString(const wchar_t* text)
{
    if (text != nullptr) {
        toUTF8(text, std::wcslen(text), *this);
    }
}

OstString::OstString(const std::wstring& text)
{
    toUTF8(text.data(), text.size(), *this);
}

void OstString::toLower()
{
    for (char& c : *this) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

void OstString::toUpper()
{
    for (char& c : *this) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

std::string convertString(const std::wstring& text)
{
    std::string result;
    toUTF8(text.data(), text.size(), result);
    return result;
}

std::wstring convertWString(const std::string& text)
{
    std::wstring result;
    fromUTF8(text.data(), text.size(), result);
    return result;
}

} // namespace Sarn
