#pragma once

#include "ostrellibrary/codec/ByteVector.h"

namespace ostrellibrary {

class ConsumerEventSink;

// What the library's user implements to hear from the library. The node table calls it on the I/O
// thread; the consumer passes event subscribers through to it. nodeAdded, nodeConnected and
// socketClosed are only called for a node address other than 0.
class MessageHandler
{
public:
    virtual ~MessageHandler() = default;

    // Event subscribers of the consumer; which events they hear is the handler's choice.
    virtual void subscribe(ConsumerEventSink* sink) = 0;
    virtual void unsubscribe(ConsumerEventSink* sink) = 0;

    // A connection attempt to a known device failed.
    virtual void nodeAdded(unsigned short nodeAddress) = 0;
    // A device's node is connected: its outgoing connection was made, or a device that had opened
    // a connection has been identified by its DiscoInfo.
    virtual void nodeConnected(unsigned short nodeAddress) = 0;
    // A node's connection closed.
    virtual void socketClosed(unsigned short nodeAddress) = 0;
    // A node is being removed from the table and destroyed.
    virtual void nodeRemoved(unsigned short nodeAddress) = 0;
    // One whole data message for the library, received by TCP from a node or by UDP.
    virtual void dataMessageReceived(const ByteVector& message) = 0;
};

} // namespace ostrellibrary
