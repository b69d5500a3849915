#pragma once

#include "sarn/streams/OstStream.h"

#include <cassert>
#include <cstdint>
#include <utility>

namespace Sarn {

// Reads a record, a run of items one after the other, out of a stream: the reverse of
// OstRecordWriter. While the reader lives it holds the stream's read position itself, so that
// an item whose bytes are in the stream's get area costs one check and its loads; the stream's
// position and read counter move when the reader ends, and before any item that goes through
// the stream's own readers (through()): those fail as the stream's readers do, with the
// stream's error texts and offsets.
//
// While a reader is open, everything read from its stream goes through the reader. A reader is
// a local of one function; it is neither copied nor moved.
class OstRecordReader
{
public:
    explicit OstRecordReader(OstStream& stream) noexcept
        : m_stream(stream)
        , m_in(stream.m_get)
        , m_start(m_in)
        , m_end(stream.m_getEnd)
    {}
    OstRecordReader(const OstRecordReader&) = delete;
    OstRecordReader& operator=(const OstRecordReader&) = delete;
    ~OstRecordReader()
    {
        if (m_in != m_start) {
            handBack();
        }
    }

    // Fixed-size fields, unsigned integers of 1, 2, 4 or 8 bytes, as OstStream::getOstFields.
    template <typename... U>
    void getFields(U&... fields)
    {
        if (const unsigned char* const next = OstStream::findFields(m_in, m_end, fields...)) {
            m_in = next;
            return;
        }
        through([&fields...](OstStream& stream) { stream.getOstFields(fields...); });
    }

    // When the get area starts with the type code code and holds a fixed-size value of width
    // bytes after it, the value replaces the one held points to (its object must hold 8 bytes
    // from there; see OstStream::findTaggedHeld) and true; false, and nothing consumed or
    // changed, otherwise. The caller then reads the item through().
    bool takeTaggedHeld(std::uint8_t code, unsigned char* held, unsigned width)
    {
        return advance(OstStream::findTaggedHeld(m_in, m_end, code, held, width));
    }
    // The same for the fixed-size value of one type, whose big-endian bits are set; it needs no
    // more room than the item.
    template <typename Bits>
    bool takeTaggedBits(std::uint8_t code, Bits& bits)
    {
        return advance(OstStream::findTaggedBits(m_in, m_end, code, bits));
    }
    // The same for a String, Block or BigBlock item, which replaces the content of its target (a
    // String only while the stream's encoding is settled as plain bytes).
    bool takeTaggedString(std::uint8_t code, OstString& text)
    {
        return m_stream.plainStrings() && takeCounted<std::uint32_t>(code, text);
    }
    bool takeTaggedBlock(std::uint8_t code, OstBlock& block)
    {
        return takeCounted<std::uint16_t>(code, block);
    }
    bool takeTaggedBigBlock(std::uint8_t code, OstBigBlock& block)
    {
        return takeCounted<std::uint32_t>(code, block);
    }

    // Calls read(stream) with the stream's position handed back, then takes the stream's get area
    // again. read must not hold on to this reader (it takes the stream).
    template <typename Read>
    void through(Read&& read)
    {
        handBack();
        m_start = m_in; // handed back: a throw from read leaves the position to the stream
        const Area area = readOnStream(m_stream, std::forward<Read>(read));
        m_in = area.get;
        m_start = area.get;
        m_end = area.end;
    }

private:
    struct Area
    {
        const unsigned char* get;
        const unsigned char* end;
    };

    bool advance(const unsigned char* next)
    {
        if (next == nullptr) {
            return false;
        }
        m_in = next;
        return true;
    }

    template <typename Length, typename Bytes>
    bool takeCounted(std::uint8_t code, Bytes& bytes)
    {
        std::size_t size = 0;
        const unsigned char* const next = OstStream::findCounted<Length, true>(m_in, m_end, code, size);
        if (next == nullptr) {
            return false;
        }
        if (bytes.size() != size) {
            bytes.resize(size); // on failure the target and the position stay as they were
        }
        OstStream::copyBytes(bytes.data(), next - size, size);
        m_in = next;
        return true;
    }

    // Gives the stream the position and counts of what was read since the last hand-over.
    void handBack()
    {
        assert(m_stream.m_get == m_start); // nothing read from the stream around the reader
        m_stream.m_get = m_in;
        m_stream.m_readCounter += static_cast<unsigned>(m_in - m_start);
    }

    // Out of line and without the reader, so that the reader's position can stay in registers.
    template <typename Read>
    [[gnu::noinline]] static Area readOnStream(OstStream& stream, Read&& read)
    {
        read(stream);
        return {stream.m_get, stream.m_getEnd};
    }

    OstStream& m_stream;
    const unsigned char* m_in;    // where the next item starts
    const unsigned char* m_start; // what the stream's position still is
    const unsigned char* m_end;   // the end of the get area
};

} // namespace Sarn
