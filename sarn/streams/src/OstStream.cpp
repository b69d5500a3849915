#include "sarn/streams/OstStream.h"

#include "sarn/streams/ByteOrder.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstStreamProperties.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"
#include "sarn/streams/Utf8.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Sarn {

namespace {

// Longest text that encoding 1 can carry: its UWord length counts 2c + 2 bytes.
constexpr std::size_t MAX_WIDE_STRING_UNITS = 32766;
constexpr std::size_t MAX_BLOCK_BYTES = 0xFFFF;
constexpr std::size_t MAX_BIG_BLOCK_BYTES = 0xFFFFFFFF;
// Reading from a stream that cannot tell how much it holds allocates at most this much ahead of
// the bytes that actually arrived.
constexpr std::uint32_t READ_CHUNK = 64 * 1024;

void writeText(OstStream& stream, const OstString& text)
{
    stream.writeOstString(text);
}

void readText(OstStream& stream, OstString& text)
{
    stream.readOstString(text);
}

// The shortest String takes 4 bytes in encodings 0 to 2 and none in the others.
std::uint64_t shortestString(const OstStream& stream)
{
    return stream.stringEncoding() <= 2 ? 4 : 0;
}

} // namespace

OstStream::~OstStream() = default;

template <typename U>
void OstStream::writeBits(U value)
{
    unsigned char bytes[sizeof(U)];
    storeBigEndian(value, bytes);
    putBytes(bytes, sizeof(U));
}

template <typename U>
U OstStream::readBits()
{
    if (const unsigned char* bytes = takeFromGetArea(sizeof(U))) {
        return loadBigEndian<U>(bytes);
    }
    unsigned char bytes[sizeof(U)] = {};
    read(bytes, sizeof(U));
    return loadBigEndian<U>(bytes);
}

void OstStream::putBytes(const void* data, unsigned length)
{
    if (static_cast<std::size_t>(m_putEnd - m_put) >= length) {
        if (length > 0) {
            std::memcpy(m_put, data, length);
        }
        m_put += length;
        m_writeCounter += length;
        return;
    }
    write(data, length);
}

void OstStream::settleStringEncoding() const
{
    m_stringEncoding = getProperty(OstStreamProperties::STRING_ENCODING);
    m_stringForm = m_stringEncoding == 0 || m_stringEncoding == 2 ? StringForm::Plain : StringForm::Other;
}

void OstStream::read(void*, unsigned length)
{
    m_readCounter += length;
}

void OstStream::write(const void*, unsigned length)
{
    m_writeCounter += length;
}

void OstStream::flush() {}

unsigned OstStream::getProperty(unsigned key) const
{
    return OstStreamProperties::defaultValue(key);
}

void OstStream::discard(unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        readOstByte();
    }
}

std::uint64_t OstStream::available() const
{
    return UNKNOWN_AVAILABLE;
}

void OstStream::checkAvailable(std::uint64_t count, std::uint64_t itemBytes) const
{
    const std::uint64_t supply = available();
    if (supply == UNKNOWN_AVAILABLE) {
        return;
    }
    // Items that take no bytes (strings of an unknown encoding) count as one byte each, so
    // that no count builds more items than the stream has bytes.
    if (count > supply / std::max<std::uint64_t>(itemBytes, 1)) {
        throw OstStreamReadException();
    }
}

unsigned OstStream::setReadCounter(unsigned value)
{
    return std::exchange(m_readCounter, value);
}

unsigned OstStream::setWriteCounter(unsigned value)
{
    return std::exchange(m_writeCounter, value);
}

signed char OstStream::readOstByte()
{
    return static_cast<signed char>(readBits<std::uint8_t>());
}

unsigned char OstStream::readOstUByte()
{
    return readBits<std::uint8_t>();
}

short OstStream::readOstWord()
{
    return static_cast<short>(readBits<std::uint16_t>());
}

unsigned short OstStream::readOstUWord()
{
    return readBits<std::uint16_t>();
}

int OstStream::readOstLong()
{
    return static_cast<int>(readBits<std::uint32_t>());
}

unsigned int OstStream::readOstULong()
{
    return readBits<std::uint32_t>();
}

long long OstStream::readOstLong64()
{
    return static_cast<long long>(readBits<std::uint64_t>());
}

unsigned long long OstStream::readOstULong64()
{
    return readBits<std::uint64_t>();
}

float OstStream::readOstFloat32()
{
    return floatFromBits(readOstULong());
}

double OstStream::readOstFloat64()
{
    return doubleFromBits(readOstULong64());
}

template <typename Bytes>
void OstStream::readCounted(std::uint32_t count, Bytes& out)
{
    if (const unsigned char* bytes = takeFromGetArea(count)) {
        out.assign(reinterpret_cast<const typename Bytes::value_type*>(bytes), count);
        return;
    }
    const std::uint64_t supply = available();
    if (supply != UNKNOWN_AVAILABLE || count <= READ_CHUNK) {
        checkAvailable(count);
        out.resize(count);
        if (count > 0) {
            read(&out[0], count);
        }
        return;
    }
    // The stream cannot tell how much it holds: never allocate far ahead of what arrives.
    std::uint32_t done = 0;
    while (done < count) {
        const std::uint32_t step = std::min(READ_CHUNK, count - done);
        out.resize(done + step);
        read(&out[done], step);
        done += step;
    }
}

