#include "ostrel3/services/UserContext.h"

namespace Ostrel3 {

std::vector<ConnectionContext*> UserContext::GetConnectionContext() const
{
    std::vector<ConnectionContext*> contexts;
    for (const auto& entry : m_contexts) {
        contexts.push_back(entry.second);
    }
    return contexts;
}

ConnectionContext* UserContext::GetConnectionContext(ConnectionHandle connection) const
{
    const auto found = m_contexts.find(connection);
    return found == m_contexts.end() ? nullptr : found->second;
}

} // namespace Ostrel3
