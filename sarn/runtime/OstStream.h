#pragma once

#include "sarn/core/SarnException.h"
#include "sarn/runtime/ByteOrder.h"

#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace Sarn {

class OstBigBlock;
class OstBlock;
class OstString;

// The framework's big-endian binary stream. Every serialisable framework object writes itself as
// an ordered sequence of the typed primitives below and reads itself back with the same sequence.
//
// OstStream itself is a null device: read and write only count bytes (a read leaves its
// destination untouched, so its typed reads answer 0), flush does nothing and getProperty gives
// the defaults. The concrete streams override read and write.
//
// Property 0 is the format version (11 for everything this system writes), property 1 the
// string encoding:
//   0  ULong byte count, then the UTF-8 bytes
//   1  UWord 2c + 2, then c UWord code units (the low 16 bits of each code point), then UWord 0
//   2  like 0, the bytes written one UByte at a time
//   other: strings are neither written nor read.
//
// Lengths and counts read from a stream are checked against what the stream can still supply
// before anything is allocated, and a string or block whose read fails leaves its target
// unchanged. A string or block too long for its length field is refused with
// OstStreamWriteException before anything is written.
class OstStream
{
public:
    // What available() answers when the stream cannot tell (a socket, the null device).
    static constexpr std::uint64_t UNKNOWN_AVAILABLE = UINT64_MAX;

    OstStream() = default;
    OstStream(const OstStream&) = delete;
    OstStream& operator=(const OstStream&) = delete;
    virtual ~OstStream();

    // Raw bytes. A read that cannot be satisfied throws OstStreamReadException.
    virtual void read(void* data, unsigned length);
    virtual void write(const void* data, unsigned length);
    virtual void flush();
    virtual unsigned getProperty(unsigned key) const;
    // Consumes and drops count bytes; fails like a read at the end of the data.
    virtual void discard(unsigned count);
    // How many more bytes the stream can supply, or UNKNOWN_AVAILABLE.
    virtual std::uint64_t available() const;

    virtual signed char readOstByte();
    virtual unsigned char readOstUByte();
    virtual short readOstWord();
    virtual unsigned short readOstUWord();
    virtual int readOstLong();
    virtual unsigned int readOstULong();
    virtual long long readOstLong64();
    virtual unsigned long long readOstULong64();
    virtual float readOstFloat32();
    virtual double readOstFloat64();
    // These replace the content of the target; on failure the target is unchanged.
    virtual void readOstString(OstString& text);
    virtual void readOstBlock(OstBlock& block);
    virtual void readOstBigBlock(OstBigBlock& block);

    virtual void writeOstByte(signed char value);
    virtual void writeOstUByte(unsigned char value);
    virtual void writeOstWord(short value);
    virtual void writeOstUWord(unsigned short value);
    virtual void writeOstLong(int value);
    virtual void writeOstULong(unsigned int value);
    virtual void writeOstLong64(long long value);
    virtual void writeOstULong64(unsigned long long value);
    virtual void writeOstFloat32(float value);
    virtual void writeOstFloat64(double value);
    virtual void writeOstString(const OstString& text);
    virtual void writeOstBlock(const OstBlock& block);
    virtual void writeOstBigBlock(const OstBigBlock& block);

    // Reads raw bytes up to and including the terminator into line (no length limit). When the
    // data ends first, the read exception propagates.
    virtual void readLine(std::string& line, char terminator);

    // Throws OstStreamReadException ("Stream read error") when the stream can tell that it
    // cannot supply count items of at least itemBytes bytes each, and never less than one byte
    // each. Readers of counted collections call it before they allocate anything.
    void checkAvailable(std::uint64_t count, std::uint64_t itemBytes = 1) const;

