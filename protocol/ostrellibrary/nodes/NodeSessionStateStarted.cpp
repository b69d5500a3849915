#include "ostrellibrary/nodes/NodeSessionStateStarted.h"

#include "ostrellibrary/messages/OstrelMessage.h"
#include "ostrellibrary/nodes/NodeSessionStateClosed.h"
#include "ostrellibrary/nodes/NodeSessionStateDelegate.h"

namespace ostrellibrary {

NodeSessionStateStarted* NodeSessionStateStarted::instance()
{
    static NodeSessionStateStarted state;
    return &state;
}

void NodeSessionStateStarted::onStart(NodeSessionStateDelegate* delegate)
{
    beginHelloExchange(delegate);
}

void NodeSessionStateStarted::onStop(NodeSessionStateDelegate* delegate)
{
    changeState(delegate, NodeSessionStateClosed::instance(), false);
    delegate->onSessionStop();
    delegate->sendGoodbye();
}

void NodeSessionStateStarted::onTimeout(NodeSessionStateDelegate* delegate)
{
    changeState(delegate, NodeSessionStateClosed::instance(), false);
}

void NodeSessionStateStarted::onHello(NodeSessionStateDelegate* delegate, const ByteVector& hello)
{
    delegate->replaceSession(hello);
    delegate->onSessionStart();
}

void NodeSessionStateStarted::onGoodbye(NodeSessionStateDelegate* delegate)
{
    changeState(delegate, NodeSessionStateClosed::instance(), false);
    delegate->goodbyeReceived();
}

void NodeSessionStateStarted::onSend(NodeSessionStateDelegate* delegate, OstrelMessage& message)
{
    message.stampSession(delegate->getPeerSessionNumber());
    delegate->onSend(message);
}

const STRING& NodeSessionStateStarted::getName() const
{
    static const STRING name("Started");
    return name;
}

} // namespace ostrellibrary
