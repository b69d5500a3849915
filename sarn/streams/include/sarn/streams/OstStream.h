#pragma once

#include "sarn/streams/ByteOrder.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

namespace Sarn {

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
// The encoding is asked of getProperty once, at the first string written or read, and kept: by
// then a stream's properties are settled (they come with its header).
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

    // Fixed-size fields of a record, unsigned integers of 1, 2, 4 or 8 bytes, one after the
    // other as UByte, UWord, ULong or ULong64: all at once when the put area holds them (one
    // check for the record), else each through the virtual writer of its width.
    template <typename... U>
    void putOstFields(U... fields)
    {
        unsigned char* const next = placeFields(m_put, m_putEnd, fields...);
        if (next == nullptr) {
            (writeField(fields), ...);
            return;
        }
        m_put = next;
        m_writeCounter += static_cast<unsigned>((sizeof(U) + ...));
    }
    // The reverse, in the same order; each field through the virtual reader of its width when
    // the get area holds fewer bytes than the record.
    template <typename... U>
    void getOstFields(U&... fields)
    {
        const unsigned char* const next = findFields(m_get, m_getEnd, fields...);
        if (next == nullptr) {
            (readField(fields), ...);
            return;
        }
        m_get = next;
        m_readCounter += static_cast<unsigned>((sizeof(U) + ...));
    }

    // Inline forms of the String, Block and BigBlock items: length and bytes at once when the
    // put area has room for the whole item (or the get area holds it), and for strings only
    // while the stream's encoding carries plain bytes (0 or 2); else through the virtual writer
    // or reader of the same item. A read replaces the content of its target.
    void putOstString(const OstString& text)
    {
        if (!(plainStrings() && putCounted<std::uint32_t, false>(0, text))) {
            writeOstString(text);
        }
    }
    void putOstBlock(const OstBlock& block)
    {
        if (!putCounted<std::uint16_t, false>(0, block)) {
            writeOstBlock(block);
        }
    }
    void putOstBigBlock(const OstBigBlock& block)
    {
        if (!putCounted<std::uint32_t, false>(0, block)) {
            writeOstBigBlock(block);
        }
    }
    void getOstString(OstString& text)
    {
        if (!(plainStrings() && takeCounted<std::uint32_t, false>(0, text))) {
            readOstString(text);
        }
    }
    void getOstBlock(OstBlock& block)
    {
        if (!takeCounted<std::uint16_t, false>(0, block)) {
            readOstBlock(block);
        }
    }
    void getOstBigBlock(OstBigBlock& block)
    {
        if (!takeCounted<std::uint32_t, false>(0, block)) {
            readOstBigBlock(block);
        }
    }

