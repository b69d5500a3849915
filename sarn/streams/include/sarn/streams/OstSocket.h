#pragma once

namespace Sarn {

// The connection behind an OstSocketStream. The framework defines it; its users implement it
// over the transport of their choice. Both operations report a broken connection by throwing
// SocketException.
class OstSocket
{
public:
    virtual ~OstSocket() = default;

    // Blocks until at least one byte is in buffer; returns the count (at most size).
    virtual unsigned receive(void* buffer, unsigned size) = 0;
    // Transmits size bytes.
    virtual void send(void* buffer, unsigned size) = 0;
};

} // namespace Sarn
