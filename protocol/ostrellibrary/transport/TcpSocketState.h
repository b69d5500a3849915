#pragma once

#include "ostrellibrary/codec/STRING.h"

namespace ostrellibrary {

class TcpSocket;

// A state of a TCP socket. The states are process-wide singletons without data; the socket holds
// its current one and forwards every event to it. An event a state does not handle does nothing,
// except onClose, which every state handles alike: Stopped, the descriptor closed, the sink told.
class TcpSocketState
{
public:
    // The state every socket starts in: Stopped.
    static TcpSocketState* instance();

    virtual void onStart(TcpSocket*) {}
    virtual void onStop(TcpSocket*) {}
    virtual void onConnect(TcpSocket*) {}
    virtual void onRead(TcpSocket*) {}
    virtual void onWrite(TcpSocket*) {}
    virtual void onClose(TcpSocket* socket);
    virtual const STRING& getName() const = 0;

    TcpSocketState(const TcpSocketState&) = delete;
    TcpSocketState& operator=(const TcpSocketState&) = delete;

protected:
    TcpSocketState() = default;
    virtual ~TcpSocketState() = default;

    static void changeState(TcpSocket* socket, TcpSocketState* state, bool trace);
    // Stopped without trace, then the descriptor closed.
    static void stop(TcpSocket* socket);
    // A failure of the connection: the socket stops, and the change is traced.
    static void fail(TcpSocket* socket);
};

} // namespace ostrellibrary
