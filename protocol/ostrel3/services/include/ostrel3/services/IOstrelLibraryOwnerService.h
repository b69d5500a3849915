#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <vector>

namespace Ostrel3 {

// What the library owner sends on behalf of the host: Disco queries and Goodbye messages.
class IOstrelLibraryOwnerService
{
public:
    // The Disco items a query asks for.
    enum DISCO_PARAM
    {
        OstrelVersion = 0,
        IP = 1,
        Port = 2,
        Name = 3,
        MAC = 4,
        Classname = 5,
        Node = 6,
        SubnetMask = 7,
        Gateway = 8,
        Dhcp = 9,
        DeviceState = 10,
        Guid = 11
    };

    // Why a node says goodbye.
    enum GOODBYE_REASON
    {
        KeepaliveTimeout = 1,
        Rebooting = 2,
        Busy = 3,
        Shutdown = 4
    };

    virtual ~IOstrelLibraryOwnerService() = default;

    virtual void SendDisco(ConnectionHandle connection, const std::vector<DISCO_PARAM>& items) = 0;
    virtual void SendGoodbye(ConnectionHandle connection, GOODBYE_REASON reason) = 0;
};

} // namespace Ostrel3
