#pragma once

#include "ostrel3/services/ConnectionContext.h"

#include <vector>

namespace Ostrel3 {

// Answers the services' questions about connections. Each implementation guards its table
// with its own lock; a returned reference is valid until the connection's close is handled.
class IConnectionContextProvider
{
public:
    virtual ~IConnectionContextProvider() = default;

    // The context of the handle, or ConnectionContext::Empty.
    virtual const ConnectionContext& GetConnectionContext(ConnectionHandle connection) const = 0;
    // A copy of every context, in handle order.
    virtual std::vector<ConnectionContext> GetOstrelRemoteInfo() const = 0;
    // Whether the provider made the folder the connection's current folder.
    virtual bool SetCurrentFolder(ConnectionHandle connection, Folder* folder) = 0;
    // True when the handle has a context.
    virtual bool SetIsAckRequired(ConnectionHandle connection, bool required) = 0;
    // False for a handle without context.
    virtual bool GetIsAckRequired(ConnectionHandle connection) const = 0;
};

} // namespace Ostrel3
