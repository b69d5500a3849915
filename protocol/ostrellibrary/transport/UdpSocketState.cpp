#include "ostrellibrary/transport/UdpSocketState.h"

#include "ostrellibrary/transport/UdpSocket.h"
#include "ostrellibrary/transport/UdpSocketStateStopped.h"

namespace ostrellibrary {

UdpSocketState* UdpSocketState::instance()
{
    return UdpSocketStateStopped::instance();
}

void UdpSocketState::changeState(UdpSocket* socket, UdpSocketState* state, bool trace)
{
    socket->setSocketState(state, trace);
}

} // namespace ostrellibrary
