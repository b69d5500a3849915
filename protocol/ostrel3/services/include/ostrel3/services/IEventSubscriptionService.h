#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

// Registers and raises this node's events, and subscribes to the events of peers.
class IEventSubscriptionService
{
public:
    virtual ~IEventSubscriptionService() = default;

    // Acknowledges a peer's event.
    virtual void ReplyEvent(ConnectionHandle connection, const char* name) = 0;
    virtual void AddEvent(const char* name) = 0;
    virtual void RaiseEvent(const char* name, const char* data) = 0;
    virtual void SendSubscribeEvent(ConnectionHandle connection, const char* name) = 0;
    virtual void SendUnsubscribeEvent(ConnectionHandle connection, const char* name) = 0;
};

} // namespace Ostrel3
