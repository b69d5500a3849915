#pragma once

#include "ostrellibrary/nodes/NodeSessionState.h"

namespace ostrellibrary {

// The library's Hello is out; the peer's Hello (an answer or its own query) starts the session.
class NodeSessionStateWaitForHello final : public NodeSessionState
{
public:
    static NodeSessionStateWaitForHello* instance();

    void onStart(NodeSessionStateDelegate* delegate) override;
    void onStop(NodeSessionStateDelegate* delegate) override;
    void onTimeout(NodeSessionStateDelegate* delegate) override;
    void onHello(NodeSessionStateDelegate* delegate, const ByteVector& hello) override;
    const STRING& getName() const override;

private:
    NodeSessionStateWaitForHello() = default;
};

} // namespace ostrellibrary