    // The string encoding (property 1), asked of getProperty at the first call and kept.
    unsigned stringEncoding() const
    {
        if (m_stringForm == StringForm::Unknown) {
            settleStringEncoding();
        }
        return m_stringEncoding;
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
    // m_putEnd) and the bytes to read next [m_get, m_getEnd), and keeps the fixed-size, string
    // and block writers and readers of this class. An area may be smaller than what the stream
    // could take or supply (the virtual write and read then decide); it is never larger. While
    // an OstRecordWriter or OstRecordReader is open on the stream, it holds the position in its
    // area and hands it back when it ends.
    unsigned char* m_put = nullptr;
    unsigned char* m_putEnd = nullptr;
    const unsigned char* m_get = nullptr;
    const unsigned char* m_getEnd = nullptr;

private:
    friend class OstRecordReader;
    friend class OstRecordWriter;

    enum class StringForm : std::uint8_t
    {
        Unknown, // not asked yet
        Plain,   // encodings 0 and 2: a ULong length, then the bytes
        Other,
    };

    // True when strings are known to go as a ULong length and their bytes. Until the first
    // string has settled the encoding it is false, and that string takes the virtual path.
    bool plainStrings() const { return m_stringForm == StringForm::Plain; }
    void settleStringEncoding() const;

    // An optional one-byte code (Tagged), bytes.size() as a big-endian Length, then the bytes,
    // written at once when the put area holds them all; false, and nothing written, otherwise
    // (also for more bytes than Length can count, which the virtual writers refuse).
    template <typename Length, bool Tagged, typename Bytes>
    bool putCounted(std::uint8_t code, const Bytes& bytes)
    {
        unsigned char* const out = m_put;
        unsigned char* const next = placeCounted<Length, Tagged>(out, m_putEnd, code, bytes);
        if (next == nullptr) {
            return false;
        }
        m_put = next;
        m_writeCounter += static_cast<unsigned>(next - out);
        return true;
    }

    // The byte forms of the items that go into a put area at once, shared by the stream's
    // inline forms and OstRecordWriter: each is placed at out when [out, end) has room for it
    // and answers the end of what it wrote; it answers null, and writes nothing, otherwise.
    template <typename... U>
    static unsigned char* placeFields(unsigned char* out, const unsigned char* end, U... fields)
    {
        static_assert((std::is_unsigned_v<U> && ...), "fields are unsigned integers");
        constexpr std::size_t total = (sizeof(U) + ...);
        if (static_cast<std::size_t>(end - out) < total) {
            return nullptr;
        }
        ((storeBigEndian(fields, out), out += sizeof(U)), ...);
        return out;
    }
    // A one-byte type code, then a fixed-size value of width bytes (1, 2, 4 or 8), which held
    // points to as the host keeps it, in big-endian order. All fixed-size types go by this one
    // path without a branch on the width: it reads the value as one 8-byte word together with
    // the bytes before it (its object must hold 8 - width bytes there) and stores the whole
    // word after the code, so it needs room for 9 bytes whatever the width; the bytes past the
    // item are room for the next writes.
    static unsigned char* placeTaggedHeld(unsigned char* out, const unsigned char* end, std::uint8_t code,
                                          const unsigned char* held, unsigned width)
    {
        assert(width >= 1 && width <= sizeof(std::uint64_t));
        if (static_cast<std::size_t>(end - out) < 1 + sizeof(std::uint64_t)) {
            return nullptr;
        }
        std::uint64_t word;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        std::memcpy(&word, held, sizeof word); // the value first, in stream order (room after it)
#else
        // The word that ends with the value holds it in its high-order bytes: reversed, they
        // come first.
        std::memcpy(&word, held + width - sizeof word, sizeof word);
        word = toBigEndian(word);
#endif
        out[0] = code;
        std::memcpy(out + 1, &word, sizeof word);
        return out + 1 + width;
    }
    // An optional one-byte code (Tagged), bytes.size() as a big-endian Length, then the bytes;
    // null also for more bytes than Length can count.
    template <typename Length, bool Tagged, typename Bytes>
    static unsigned char* placeCounted(unsigned char* out, const unsigned char* end, std::uint8_t code,
                                       const Bytes& bytes)
    {
        constexpr std::size_t head = (Tagged ? 1 : 0) + sizeof(Length);
        const std::size_t size = bytes.size();
        if (size > std::numeric_limits<Length>::max() || static_cast<std::size_t>(end - out) < head + size) {
            return nullptr;
        }
        if constexpr (Tagged) {
            out[0] = code;
        }
        storeBigEndian(static_cast<Length>(size), out + head - sizeof(Length));
        copyBytes(out + head, bytes.data(), size);
        return out + head + size;
    }

    // The reverse: when the get area holds the code (Tagged), the length and all the bytes it
    // counts, they are consumed and replace the content of bytes; false, and nothing consumed
    // or changed, otherwise.
    template <typename Length, bool Tagged, typename Bytes>
    bool takeCounted(std::uint8_t code, Bytes& bytes)
    {
        const unsigned char* const in = m_get;
        std::size_t size = 0;
        const unsigned char* const next = findCounted<Length, Tagged>(in, m_getEnd, code, size);
        if (next == nullptr) {
            return false;
        }
        if (bytes.size() != size) {
            takeResizing(bytes, size, static_cast<std::size_t>(next - in));
            return true;
        }
        // Over the old content: the same length needs neither allocation nor a call.
        m_get = next;
        m_readCounter += static_cast<unsigned>(next - in);
        copyBytes(bytes.data(), next - size, size);
        return true;
    }

    // The items that come out of a get area at once, shared by the stream's inline forms and
    // OstRecordReader: each is found at in when [in, end) holds it, sets its targets and answers
    // the end of what it read; it answers null, and changes nothing, otherwise.
    template <typename... U>
    static const unsigned char* findFields(const unsigned char* in, const unsigned char* end, U&... fields)
    {
        static_assert((std::is_unsigned_v<U> && ...), "fields are unsigned integers");
        constexpr std::size_t total = (sizeof(U) + ...);
        if (static_cast<std::size_t>(end - in) < total) {
            return nullptr;
        }
        ((fields = loadBigEndian<U>(in), in += sizeof(U)), ...);
        return in;
    }
    // The one-byte type code code, then a fixed-size value's big-endian bits.
    template <typename Bits>
    static const unsigned char* findTaggedBits(const unsigned char* in, const unsigned char* end,
                                               std::uint8_t code, Bits& bits)
    {
        constexpr std::size_t width = 1 + sizeof(Bits);
        if (static_cast<std::size_t>(end - in) < width || in[0] != code) {
            return nullptr;
        }
        bits = loadBigEndian<Bits>(in + 1);
        return in + width;
    }
    // The reverse of placeTaggedHeld: the one-byte type code code, then a fixed-size value of
    // width bytes, which replaces the one held points to. It reads one 8-byte word after the
    // code, so it needs 9 bytes whatever the width, and stores a whole word at held: the value,
    // then zeros in the rest of its object (which must hold 8 bytes from held).
    static const unsigned char* findTaggedHeld(const unsigned char* in, const unsigned char* end,
                                               std::uint8_t code, unsigned char* held, unsigned width)
    {
        assert(width >= 1 && width <= sizeof(std::uint64_t));
        if (static_cast<std::size_t>(end - in) < 1 + sizeof(std::uint64_t) || in[0] != code) {
            return nullptr;
        }
        std::uint64_t word;
        std::memcpy(&word, in + 1, sizeof word);
        // The value's bytes lead the word: in host order, from the top down to the low bytes.
        word = toBigEndian(word) >> (64 - 8 * width);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word <<= 64 - 8 * width; // the value first
#endif
        std::memcpy(held, &word, sizeof word);
        return in + 1 + width;
    }
    // The code (Tagged), a big-endian Length and all the bytes it counts, which are the size
    // bytes before the answered end.
    template <typename Length, bool Tagged>
    static const unsigned char* findCounted(const unsigned char* in, const unsigned char* end,
                                            std::uint8_t code, std::size_t& size)
    {
        constexpr std::size_t head = (Tagged ? 1 : 0) + sizeof(Length);
        const std::size_t held = static_cast<std::size_t>(end - in);
        if (held < head || (Tagged && in[0] != code)) {
            return nullptr;
        }
        const std::size_t count = loadBigEndian<Length>(in + head - sizeof(Length));
        if (held - head < count) {
            return nullptr;
        }
        size = count;
        return in + head + count;
    }

    // takeCounted's end for a new length: the size bytes at the end of the consumed ones
    // replace the content of bytes (a failing resize leaves it as it was).
    template <typename Bytes>
    [[gnu::noinline]] void takeResizing(Bytes& bytes, std::size_t size, std::size_t consumed)
    {
        bytes.resize(size);
        const unsigned char* const in = m_get;
        m_get = in + consumed;
        m_readCounter += static_cast<unsigned>(consumed);
        copyBytes(bytes.data(), in + consumed - size, size);
    }

    // memcpy of two buffers apart, with the short lengths of typical texts and blocks copied
    // without a call.
    template <typename Byte>
    static void copyBytes(Byte* to, const void* from, std::size_t size)
    {
        auto* const out = reinterpret_cast<unsigned char*>(to);
        const auto* const in = static_cast<const unsigned char*>(from);
        if (size > 16) {
            std::memcpy(out, in, size);
        } else if (size >= 8) {
            copyEnds<std::uint64_t>(out, in, size);
        } else if (size >= 4) {
            copyEnds<std::uint32_t>(out, in, size);
        } else {
            for (std::size_t i = 0; i < size; ++i) {
                out[i] = in[i];
            }
        }
    }
    // The first and the last sizeof(Word) bytes, which together cover size bytes.
    template <typename Word>
    static void copyEnds(unsigned char* out, const unsigned char* in, std::size_t size)
    {
        Word first;
        Word last;
        std::memcpy(&first, in, sizeof(Word));
        std::memcpy(&last, in + size - sizeof(Word), sizeof(Word));
        std::memcpy(out, &first, sizeof(Word));
        std::memcpy(out + size - sizeof(Word), &last, sizeof(Word));
    }

    // One field of putOstFields or getOstFields through the virtual writer or reader.
    template <typename U>
    void writeField(U field)
    {
        static_assert(std::is_unsigned_v<U>, "fields are unsigned integers");
        if constexpr (sizeof(U) == 1) {
            writeOstUByte(field);
        } else if constexpr (sizeof(U) == 2) {
            writeOstUWord(field);
        } else if constexpr (sizeof(U) == 4) {
            writeOstULong(field);
        } else {
            static_assert(sizeof(U) == 8, "1, 2, 4 or 8 bytes");
            writeOstULong64(field);
        }
    }
    template <typename U>
    void readField(U& field)
    {
        static_assert(std::is_unsigned_v<U>, "fields are unsigned integers");
        if constexpr (sizeof(U) == 1) {
            field = readOstUByte();
        } else if constexpr (sizeof(U) == 2) {
            field = readOstUWord();
        } else if constexpr (sizeof(U) == 4) {
            field = readOstULong();
        } else {
            static_assert(sizeof(U) == 8, "1, 2, 4 or 8 bytes");
            field = readOstULong64();
        }
    }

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

    mutable StringForm m_stringForm = StringForm::Unknown;
    mutable unsigned m_stringEncoding = 0;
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
