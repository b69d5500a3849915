#include "sarn/streams/OstSocketStream.h"

#include "sarn/streams/OstSocket.h"
#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <cstring>

namespace Sarn {

OstSocketStream::OstSocketStream(OstSocket& socket, unsigned receiveBufferSize, unsigned sendBufferSize)
    : m_socket(socket)
    , m_receiveBuffer(std::max(receiveBufferSize, 1u))
    , m_sendBuffer(std::max(sendBufferSize, 1u))
{}

OstSocketStream::~OstSocketStream() = default;

void OstSocketStream::read(void* data, unsigned length)
{
    auto* out = static_cast<unsigned char*>(data);
    unsigned delivered = 0;
    while (delivered < length) {
        if (m_readIndex >= m_filled) {
            unsigned received = 0;
            try {
                received =
                    m_socket.receive(m_receiveBuffer.data(), static_cast<unsigned>(m_receiveBuffer.size()));
            } catch (const SocketException&) {
                throw OstStreamReadException();
            }
            if (received == 0) {
                throw OstStreamReadException(); // the connection closed
            }
            m_filled = std::min(received, static_cast<unsigned>(m_receiveBuffer.size()));
            m_readIndex = 0;
        }
        const unsigned step = std::min(length - delivered, m_filled - m_readIndex);
        std::memcpy(out + delivered, m_receiveBuffer.data() + m_readIndex, step);
        m_readIndex += step;
        delivered += step;
        m_readCounter += step;
    }
}

void OstSocketStream::write(const void* data, unsigned length)
{
    const auto* in = static_cast<const unsigned char*>(data);
    unsigned copied = 0;
    while (copied < length) {
        const unsigned step = std::min(length - copied, static_cast<unsigned>(m_sendBuffer.size()) - m_used);
        std::memcpy(m_sendBuffer.data() + m_used, in + copied, step);
        m_used += step;
        copied += step;
        m_writeCounter += step;
        if (m_used == m_sendBuffer.size()) {
            flush();
        }
    }
}

void OstSocketStream::flush()
{
    if (m_used == 0) {
        return;
    }
    try {
        m_socket.send(m_sendBuffer.data(), m_used);
    } catch (const SocketException&) {
        throw OstStreamWriteException();
    }
    m_used = 0;
}

} // namespace Sarn
