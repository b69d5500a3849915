#pragma once

#include "ostrellibrary/nodes/NodeSessionState.h"

namespace ostrellibrary {

// The session runs: every message sent is stamped with the reliable and session-number flags and
// the peer's session number. A further Hello only replaces the peer's number.
class NodeSessionStateStarted final : public NodeSessionState
{
public:
    static NodeSessionStateStarted* instance();

    // A new connection: the Hello exchange starts again.
    void onStart(NodeSessionStateDelegate* delegate) override;
    void onStop(NodeSessionStateDelegate* delegate) override;
    void onTimeout(NodeSessionStateDelegate* delegate) override;
    void onHello(NodeSessionStateDelegate* delegate, const ByteVector& hello) override;
    void onGoodbye(NodeSessionStateDelegate* delegate) override;
    void onSend(NodeSessionStateDelegate* delegate, OstrelMessage& message) override;
    const STRING& getName() const override;

protected:
    bool isStarted() const override { return true; }

private:
    NodeSessionStateStarted() = default;
};

} // namespace ostrellibrary
