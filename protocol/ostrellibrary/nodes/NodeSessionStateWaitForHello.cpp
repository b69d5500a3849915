#include "ostrellibrary/nodes/NodeSessionStateWaitForHello.h"

#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/nodes/NodeSessionStateClosed.h"
#include "ostrellibrary/nodes/NodeSessionStateDelegate.h"

namespace ostrellibrary {

NodeSessionStateWaitForHello* NodeSessionStateWaitForHello::instance()
{
    static NodeSessionStateWaitForHello state;
    return &state;
}

void NodeSessionStateWaitForHello::onStart(NodeSessionStateDelegate* delegate)
{
    beginHelloExchange(delegate);
}

void NodeSessionStateWaitForHello::onStop(NodeSessionStateDelegate* delegate)
{
    changeState(delegate, NodeSessionStateClosed::instance(), false);
    delegate->sendGoodbye();
}

void NodeSessionStateWaitForHello::onTimeout(NodeSessionStateDelegate* delegate)
{
    changeState(delegate, NodeSessionStateClosed::instance(), false);
}

void NodeSessionStateWaitForHello::onHello(NodeSessionStateDelegate* delegate, const ByteVector& hello)
{
    acceptHello(delegate, hello);
    if (MessageHeader(hello).isInformationMessage()) {
        // The peer answered the library's Hello.
        delegate->onSessionStart();
    } else {
        delegate->sendHello(true);
    }
    delegate->sendDiscoInfo(true);
}

const STRING& NodeSessionStateWaitForHello::getName() const
{
    static const STRING name("WaitForHello");
    return name;
}

} // namespace ostrellibrary
