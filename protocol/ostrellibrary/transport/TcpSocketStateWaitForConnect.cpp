#include "ostrellibrary/transport/TcpSocketStateWaitForConnect.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/TcpSocketStateStarted.h"

namespace ostrellibrary {

TcpSocketStateWaitForConnect* TcpSocketStateWaitForConnect::instance()
{
    static TcpSocketStateWaitForConnect state;
    return &state;
}

void TcpSocketStateWaitForConnect::onConnect(TcpSocket* socket)
{
    changeState(socket, TcpSocketStateStarted::instance(), false);
    try {
        socket->receive();
        socket->writeData();
    } catch (const NetworkException&) {
        fail(socket);
    }
}

void TcpSocketStateWaitForConnect::onStop(TcpSocket* socket)
{
    stop(socket);
}

const STRING& TcpSocketStateWaitForConnect::getName() const
{
    static const STRING name("WaitForConnect");
    return name;
}

} // namespace ostrellibrary