    // Inline forms of the fixed-size writers and readers, for the framework's value codecs:
    // straight into or out of the stream's own bytes when it keeps them in memory (it offers
    // a put or get area), else through the virtual writer or reader of the same type. The
    // bytes and counters are those of the virtual forms.
    void putOstByte(signed char v) { putInline(static_cast<std::uint8_t>(v), v, &OstStream::writeOstByte); }
    void putOstUByte(unsigned char v)
    {
        putInline(static_cast<std::uint8_t>(v), v, &OstStream::writeOstUByte);
    }
    void putOstWord(short v) { putInline(static_cast<std::uint16_t>(v), v, &OstStream::writeOstWord); }
    void putOstUWord(unsigned short v)
    {
        putInline(static_cast<std::uint16_t>(v), v, &OstStream::writeOstUWord);
    }
    void putOstLong(int v) { putInline(static_cast<std::uint32_t>(v), v, &OstStream::writeOstLong); }
    void putOstULong(unsigned int v)
    {
        putInline(static_cast<std::uint32_t>(v), v, &OstStream::writeOstULong);
    }
    void putOstLong64(long long v)
    {
        putInline(static_cast<std::uint64_t>(v), v, &OstStream::writeOstLong64);
    }
    void putOstULong64(unsigned long long v)
    {
        putInline(static_cast<std::uint64_t>(v), v, &OstStream::writeOstULong64);
    }
    void putOstFloat32(float v) { putInline(floatBits(v), v, &OstStream::writeOstFloat32); }
    void putOstFloat64(double v) { putInline(doubleBits(v), v, &OstStream::writeOstFloat64); }

    signed char getOstByte()
    {
        return static_cast<signed char>(getInline<std::uint8_t>(&OstStream::readOstByte));
    }
    unsigned char getOstUByte() { return getInline<std::uint8_t>(&OstStream::readOstUByte); }
    short getOstWord() { return static_cast<short>(getInline<std::uint16_t>(&OstStream::readOstWord)); }
    unsigned short getOstUWord() { return getInline<std::uint16_t>(&OstStream::readOstUWord); }
    int getOstLong() { return static_cast<int>(getInline<std::uint32_t>(&OstStream::readOstLong)); }
    unsigned int getOstULong() { return getInline<std::uint32_t>(&OstStream::readOstULong); }
    long long getOstLong64()
    {
        return static_cast<long long>(getInline<std::uint64_t>(&OstStream::readOstLong64));
    }
    unsigned long long getOstULong64() { return getInline<std::uint64_t>(&OstStream::readOstULong64); }
    float getOstFloat32() { return floatFromBits(getInline<std::uint32_t>(&OstStream::readOstFloat32)); }
    double getOstFloat64() { return doubleFromBits(getInline<std::uint64_t>(&OstStream::readOstFloat64)); }

    // A one-byte type code followed by a fixed-size value's big-endian bits, written at once
    // when the put area holds both; false, and nothing written, otherwise.
    template <typename Bits>
    bool putTaggedBits(std::uint8_t code, Bits bits)
    {
        constexpr unsigned width = 1 + sizeof(Bits);
        if (static_cast<std::size_t>(m_putEnd - m_put) < width) {
            return false;
        }
        m_put[0] = code;
        storeBigEndian(bits, m_put + 1);
        m_put += width;
        m_writeCounter += width;
        return true;
    }
    // The reverse: when the get area holds the code byte code and the bits after it, both are
    // consumed and bits set; false, and nothing consumed, otherwise.
    template <typename Bits>
    bool takeTaggedBits(std::uint8_t code, Bits& bits)
    {
        constexpr unsigned width = 1 + sizeof(Bits);
        if (static_cast<std::size_t>(m_getEnd - m_get) < width || m_get[0] != code) {
            return false;
        }
        bits = loadBigEndian<Bits>(m_get + 1);
        m_get += width;
        m_readCounter += width;
        return true;
    }

    unsigned getReadCounter() const { return m_readCounter; }
    unsigned getWriteCounter() const { return m_writeCounter; }
    // Set the counters and return the previous values.
    unsigned setReadCounter(unsigned value);
    unsigned setWriteCounter(unsigned value);

protected:
    // Raw bytes through the put and get areas when they hold enough, else write and read.
    void putBytes(const void* data, unsigned length);
    // The next length bytes of the get area, consumed, or null when it holds fewer.
    const unsigned char* takeFromGetArea(unsigned length)
    {
        if (static_cast<std::size_t>(m_getEnd - m_get) < length) {
            return nullptr;
        }
        const unsigned char* bytes = m_get;
        m_get += length;
        m_readCounter += length;
        return bytes;
    }

