#include "sarn/streams/OstMemoryStream.h"

#include "sarn/streams/ByteOrder.h"
#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <cstring>

namespace Sarn {

OstMemoryStream::OstMemoryStream(unsigned capacity)
    : m_bytes(capacity)
{
    m_put = m_bytes.data();
    m_putEnd = m_put + m_bytes.size();
    m_get = m_put;
    m_getEnd = m_put;
}

OstMemoryStream::~OstMemoryStream() = default;

void OstMemoryStream::reserveRoom(unsigned length)
{
    if (static_cast<std::size_t>(m_putEnd - m_put) >= length) {
        return;
    }
    const std::size_t size = getSize();
    const std::size_t read = readPosition();
    const std::size_t capacity = std::max<std::size_t>({2 * m_bytes.size(), size + length, 64});
    m_bytes.resize(capacity);
    m_put = m_bytes.data() + size;
    m_putEnd = m_bytes.data() + capacity;
    m_get = m_bytes.data() + read;
    m_getEnd = m_put;
}

void OstMemoryStream::failAtEnd()
{
    m_readCounter += remaining();
    m_get = m_put;
    failHere();
}

void OstMemoryStream::failHere() const
{
    throw OstStreamReadException(static_cast<int>(readPosition()));
}

const unsigned char* OstMemoryStream::take(unsigned width)
{
    if (remaining() < width) {
        failAtEnd();
    }
    const unsigned char* bytes = m_get;
    m_get += width;
    m_readCounter += width;
    return bytes;
}

void OstMemoryStream::read(void* data, unsigned length)
{
    if (length == 0) {
        return;
    }
    const unsigned count = std::min(remaining(), length);
    if (count > 0) {
        std::memcpy(data, m_get, count);
    }
    m_get += count;
    m_readCounter += count;
    if (count < length) {
        failHere();
    }
}

void OstMemoryStream::write(const void* data, unsigned length)
{
    reserveRoom(length);
    if (length > 0) {
        std::memcpy(m_put, data, length);
    }
    m_put += length;
    m_getEnd = m_put;
    m_writeCounter += length;
}

void OstMemoryStream::discard(unsigned count)
{
    take(count);
}

std::uint64_t OstMemoryStream::available() const
{
    return static_cast<std::uint64_t>(m_put - m_get);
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
    return *m_get++;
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
    m_put = m_bytes.data();
    m_get = m_put;
    m_getEnd = m_put;
}

void OstMemoryStream::serialize(OstStream& target) const
{
    target.write(m_bytes.data(), getSize());
}

void OstMemoryStream::deserialize(OstStream& source, unsigned size)
{
    source.checkAvailable(size);
    std::vector<unsigned char> bytes;
    bytes.reserve(size);
    for (unsigned i = 0; i < size; ++i) {
        bytes.push_back(source.readOstUByte());
    }
    m_bytes.swap(bytes);
    m_put = m_bytes.data() + m_bytes.size();
    m_putEnd = m_put;
    m_get = m_bytes.data();
    m_getEnd = m_put;
}

} // namespace Sarn
