#pragma once

#include "ostrellibrary/transport/TcpSocketState.h"

namespace ostrellibrary {

// No connection. Starting connects to the stored address.
class TcpSocketStateStopped final : public TcpSocketState
{
public:
    static TcpSocketStateStopped* instance();

    void onStart(TcpSocket* socket) override;
    const STRING& getName() const override;

private:
    TcpSocketStateStopped() = default;
};

} // namespace ostrellibrary
