#include "ostrellibrary/codec/STRING.h"

#include "ostrellibrary/codec/Utf8.h"
#include "ostrellibrary/codec/Wire.h"

#include <cwchar>

namespace ostrellibrary {

namespace {

constexpr std::uint32_t HighSurrogateFirst = 0xD800;
constexpr std::uint32_t LowSurrogateFirst = 0xDC00;
constexpr std::uint32_t SurrogateEnd = 0xE000;

bool isHighSurrogate(std::uint32_t unit)
{
    return unit >= HighSurrogateFirst && unit < LowSurrogateFirst;
}

bool isLowSurrogate(std::uint32_t unit)
{
    return unit >= LowSurrogateFirst && unit < SurrogateEnd;
}

// Hands the 16-bit units of the wire form of a UTF-8 text to sink.
template <class Sink>
void forEachUnit(const std::string& text, Sink&& sink)
{
    decodeUTF8(text.data(), text.size(), [&sink](std::uint32_t c) {
        if (c <= 0xFFFF) {
            sink(static_cast<std::uint16_t>(c));
        } else if (c <= 0x10FFFF) {
            c -= 0x10000;
            sink(static_cast<std::uint16_t>(HighSurrogateFirst + (c >> 10)));
            sink(static_cast<std::uint16_t>(LowSurrogateFirst + (c & 0x3FF)));
        } else {
            sink(static_cast<std::uint16_t>(ReplacementMarker));
        }
    });
}

} // namespace

STRING::STRING(const char* text)
    : _text(text != nullptr ? text : "")
{}

STRING::STRING(const std::string& text)
    : _text(text)
{}

STRING::STRING(const wchar_t* text)
{
    if (text != nullptr) {
        toUTF8(text, std::wcslen(text), _text);
    }
}

STRING::STRING(const std::wstring& text)
    : _text(convertString(text))
{}

void STRING::toLower()
{
    for (char& c : _text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
}

void STRING::toUpper()
{
    for (char& c : _text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

std::size_t STRING::getUnitCount() const
{
    std::size_t units = 0;
    forEachUnit(_text, [&units](std::uint16_t) { ++units; });
    return units;
}

void STRING::encode(ByteVector& out) const
{
    const std::size_t units = getUnitCount();
    if (units > MaxUnits) {
        throw NetworkExceptionImpl(ErrorText::TextTooLong);
    }
    unsigned char* data = appendRoom(out, 2 * units + 4);
    Wire<std::uint16_t>::store(data, static_cast<std::uint16_t>(2 * units + 2));
    data += 2;
    forEachUnit(_text, [&data](std::uint16_t unit) {
        Wire<std::uint16_t>::store(data, unit);
        data += 2;
    });
    Wire<std::uint16_t>::store(data, 0);
}

void STRING::decode(const ByteVector& bytes, std::size_t& position)
{
    std::size_t at = position;
    const auto length = readValue<std::uint16_t>(bytes, at);
    // The unit count is worked out in 16 bits, so a length of 0 or 1 announces 65535 units.
    const auto units = static_cast<std::uint16_t>((length & 0xFFFEu) / 2 - 1);
    requireBytes(bytes, at, 2 * std::size_t{units} + 2);

    // Every unit is there (checked above): they are read in place.
    const unsigned char* const data = bytes.data();
    const auto unitAt = [data](std::size_t offset) {
        return static_cast<std::uint32_t>((data[offset] << 8) | data[offset + 1]);
    };
    std::string text;
    text.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t unit = unitAt(at);
        at += 2;
        if (unit < 0x80) {
            text += static_cast<char>(unit);
            continue;
        }
        if (isHighSurrogate(unit) && i + 1 < units) {
            const std::uint32_t low = unitAt(at);
            if (isLowSurrogate(low)) {
                unit = 0x10000 + ((unit - HighSurrogateFirst) << 10) + (low - LowSurrogateFirst);
                at += 2;
                ++i;
            }
        }
        if (unit >= HighSurrogateFirst && unit < SurrogateEnd) {
            unit = ReplacementMarker;
        }
        toUTF8(unit, text);
    }
    at += 2; // the terminator, whatever its value
    _text = std::move(text);
    position = at;
}

} // namespace ostrellibrary
