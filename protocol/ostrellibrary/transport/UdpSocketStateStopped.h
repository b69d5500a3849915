#pragma once

#include "ostrellibrary/transport/UdpSocketState.h"

namespace ostrellibrary {

// Closed. Sends wait in the queue; starting opens and binds the socket.
class UdpSocketStateStopped final : public UdpSocketState
{
public:
    static UdpSocketStateStopped* instance();

    void onStart(UdpSocket* socket) override;
    const STRING& getName() const override;

private:
    UdpSocketStateStopped() = default;
};

} // namespace ostrellibrary
