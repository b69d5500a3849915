#pragma once

#include <memory>

namespace Ostrel3 {

class TcpSocket;

// Receives the connections a TcpServer accepts; it takes ownership of each.
class TcpServerEventSink
{
public:
    virtual ~TcpServerEventSink() = default;

    virtual void SocketAccepted(std::shared_ptr<TcpSocket> socket) = 0;
};

} // namespace Ostrel3
