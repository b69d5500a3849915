/*
 * Keeps bytes in a vector that writes append to and reads walk through with a separate position,
 * so bytes already read stay stored until clear or deserialize replaces them. Multi-byte integer
 * reads and discard share take, while read and readOstUByte do their own end checks. Running out
 * of data throws with the position reached.
 */
#include "sarn/runtime/OstMemoryStream.h"

#include "sarn/core/SarnException.h"
#include "sarn/runtime/ByteOrder.h"

#include <cstring>

namespace Sarn {

OstMemoryStream::OstMemoryStream(unsigned capacity)
{
    m_bytes.reserve(capacity);
}

OstMemoryStream::~OstMemoryStream() = default;

// A short fixed-width read still uses up the tail: with 3 bytes left, readOstULong counts 3, moves
// to the end and throws.
void OstMemoryStream::failAtEnd()
{
    m_readCounter += remaining();
    m_readPosition = static_cast<unsigned>(m_bytes.size());
    failHere();
}

void OstMemoryStream::failHere() const
{
    throw OstStreamReadException(static_cast<int>(m_readPosition));
}

// The pointer refers into m_bytes, so it must be used before the next write, which may reallocate.
const unsigned char* OstMemoryStream::take(unsigned width)
{
    if (remaining() < width) {
        failAtEnd();
    }
    const unsigned char* bytes = m_bytes.data() + m_readPosition;
    m_readPosition += width;
    m_readCounter += width;
    return bytes;
}

void OstMemoryStream::read(void* data, unsigned length)
{
    if (length == 0) {
        return;
    }
    // A short read delivers what is left before throwing, so data may be partly filled.
    const unsigned count = remaining() < length ? remaining() : length;
    if (count > 0) {
        std::memcpy(data, m_bytes.data() + m_readPosition, count);
    }
    m_readPosition += count;
    m_readCounter += count;
    if (count < length) {
        failHere();
    }
}

void OstMemoryStream::write(const void* data, unsigned length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
    m_writeCounter += length;
}

void OstMemoryStream::discard(unsigned count)
{
    take(count);
}

std::uint64_t OstMemoryStream::available() const
{
    return remaining();
}

signed char OstMemoryStream::readOstByte()
{
    return static_cast<signed char>(readOstUByte());
}

unsigned char OstMemoryStream::readOstUByte()
{
    if (remaining() < 1) {
        failHere();
    }
    ++m_readCounter;
    return m_bytes[m_readPosition++];
}

short OstMemoryStream::readOstWord()
{
    return static_cast<short>(readOstUWord());
}

unsigned short OstMemoryStream::readOstUWord()
{
    return loadBigEndian<std::uint16_t>(take(2));
}

int OstMemoryStream::readOstLong()
{
    return static_cast<int>(readOstULong());
}

unsigned int OstMemoryStream::readOstULong()
{
    return loadBigEndian<std::uint32_t>(take(4));
}

void OstMemoryStream::clear()
{
    m_bytes.clear();
    // The counters keep running; only the position restarts.
    m_readPosition = 0;
}

// Writes the whole buffer, including bytes already read, without a length, so deserialize must be
// told the size.
void OstMemoryStream::serialize(OstStream& target) const
{
    target.write(m_bytes.data(), static_cast<unsigned>(m_bytes.size()));
}

void OstMemoryStream::deserialize(OstStream& source, unsigned size)
{
    source.checkAvailable(size);
    std::vector<unsigned char> bytes;
    bytes.reserve(size);
    for (unsigned i = 0; i < size; ++i) {
        bytes.push_back(source.readOstUByte());
    }
    // Swapping only after every byte has arrived leaves the old content intact if the source
    // throws.
    m_bytes.swap(bytes);
    m_readPosition = 0;
}

} // namespace Sarn
