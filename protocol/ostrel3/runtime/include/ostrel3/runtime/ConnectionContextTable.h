#pragma once

#include "ostrel3/services/ConnectionContext.h"

#include <map>
#include <mutex>
#include <vector>

namespace Ostrel3 {

class Folder;

// A runtime's contexts by connection handle, in handle order, with the recursive lock that
// guards them (and whatever else the runtime keeps beside them). The lookups take the lock
// themselves; Contexts is for callers that hold it.
class ConnectionContextTable
{
public:
    using Lock = std::lock_guard<std::recursive_mutex>;

    std::recursive_mutex& Mutex() const { return m_mutex; }
    std::map<ConnectionHandle, ConnectionContext>& Contexts() { return m_contexts; }
    const std::map<ConnectionHandle, ConnectionContext>& Contexts() const { return m_contexts; }

    // The context of the handle, or ConnectionContext::Empty.
    const ConnectionContext& Get(ConnectionHandle connection) const;
    std::vector<ConnectionContext> Copies() const;
    // False for a handle without context.
    bool SetAckRequired(ConnectionHandle connection, bool required);
    bool GetAckRequired(ConnectionHandle connection) const;
    bool SetCurrentFolder(ConnectionHandle connection, Folder* folder);
    // Every context counts as heard now.
    void HeardAll();

private:
    mutable std::recursive_mutex m_mutex;
    std::map<ConnectionHandle, ConnectionContext> m_contexts;
};

} // namespace Ostrel3
