#pragma once

#include <memory>

namespace ostrellibrary {

class TcpSocket;

// Hears the connections a TCP server accepts.
class TcpServerEventSink
{
public:
    // A connection was accepted into socket, which is in the WaitForConnect state; the sink owns it.
    virtual void socketAccepted(std::unique_ptr<TcpSocket> socket) = 0;

protected:
    ~TcpServerEventSink() = default;
};

} // namespace ostrellibrary
