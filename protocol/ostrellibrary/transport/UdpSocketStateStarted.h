#pragma once

#include "ostrellibrary/transport/UdpSocketState.h"

namespace ostrellibrary {

// Bound and receiving. A send that fails closes and reopens the socket; the message stays queued.
class UdpSocketStateStarted final : public UdpSocketState
{
public:
    static UdpSocketStateStarted* instance();

    void onStop(UdpSocket* socket) override;
    void onRead(UdpSocket* socket) override;
    void onWrite(UdpSocket* socket) override;
    void onWriteTo(UdpSocket* socket, std::uint32_t address) override;
    const STRING& getName() const override;

private:
    UdpSocketStateStarted() = default;
};

} // namespace ostrellibrary
