#pragma once

#include "sarn/streams/OstStream.h"

#include <cassert>
#include <cstdint>
#include <utility>

namespace Sarn {

// Writes a record, a run of items one after the other, into a stream. While the writer lives it
// holds the stream's write position itself (in a register, where the compiler can), so that
// an item that fits into the stream's put area costs one room check and its stores; the stream's
// position and write counter move when the writer ends, and before any item that goes through
// the stream's own writers. The bytes and counts are those of the stream's writers.
//
//     OstRecordWriter record(stream);
//     record << address;
//     for (const OstValue& value : values) {
//         record << value;
//     }
//
// An item that does not fit, or that the stream writes in its own way, goes through through():
// the stream then has its position back, writes the item with its virtual writers (which may
// make room: a memory stream grows), and the writer takes the new put area. When that throws,
// the stream keeps what its writers did and the writer hands nothing more back.
//
// While a writer is open, everything written into its stream goes through the writer. A writer
// is a local of one function; it is neither copied nor moved.
class OstRecordWriter
{
public:
    explicit OstRecordWriter(OstStream& stream) noexcept
        : m_stream(stream)
        , m_out(stream.m_put)
        , m_start(m_out)
        , m_end(stream.m_putEnd)
    {}
    OstRecordWriter(const OstRecordWriter&) = delete;
    OstRecordWriter& operator=(const OstRecordWriter&) = delete;
    ~OstRecordWriter()
    {
        if (m_out != m_start) {
            handBack();
        }
    }

    // Fixed-size fields, unsigned integers of 1, 2, 4 or 8 bytes, as OstStream::putOstFields:
    // one room check for all of them.
    template <typename... U>
    void putFields(U... fields)
    {
        if (unsigned char* const next = OstStream::placeFields(m_out, m_end, fields...)) {
            m_out = next;
            return;
        }
        through([fields...](OstStream& stream) { stream.putOstFields(fields...); });
    }

    // A one-byte type code and a fixed-size value of width bytes that held points to (see
    // OstStream: it needs room for 9 bytes whatever the width), or a type code and a String,
    // Block or BigBlock item, written at once when the put area has room for them: true; false,
    // and nothing written, otherwise (a String also while the stream's encoding is not settled
    // as plain bytes; see OstStream). The caller then writes the item through().
    bool putTaggedHeld(std::uint8_t code, const unsigned char* held, unsigned width)
    {
        return advance(OstStream::placeTaggedHeld(m_out, m_end, code, held, width));
    }
    bool putTaggedString(std::uint8_t code, const OstString& text)
    {
        return m_stream.plainStrings() &&
               advance(OstStream::placeCounted<std::uint32_t, true>(m_out, m_end, code, text));
    }
    bool putTaggedBlock(std::uint8_t code, const OstBlock& block)
    {
        return advance(OstStream::placeCounted<std::uint16_t, true>(m_out, m_end, code, block));
    }
    bool putTaggedBigBlock(std::uint8_t code, const OstBigBlock& block)
    {
        return advance(OstStream::placeCounted<std::uint32_t, true>(m_out, m_end, code, block));
    }

    // Calls write(stream) with the stream's position handed back, then takes the stream's put
    // area again. write must not hold on to this writer (it takes the stream).
    template <typename Write>
    void through(Write&& write)
    {
        handBack();
        m_start = m_out; // handed back: a throw from write leaves the position to the stream
        const Area area = writeOnStream(m_stream, std::forward<Write>(write));
        m_out = area.put;
        m_start = area.put;
        m_end = area.end;
    }

private:
    struct Area
    {
        unsigned char* put;
        unsigned char* end;
    };

    bool advance(unsigned char* next)
    {
        if (next == nullptr) {
            return false;
        }
        m_out = next;
        return true;
    }

    // Gives the stream the position and counts of what was written since the last hand-over.
    void handBack()
    {
        assert(m_stream.m_put == m_start); // nothing wrote into the stream around the writer
        m_stream.m_put = m_out;
        m_stream.m_writeCounter += static_cast<unsigned>(m_out - m_start);
    }

    // Out of line and without the writer, so that the writer's position can stay in registers.
    template <typename Write>
    [[gnu::noinline]] static Area writeOnStream(OstStream& stream, Write&& write)
    {
        write(stream);
        return {stream.m_put, stream.m_putEnd};
    }

    OstStream& m_stream;
    unsigned char* m_out;   // where the next item goes
    unsigned char* m_start; // what the stream's position still is
    unsigned char* m_end;   // the end of the put area
};

} // namespace Sarn
