#pragma once

#include "sarn/streams/OstStream.h"

#include <vector>

namespace Sarn {

class OstSocket;

// A buffered stream over an OstSocket (not owned; it must outlive the stream). Reads are served
// from a receive buffer refilled by receive() in chunks of its size; writes collect in a send
// buffer that is sent when it is full or on flush(). The stream carries no header; the owner
// calls flush() before dropping it, since the destructor sends nothing.
class OstSocketStream : public OstStream
{
public:
    OstSocketStream(OstSocket& socket, unsigned receiveBufferSize, unsigned sendBufferSize);
    ~OstSocketStream() override;

    // A SocketException from receive, or a receive that delivers nothing (a closed connection),
    // becomes OstStreamReadException.
    void read(void* data, unsigned length) override;
    void write(const void* data, unsigned length) override;
    // A SocketException from send becomes OstStreamWriteException; the bytes stay in the send
    // buffer and are offered again by the next flush.
    void flush() override;

private:
    OstSocket& m_socket;
    std::vector<unsigned char> m_receiveBuffer;
    unsigned m_filled = 0;
    unsigned m_readIndex = 0;
    std::vector<unsigned char> m_sendBuffer;
    unsigned m_used = 0;
};

} // namespace Sarn
