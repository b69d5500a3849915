#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

// Asks a peer for the devices it discovered.
class IListDiscoveredService
{
public:
    virtual ~IListDiscoveredService() = default;

    virtual void SendListDiscovered(ConnectionHandle connection) = 0;
};

} // namespace Ostrel3
