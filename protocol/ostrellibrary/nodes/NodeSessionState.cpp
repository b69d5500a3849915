#include "ostrellibrary/nodes/NodeSessionState.h"

#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/OstrelMessage.h"
#include "ostrellibrary/nodes/NodeSessionStateClosed.h"
#include "ostrellibrary/nodes/NodeSessionStateDelegate.h"
#include "ostrellibrary/nodes/NodeSessionStateStarted.h"
#include "ostrellibrary/nodes/NodeSessionStateWaitForHello.h"

namespace ostrellibrary {

NodeSessionState* NodeSessionState::instance()
{
    return NodeSessionStateClosed::instance();
}

void NodeSessionState::onGoodbye(NodeSessionStateDelegate* delegate)
{
    delegate->goodbyeReceived();
}

void NodeSessionState::onDataMessage(NodeSessionStateDelegate* delegate, const ByteVector& message)
{
    const MessageHeader header(message);
    if (!header.hasSessionNumber()) {
        delegate->dataMessageReceived(message);
        return;
    }
    if (!isStarted()) {
        delegate->sendErrorMessage();
        return;
    }
    if (delegate->matchesHostSessionNumber(header.getSessionNumber())) {
        delegate->dataMessageReceived(message);
        return;
    }
    delegate->sendErrorMessage();
    delegate->sendGoodbye();
}

void NodeSessionState::onSend(NodeSessionStateDelegate* delegate, OstrelMessage& message)
{
    delegate->onSend(message);
}

void NodeSessionState::beginHelloExchange(NodeSessionStateDelegate* delegate)
{
    changeState(delegate, NodeSessionStateWaitForHello::instance(), false);
    delegate->sendDiscoInfo(true);
    delegate->sendHello(false);
}

void NodeSessionState::acceptHello(NodeSessionStateDelegate* delegate, const ByteVector& hello)
{
    delegate->replaceSession(hello);
    changeState(delegate, NodeSessionStateStarted::instance(), false);
}

void NodeSessionState::changeState(NodeSessionStateDelegate* delegate, NodeSessionState* state, bool trace)
{
    delegate->setState(state, trace);
}

} // namespace ostrellibrary
