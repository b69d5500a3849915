#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/STRING.h"

namespace ostrellibrary {

class NodeSessionStateDelegate;
class OstrelMessage;

// A state of the session between the library and one node (Closed, WaitForHello, Started): a
// process-wide singleton without data that acts through the node (its delegate).
//
// Each side has a 16-bit session number. While the session is Started every message sent carries
// the reliable and session-number flags and the peer's number, and every received message that
// carries a session number must carry the host's: one that does not is dropped and answered with
// a Goodbye. Outside a Started session a received message with a session number is dropped.
class NodeSessionState
{
public:
    // The state every node starts in: Closed.
    static NodeSessionState* instance();

    // The node's TCP connection has been established.
    virtual void onStart(NodeSessionStateDelegate*) {}
    // The node is being stopped by its owner.
    virtual void onStop(NodeSessionStateDelegate*) {}
    // The peer has not been heard from within its time-out.
    virtual void onTimeout(NodeSessionStateDelegate*) {}
    virtual void onHello(NodeSessionStateDelegate*, const ByteVector&) {}
    virtual void onGoodbye(NodeSessionStateDelegate* delegate);
    // Any other received message: delivered, unless the session-number check refuses it.
    virtual void onDataMessage(NodeSessionStateDelegate* delegate, const ByteVector& message);
    // A message to send to the node.
    virtual void onSend(NodeSessionStateDelegate* delegate, OstrelMessage& message);
    virtual const STRING& getName() const = 0;

    NodeSessionState(const NodeSessionState&) = delete;
    NodeSessionState& operator=(const NodeSessionState&) = delete;

protected:
    NodeSessionState() = default;
    virtual ~NodeSessionState() = default;

    static void changeState(NodeSessionStateDelegate* delegate, NodeSessionState* state, bool trace);
    // WaitForHello, then a DiscoInfo answer and a Hello query to the peer.
    static void beginHelloExchange(NodeSessionStateDelegate* delegate);
    // Records the session number of the peer's Hello and makes the session Started.
    static void acceptHello(NodeSessionStateDelegate* delegate, const ByteVector& hello);
    // Whether received messages with a session number may be delivered.
    virtual bool isStarted() const { return false; }
};

} // namespace ostrellibrary
