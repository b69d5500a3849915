#include "ostrellibrary/nodes/NodeSessionStateClosed.h"

#include "ostrellibrary/nodes/NodeSessionStateDelegate.h"

namespace ostrellibrary {

NodeSessionStateClosed* NodeSessionStateClosed::instance()
{
    static NodeSessionStateClosed state;
    return &state;
}

void NodeSessionStateClosed::onStart(NodeSessionStateDelegate* delegate)
{
    beginHelloExchange(delegate);
}

void NodeSessionStateClosed::onStop(NodeSessionStateDelegate* delegate)
{
    delegate->sendGoodbye();
}

void NodeSessionStateClosed::onHello(NodeSessionStateDelegate* delegate, const ByteVector& hello)
{
    acceptHello(delegate, hello);
    delegate->sendHello(true);
    delegate->sendDiscoInfo(true);
}

const STRING& NodeSessionStateClosed::getName() const
{
    static const STRING name("Closed");
    return name;
}

} // namespace ostrellibrary
