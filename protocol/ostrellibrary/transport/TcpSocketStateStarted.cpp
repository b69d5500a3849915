#include "ostrellibrary/transport/TcpSocketStateStarted.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/TcpSocketStateDataPending.h"

namespace ostrellibrary {

TcpSocketStateStarted* TcpSocketStateStarted::instance()
{
    static TcpSocketStateStarted state;
    return &state;
}

void TcpSocketStateStarted::onRead(TcpSocket* socket)
{
    try {
        switch (socket->processData()) {
        case TcpSocket::Framing::Delivered:
            changeState(socket, TcpSocketStateStarted::instance(), false);
            break;
        case TcpSocket::Framing::PartPending:
            changeState(socket, TcpSocketStateDataPending::instance(), false);
            break;
        case TcpSocket::Framing::Interrupted:
            break;
        }
    } catch (const NetworkException&) {
        fail(socket);
    }
}

void TcpSocketStateStarted::onWrite(TcpSocket* socket)
{
    try {
        socket->writeData();
    } catch (const NetworkException&) {
        fail(socket);
    }
}

void TcpSocketStateStarted::onStop(TcpSocket* socket)
{
    stop(socket);
}

const STRING& TcpSocketStateStarted::getName() const
{
    static const STRING name("Started");
    return name;
}

} // namespace ostrellibrary
