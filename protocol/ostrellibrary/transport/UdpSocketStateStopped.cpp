#include "ostrellibrary/transport/UdpSocketStateStopped.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/transport/UdpSocket.h"
#include "ostrellibrary/transport/UdpSocketStateStarted.h"

namespace ostrellibrary {

UdpSocketStateStopped* UdpSocketStateStopped::instance()
{
    static UdpSocketStateStopped state;
    return &state;
}

void UdpSocketStateStopped::onStart(UdpSocket* socket)
{
    try {
        if (socket->initialize()) {
            changeState(socket, UdpSocketStateStarted::instance(), false);
        }
    } catch (const NetworkException&) {
        socket->close();
    }
}

const STRING& UdpSocketStateStopped::getName() const
{
    static const STRING name("Stopped");
    return name;
}

} // namespace ostrellibrary