    unsigned m_readCounter = 0;
    unsigned m_writeCounter = 0;
    // A stream that keeps its bytes in memory offers room for the next writes [m_put,
    // m_putEnd) and the bytes to read next [m_get, m_getEnd), and keeps the fixed-size writers
    // and readers of this class. An area may be smaller than what the stream could take or
    // supply (the virtual write and read then decide); it is never larger.
    unsigned char* m_put = nullptr;
    unsigned char* m_putEnd = nullptr;
    const unsigned char* m_get = nullptr;
    const unsigned char* m_getEnd = nullptr;

private:
    // The big-endian bytes of a fixed-size value, through the areas or write and read.
    template <typename U>
    void writeBits(U value);
    template <typename U>
    U readBits();

    template <typename Bits, typename T>
    void putInline(Bits bits, T value, void (OstStream::*writer)(T))
    {
        if (static_cast<std::size_t>(m_putEnd - m_put) >= sizeof(Bits)) {
            storeBigEndian(bits, m_put);
            m_put += sizeof(Bits);
            m_writeCounter += sizeof(Bits);
        } else {
            (this->*writer)(value);
        }
    }

    template <typename Bits, typename T>
    Bits getInline(T (OstStream::*reader)())
    {
        if (static_cast<std::size_t>(m_getEnd - m_get) >= sizeof(Bits)) {
            const Bits bits = loadBigEndian<Bits>(m_get);
            m_get += sizeof(Bits);
            m_readCounter += sizeof(Bits);
            return bits;
        }
        return toBits<Bits>((this->*reader)());
    }

    template <typename Bits, typename T>
    static Bits toBits(T value)
    {
        if constexpr (std::is_same_v<T, float>) {
            return floatBits(value);
        } else if constexpr (std::is_same_v<T, double>) {
            return doubleBits(value);
        } else {
            return static_cast<Bits>(value);
        }
    }

    template <typename Bytes>
    void readCounted(std::uint32_t count, Bytes& out);
};

// Counted collections: a ULong count, then each item. writeCollection writes items with
// writeItem(stream, item). readCollection checks the count against what the stream can supply
// (each item takes at least itemBytes bytes, and at least one) before anything is allocated, reads that many
// items with readItem(stream, item) into a fresh container and then replaces items with it, so that on
// failure items is unchanged.
template <typename Container, typename WriteItem>
void writeCollection(OstStream& stream, const Container& items, WriteItem writeItem);
template <typename Container, typename ReadItem>
void readCollection(OstStream& stream, Container& items, std::uint64_t itemBytes, ReadItem readItem);

// A ULong count, then each text as a String. The readers replace the container's content; on
// failure it is unchanged.
OstStream& operator<<(OstStream& stream, const std::vector<OstString>& texts);
OstStream& operator<<(OstStream& stream, const std::list<OstString>& texts);
OstStream& operator>>(OstStream& stream, std::vector<OstString>& texts);
OstStream& operator>>(OstStream& stream, std::list<OstString>& texts);

template <typename Container, typename WriteItem>
void writeCollection(OstStream& stream, const Container& items, WriteItem writeItem)
{
    if (items.size() > 0xFFFFFFFFu) {
        throw OstStreamWriteException();
    }
    stream.writeOstULong(static_cast<unsigned>(items.size()));
    for (const auto& item : items) {
        writeItem(stream, item);
    }
}

template <typename Container, typename ReadItem>
void readCollection(OstStream& stream, Container& items, std::uint64_t itemBytes, ReadItem readItem)
{
    const unsigned count = stream.readOstULong();
    stream.checkAvailable(count, itemBytes);
    Container result;
    for (unsigned i = 0; i < count; ++i) {
        result.emplace_back();
        readItem(stream, result.back());
    }
    items.swap(result);
}

} // namespace Sarn