void OstStream::readOstString(OstString& text)
{
    switch (stringEncoding()) {
    case 0:
    case 2: {
        const unsigned count = getOstULong();
        if (const unsigned char* bytes = takeFromGetArea(count)) {
            text.assign(reinterpret_cast<const char*>(bytes), count); // leaves text as it was if it fails
            break;
        }
        OstString result;
        readCounted(count, result);
        text.swap(result);
        break;
    }
    case 1: {
        const unsigned length = readOstUWord();
        if (length < 2) {
            throw OstStreamReadException(); // no writer gives a length without its terminator
        }
        const unsigned units = length / 2 - 1;
        std::wstring codePoints(units, L'\0');
        for (unsigned i = 0; i < units; ++i) {
            codePoints[i] = static_cast<wchar_t>(readOstUWord());
        }
        if (readOstUWord() != 0) {
            throw OstStreamReadException();
        }
        std::string result;
        toUTF8(codePoints.data(), codePoints.size(), result);
        text.assign(std::move(result));
        break;
    }
    default:
        break;
    }
}

void OstStream::readOstBlock(OstBlock& block)
{
    const unsigned count = getOstUWord();
    if (const unsigned char* bytes = takeFromGetArea(count)) {
        block.assign(bytes, count); // leaves block as it was if it fails
        return;
    }
    OstBlock result;
    readCounted(count, result);
    block.swap(result);
}

void OstStream::readOstBigBlock(OstBigBlock& block)
{
    OstBigBlock result;
    readCounted(readOstULong(), result);
    block.swap(result);
}

void OstStream::writeOstByte(signed char value)
{
    writeBits(static_cast<std::uint8_t>(value));
}

void OstStream::writeOstUByte(unsigned char value)
{
    writeBits(static_cast<std::uint8_t>(value));
}

void OstStream::writeOstWord(short value)
{
    writeBits(static_cast<std::uint16_t>(value));
}

void OstStream::writeOstUWord(unsigned short value)
{
    writeBits(static_cast<std::uint16_t>(value));
}

void OstStream::writeOstLong(int value)
{
    writeBits(static_cast<std::uint32_t>(value));
}

void OstStream::writeOstULong(unsigned int value)
{
    writeBits(static_cast<std::uint32_t>(value));
}

void OstStream::writeOstLong64(long long value)
{
    writeBits(static_cast<std::uint64_t>(value));
}

void OstStream::writeOstULong64(unsigned long long value)
{
    writeBits(static_cast<std::uint64_t>(value));
}

void OstStream::writeOstFloat32(float value)
{
    writeOstULong(floatBits(value));
}

void OstStream::writeOstFloat64(double value)
{
    writeOstULong64(doubleBits(value));
}

void OstStream::writeOstString(const OstString& text)
{
    switch (stringEncoding()) {
    case 0:
        if (text.size() > MAX_BIG_BLOCK_BYTES) {
            throw OstStreamWriteException();
        }
        putOstULong(static_cast<unsigned>(text.size()));
        putBytes(text.data(), static_cast<unsigned>(text.size()));
        break;
    case 1: {
        std::wstring codePoints;
        fromUTF8(text.data(), text.size(), codePoints);
        if (codePoints.size() > MAX_WIDE_STRING_UNITS) {
            throw OstStreamWriteException();
        }
        writeOstUWord(static_cast<unsigned short>(2 * codePoints.size() + 2));
        for (wchar_t codePoint : codePoints) {
            writeOstUWord(static_cast<unsigned short>(static_cast<std::uint32_t>(codePoint) & 0xFFFFu));
        }
        writeOstUWord(0);
        break;
    }
    case 2:
        if (text.size() > MAX_BIG_BLOCK_BYTES) {
            throw OstStreamWriteException();
        }
        writeOstULong(static_cast<unsigned>(text.size()));
        for (char c : text) {
            writeOstUByte(static_cast<unsigned char>(c));
        }
        break;
    default:
        break;
    }
}

void OstStream::writeOstBlock(const OstBlock& block)
{
    if (block.size() > MAX_BLOCK_BYTES) {
        throw OstStreamWriteException();
    }
    putOstUWord(static_cast<unsigned short>(block.size()));
    putBytes(block.data(), static_cast<unsigned>(block.size()));
}

void OstStream::writeOstBigBlock(const OstBigBlock& block)
{
    if (block.size() > MAX_BIG_BLOCK_BYTES) {
        throw OstStreamWriteException();
    }
    writeOstULong(static_cast<unsigned>(block.size()));
    write(block.data(), static_cast<unsigned>(block.size()));
}

void OstStream::readLine(std::string& line, char terminator)
{
    constexpr unsigned CHUNK = 100;
    line.clear();
    char buffer[CHUNK];
    unsigned used = 0;
    for (;;) {
        const char c = static_cast<char>(readOstUByte());
        buffer[used++] = c;
        if (used == CHUNK) {
            line.append(buffer, used);
            used = 0;
        }
        if (c == terminator) {
            break;
        }
    }
    line.append(buffer, used);
}

OstStream& operator<<(OstStream& stream, const std::vector<OstString>& texts)
{
    writeCollection(stream, texts, writeText);
    return stream;
}

OstStream& operator<<(OstStream& stream, const std::list<OstString>& texts)
{
    writeCollection(stream, texts, writeText);
    return stream;
}

OstStream& operator>>(OstStream& stream, std::vector<OstString>& texts)
{
    readCollection(stream, texts, shortestString(stream), readText);
    return stream;
}

OstStream& operator>>(OstStream& stream, std::list<OstString>& texts)
{
    readCollection(stream, texts, shortestString(stream), readText);
    return stream;
}

} // namespace Sarn
