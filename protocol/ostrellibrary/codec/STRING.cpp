#include "ostrellibrary/codec/STRING.h"

#include "ostrellibrary/codec/Utf8.h"
#include "ostrellibrary/codec/Wire.h"

#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether every byte of the text is ASCII: each is then one unit of the same value.
bool isAscii(const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    for (; left >= 8; data += 8, left -= 8) {
        std::uint64_t eight;
        std::memcpy(&eight, data, 8);
        if ((eight & 0x8080808080808080u) != 0) {
            return false;
        }
    }
    for (; left > 0; ++data, --left) {
        if (static_cast<unsigned char>(*data) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::size_t countUnits(const std::string& text)
{
    std::size_t units = 0;
    forEachUnit(text, [&units](std::uint16_t) { ++units; });
    return units;
}

// Writes the units of an ASCII text at data, each byte in the low byte of its big-endian unit;
// false, having written part of them, at a byte that is not ASCII.
bool storeAsciiUnits(const char* text, std::size_t count, unsigned char* data)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; count >= 16; count -= 16, text += 16, data += 32) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        if (_mm_movemask_epi8(sixteen) != 0) {
            return false;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(data), _mm_unpacklo_epi8(zero, sixteen));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(data + 16), _mm_unpackhi_epi8(zero, sixteen));
    }
    if (count >= 8) {
        const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text));
        if (_mm_movemask_epi8(eight) != 0) {
            return false;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(data), _mm_unpacklo_epi8(zero, eight));
        count -= 8;
        text += 8;
        data += 16;
    }
#endif
    for (; count > 0; --count, ++text, data += 2) {
        const auto byte = static_cast<unsigned char>(*text);
        if (byte >= 0x80) {
            return false;
        }
        data[0] = 0;
        data[1] = byte;
    }
    return true;
}

// Writes the wire form of a text of units units at data (room made beforehand).
void storeUnits(const std::string& text, std::size_t units, unsigned char* data)
{
    Wire<std::uint16_t>::store(data, static_cast<std::uint16_t>(2 * units + 2));
    data += 2;
    forEachUnit(text, [&data](std::uint16_t unit) {
        Wire<std::uint16_t>::store(data, unit);
        data += 2;
    });
    Wire<std::uint16_t>::store(data, 0);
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
    return isAscii(_text) ? _text.size() : countUnits(_text);
}

void STRING::encode(ByteVector& out) const
{
    // A text never has more units than bytes: room for that many is room enough.
    const std::size_t start = out.size();
    const std::size_t room = 2 * _text.size() + 4;
    unsigned char* const data = appendRoom(out, room);
    try {
        const unsigned char* end = writeTo(data, data + room);
        out.resize(start + static_cast<std::size_t>(end - data));
    } catch (...) {
        out.resize(start);
        throw;
    }
}

unsigned char* STRING::writeTo(unsigned char* data, unsigned char* end) const
{
    // Most texts are ASCII: one unit per byte, written in one pass that gives up at the first
    // byte that is not.
    const std::size_t bytes = _text.size();
    const auto room = static_cast<std::size_t>(end - data);
    if (bytes <= MaxUnits && room >= 2 * bytes + 4 && storeAsciiUnits(_text.data(), bytes, data + 2)) {
        Wire<std::uint16_t>::store(data, static_cast<std::uint16_t>(2 * bytes + 2));
        Wire<std::uint16_t>::store(data + 2 + 2 * bytes, 0);
        return data + 2 * bytes + 4;
    }
    const std::size_t units = getUnitCount();
    if (units > MaxUnits) {
        throw NetworkExceptionImpl(ErrorText::TextTooLong);
    }
    if (room < 2 * units + 4) {
        return nullptr;
    }
    storeUnits(_text, units, data);
    return data + 2 * units + 4;
}

void STRING::decode(const ByteVector& bytes, std::size_t& position)
{
    std::size_t at = position;
    const auto length = readValue<std::uint16_t>(bytes, at);
    const std::size_t units = unitCountOfLength(length);
    requireBytes(bytes, at, 2 * units + 2);
    *this = fromUnits(bytes.data() + at, units);
    position = at + 2 * units + 2; // the terminator, whatever its value
}

STRING STRING::fromUnits(const unsigned char* data, std::size_t units)
{
    const auto unitAt = [data](std::size_t index) {
        return static_cast<std::uint32_t>((data[2 * index] << 8) | data[2 * index + 1]);
    };
    STRING result;
    std::string& text = result._text;
    // The leading run of ASCII units straight into place; the rest, if any, unit by unit.
    text.resize(units);
    std::size_t i = 0;
    for (; i < units && data[2 * i] == 0 && data[2 * i + 1] < 0x80; ++i) {
        text[i] = static_cast<char>(data[2 * i + 1]);
    }
    text.resize(i);
    for (; i < units; ++i) {
        std::uint32_t unit = unitAt(i);
        if (unit < 0x80) {
            text += static_cast<char>(unit);
            continue;
        }
        if (isHighSurrogate(unit) && i + 1 < units) {
            const std::uint32_t low = unitAt(i + 1);
            if (isLowSurrogate(low)) {
                unit = 0x10000 + ((unit - HighSurrogateFirst) << 10) + (low - LowSurrogateFirst);
                ++i;
            }
        }
        if (unit >= HighSurrogateFirst && unit < SurrogateEnd) {
            unit = ReplacementMarker;
        }
        toUTF8(unit, text);
    }
    return result;
}

} // namespace ostrellibrary
