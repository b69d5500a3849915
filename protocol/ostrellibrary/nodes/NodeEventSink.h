#pragma once

#include "ostrellibrary/codec/ByteVector.h"

namespace ostrellibrary {

// Hears what a node receives and how its connection fares (the node table).
class NodeEventSink
{
public:
    // A DiscoInfo arrived over the node's connection.
    virtual void nodeDiscovered(const ByteVector& message) = 0;
    // A data message arrived.
    virtual void dataMessageReceived(const ByteVector& message) = 0;
    // A GetNetworkInfo message arrived.
    virtual void routingMessageReceived(const ByteVector& message) = 0;
    // The connection attempt to an initialized node failed.
    virtual void nodeAdded(unsigned short nodeAddress) = 0;
    // The connection to an initialized node was made.
    virtual void nodeConnected(unsigned short nodeAddress) = 0;
    // The node's connection closed.
    virtual void socketClosed(unsigned short nodeAddress) = 0;

protected:
    ~NodeEventSink() = default;
};

} // namespace ostrellibrary
