#pragma once

#include "ostrel3/wire/IOstrelSignals.h"

namespace Ostrel3 {

class Socket;
class SocketError;

// Where a socket reports: received bytes and its end. The transport library is the sink of
// every socket.
class SocketSink
{
public:
    virtual ~SocketSink() = default;

    // The bytes pending on the socket; returns how many were used (removed from the front).
    virtual int MessageReceived(Socket* socket, ByteVector& bytes) = 0;
    // The socket ended or broke (at most once per socket); the error may be null.
    virtual void SocketClosed(Socket* socket, const SocketError* error) = 0;
};

} // namespace Ostrel3
