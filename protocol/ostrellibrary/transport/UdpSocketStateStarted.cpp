#include "ostrellibrary/transport/UdpSocketStateStarted.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/transport/UdpSocket.h"
#include "ostrellibrary/transport/UdpSocketStateStopped.h"

namespace ostrellibrary {

UdpSocketStateStarted* UdpSocketStateStarted::instance()
{
    static UdpSocketStateStarted state;
    return &state;
}

void UdpSocketStateStarted::onStop(UdpSocket* socket)
{
    socket->close();
    changeState(socket, UdpSocketStateStopped::instance(), true);
}

void UdpSocketStateStarted::onRead(UdpSocket* socket)
{
    try {
        if (socket->readMessage()) {
            socket->processData();
        }
    } catch (const NetworkException&) {
        socket->communicationError();
    }
}

void UdpSocketStateStarted::onWrite(UdpSocket* socket)
{
    try {
        socket->writeData();
    } catch (const NetworkException&) {
        socket->communicationError();
    }
}

void UdpSocketStateStarted::onWriteTo(UdpSocket* socket, std::uint32_t address)
{
    try {
        socket->writeData(address);
    } catch (const NetworkException&) {
        socket->communicationError();
    }
}

const STRING& UdpSocketStateStarted::getName() const
{
    static const STRING name("Started");
    return name;
}

} // namespace ostrellibrary
