#pragma once

#include "ostrellibrary/codec/ByteVector.h"

namespace ostrellibrary {

class Socket;

// Hears what a socket receives and how its connection fares. A socket has one sink and does not
// own it.
class SocketEventSink
{
public:
    // One whole received message.
    virtual void messageReceived(const ByteVector& message, Socket* socket) = 0;
    // An outgoing TCP connection is established.
    virtual void socketConnected(Socket*) {}
    // An outgoing TCP connection attempt failed.
    virtual void socketRejected(Socket*) {}
    // A TCP connection has closed.
    virtual void socketClosed(Socket*) {}

protected:
    ~SocketEventSink() = default;
};

} // namespace ostrellibrary
