#pragma once

#include "ostrel3/services/ConnectionContext.h"

#include <boost/uuid/uuid.hpp>

#include <map>
#include <vector>

namespace Ostrel3 {

// The connections of one peer, known by the peer's UUID. Holds pointers to contexts its
// owner keeps; no lock of its own (the owner's context lock guards it).
class UserContext
{
public:
    UserContext() = default;
    explicit UserContext(const boost::uuids::uuid& uuid)
        : m_uuid(uuid)
    {}

    const boost::uuids::uuid& GetUUID() const { return m_uuid; }
    void SetUUID(const boost::uuids::uuid& uuid) { m_uuid = uuid; }
    // All its contexts, in handle order.
    std::vector<ConnectionContext*> GetConnectionContext() const;
    ConnectionContext* GetConnectionContext(ConnectionHandle connection) const;
    // Stores the context under its own handle, replacing an earlier one.
    void AddConnectionContext(ConnectionContext& context) { m_contexts[context.connection] = &context; }
    std::size_t RemoveConnectionContext(ConnectionHandle connection) { return m_contexts.erase(connection); }
    bool IsEmpty() const { return m_contexts.empty(); }

private:
    boost::uuids::uuid m_uuid{};
    std::map<ConnectionHandle, ConnectionContext*> m_contexts;
};

} // namespace Ostrel3
