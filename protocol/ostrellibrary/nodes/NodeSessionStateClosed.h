#pragma once

#include "ostrellibrary/nodes/NodeSessionState.h"

namespace ostrellibrary {

// No session. The connection being made starts the Hello exchange; a Hello from the peer opens
// the session at once and is answered.
class NodeSessionStateClosed final : public NodeSessionState
{
public:
    static NodeSessionStateClosed* instance();

    void onStart(NodeSessionStateDelegate* delegate) override;
    // Says Goodbye all the same.
    void onStop(NodeSessionStateDelegate* delegate) override;
    void onHello(NodeSessionStateDelegate* delegate, const ByteVector& hello) override;
    const STRING& getName() const override;

private:
    NodeSessionStateClosed() = default;
};

} // namespace ostrellibrary
