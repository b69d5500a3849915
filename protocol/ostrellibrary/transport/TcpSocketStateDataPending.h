#pragma once

#include "ostrellibrary/transport/TcpSocketStateStarted.h"

namespace ostrellibrary {

// Connected, with part of a message received and the rest awaited. It handles every event as
// Started does.
class TcpSocketStateDataPending final : public TcpSocketStateStarted
{
public:
    static TcpSocketStateDataPending* instance();

    const STRING& getName() const override;

private:
    TcpSocketStateDataPending() = default;
};

} // namespace ostrellibrary
