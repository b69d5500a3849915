#include "ostrel3/runtime/ConnectionContextTable.h"

namespace Ostrel3 {

const ConnectionContext& ConnectionContextTable::Get(ConnectionHandle connection) const
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    return found == m_contexts.end() ? ConnectionContext::Empty : found->second;
}

std::vector<ConnectionContext> ConnectionContextTable::Copies() const
{
    Lock lock(m_mutex);
    std::vector<ConnectionContext> contexts;
    for (const auto& entry : m_contexts) {
        contexts.push_back(entry.second);
    }
    return contexts;
}

bool ConnectionContextTable::SetAckRequired(ConnectionHandle connection, bool required)
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    if (found == m_contexts.end()) {
        return false;
    }
    found->second.isAckRequired = required;
    return true;
}

bool ConnectionContextTable::GetAckRequired(ConnectionHandle connection) const
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    return found != m_contexts.end() && found->second.isAckRequired;
}

bool ConnectionContextTable::SetCurrentFolder(ConnectionHandle connection, Folder* folder)
{
    Lock lock(m_mutex);
    const auto found = m_contexts.find(connection);
    if (found == m_contexts.end()) {
        return false;
    }
    found->second.currentFolder = folder;
    return true;
}

void ConnectionContextTable::HeardAll()
{
    Lock lock(m_mutex);
    for (auto& entry : m_contexts) {
        entry.second.Heard();
    }
}

} // namespace Ostrel3
