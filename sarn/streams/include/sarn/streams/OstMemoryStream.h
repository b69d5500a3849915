#pragma once

#include "sarn/streams/OstStream.h"

#include <vector>

namespace Sarn {

// A growable in-memory stream: writes append at the end, reads start at the beginning and move
// independently of writing. The framework copies objects by writing them into one (capacity 100)
// and reading a fresh object back.
//
// A read past the end consumes what is left and throws OstStreamReadException "Stream read error
// at offset " with the new read position; the one-byte reads consume nothing then. The stream
// stays usable: resetReadPosition or further writes make data available again.
//
// The bytes live in one buffer whose free end is the stream's put area and whose unread part
// is its get area, so fixed-size values go in and out without a call (OstStream's inline forms).
class OstMemoryStream : public OstStream
{
public:
    explicit OstMemoryStream(unsigned capacity = 100);
    ~OstMemoryStream() override;

    void read(void* data, unsigned length) override;
    void write(const void* data, unsigned length) override;
    void discard(unsigned count) override;
    std::uint64_t available() const override;

    signed char readOstByte() override;
    unsigned char readOstUByte() override;
    short readOstWord() override;
    unsigned short readOstUWord() override;
    int readOstLong() override;
    unsigned int readOstULong() override;

    // The number of bytes held, whatever the read position.
    unsigned getSize() const { return static_cast<unsigned>(m_put - m_bytes.data()); }
    // The bytes held, from the first.
    const unsigned char* getData() const { return m_bytes.data(); }
    // Removes all bytes and rewinds; the counters keep their values.
    void clear();
    // Rewinds so the bytes can be read again; the read counter keeps its value.
    void resetReadPosition()
    {
        m_get = m_bytes.data();
        m_getEnd = m_put;
    }

    // Passes all held bytes, from the first, to target's write in one call (no length).
    void serialize(OstStream& target) const;
    // Replaces the content by size bytes read one at a time from source with readOstUByte and
    // rewinds; this stream's counters do not change. On failure the content is unchanged.
    void deserialize(OstStream& source, unsigned size);

private:
    unsigned readPosition() const { return static_cast<unsigned>(m_get - m_bytes.data()); }
    // The unread bytes; brings the get area up to the bytes written since it was last set.
    unsigned remaining()
    {
        m_getEnd = m_put;
        return static_cast<unsigned>(m_put - m_get);
    }
    // Makes room for length more bytes (the buffer may move).
    void reserveRoom(unsigned length);
    // Moves the read position to the end and throws the read error with that offset.
    [[noreturn]] void failAtEnd();
    [[noreturn]] void failHere() const;
    // The next width bytes, consumed; fails at the end when fewer are left.
    const unsigned char* take(unsigned width);

    // Holds the bytes written, then the room for more: its size is the capacity in use.
    std::vector<unsigned char> m_bytes;
};

} // namespace Sarn
