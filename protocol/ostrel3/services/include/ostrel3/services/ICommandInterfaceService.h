#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <string>
#include <vector>

namespace Ostrel3 {

// Sends the alias requests to a peer.
class ICommandInterfaceService
{
public:
    virtual ~ICommandInterfaceService() = default;

    // Sent only with interface name, version and alias name; default arguments optional.
    virtual void SendAddAlias(ConnectionHandle connection, const char* interfaceName,
                              const char* interfaceVersion, const char* aliasName,
                              const char* defaultArgs) = 0;
    virtual void SendRemoveAlias(ConnectionHandle connection, const char* aliasName) = 0;
    // Sent only with an alias name (an empty one sends "Call").
    virtual void SendExecuteAlias(ConnectionHandle connection, const char* aliasName,
                                  const std::vector<std::string>& arguments) = 0;
    virtual void SendListAliases(ConnectionHandle connection) = 0;
    virtual void SendListInterfaces(ConnectionHandle connection) = 0;
};

} // namespace Ostrel3
