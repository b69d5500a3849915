#pragma once

#include "ostrellibrary/transport/TcpSocketState.h"

namespace ostrellibrary {

// A connection is being made (outgoing) or has just been accepted.
class TcpSocketStateWaitForConnect final : public TcpSocketState
{
public:
    static TcpSocketStateWaitForConnect* instance();

    void onConnect(TcpSocket* socket) override;
    void onStop(TcpSocket* socket) override;
    const STRING& getName() const override;

private:
    TcpSocketStateWaitForConnect() = default;
};

} // namespace ostrellibrary
