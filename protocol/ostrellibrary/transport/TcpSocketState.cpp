#include "ostrellibrary/transport/TcpSocketState.h"

#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/TcpSocketStateStopped.h"

namespace ostrellibrary {

TcpSocketState* TcpSocketState::instance()
{
    return TcpSocketStateStopped::instance();
}

void TcpSocketState::onClose(TcpSocket* socket)
{
    changeState(socket, TcpSocketStateStopped::instance(), false);
    socket->close();
    socket->socketClosed();
}

void TcpSocketState::changeState(TcpSocket* socket, TcpSocketState* state, bool trace)
{
    socket->setSocketState(state, trace);
}

void TcpSocketState::stop(TcpSocket* socket)
{
    changeState(socket, TcpSocketStateStopped::instance(), false);
    socket->close();
}

void TcpSocketState::fail(TcpSocket* socket)
{
    socket->communicationError();
    changeState(socket, TcpSocketStateStopped::instance(), true);
}

} // namespace ostrellibrary
