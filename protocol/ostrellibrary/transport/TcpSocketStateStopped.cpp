#include "ostrellibrary/transport/TcpSocketStateStopped.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/TcpSocketStateWaitForConnect.h"

namespace ostrellibrary {

TcpSocketStateStopped* TcpSocketStateStopped::instance()
{
    static TcpSocketStateStopped state;
    return &state;
}

void TcpSocketStateStopped::onStart(TcpSocket* socket)
{
    changeState(socket, TcpSocketStateWaitForConnect::instance(), false);
    try {
        socket->initialize();
    } catch (const NetworkException&) {
        socket->communicationError();
    }
}

const STRING& TcpSocketStateStopped::getName() const
{
    static const STRING name("Stopped");
    return name;
}

} // namespace ostrellibrary
