#include "Bridge/SyncFence.h"

namespace Ostrel3 {

void SyncFence::Asked(ConnectionHandle connection)
{
    ++m_connections[connection].asked;
}

void SyncFence::Sent(ConnectionHandle connection, const std::string& consolePath)
{
    const auto entry = m_connections.find(connection);
    // With every Sync answered, no answer still on its way is older than the value.
    if (entry != m_connections.end() && entry->second.answered < entry->second.asked) {
        entry->second.sent[consolePath] = entry->second.asked;
    }
}

std::set<std::string> SyncFence::Answered(ConnectionHandle connection)
{
    std::set<std::string> older;
    const auto entry = m_connections.find(connection);
    if (entry == m_connections.end()) {
        return older;
    }
    Connection& counts = entry->second;
    // An answer nobody asked for (none is unanswered) is taken as the newest.
    if (counts.answered < counts.asked) {
        ++counts.answered;
    }
    for (auto sent = counts.sent.begin(); sent != counts.sent.end();) {
        if (counts.answered <= sent->second) {
            older.insert(sent->first);
        }
        if (counts.answered >= sent->second) {
            sent = counts.sent.erase(sent);
        } else {
            ++sent;
        }
    }
    return older;
}

void SyncFence::Forget(ConnectionHandle connection)
{
    m_connections.erase(connection);
}

} // namespace Ostrel3
