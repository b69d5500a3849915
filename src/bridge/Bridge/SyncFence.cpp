#include "Bridge/SyncFence.h"

#include <algorithm>

namespace Ostrel3 {

void SyncFence::Asked(ConnectionHandle connection)
{
    m_connections[connection].emplace_back();
}

void SyncFence::Sent(ConnectionHandle connection, const std::string& consolePath)
{
    const auto entry = m_connections.find(connection);
    // With every Sync answered, no answer still on its way is older than the value.
    if (entry == m_connections.end()) {
        return;
    }
    for (Request& request : entry->second) {
        request.sentSince.insert(consolePath);
    }
}

void SyncFence::Lost(ConnectionHandle connection)
{
    const auto entry = m_connections.find(connection);
    if (entry == m_connections.end()) {
        return;
    }
    std::deque<Request>& requests = entry->second;
    const auto open =
        std::find_if(requests.begin(), requests.end(), [](const Request& r) { return !r.lost; });
    if (open != requests.end()) {
        open->lost = true;
    }
}

std::set<std::string> SyncFence::Answered(ConnectionHandle connection)
{
    const auto entry = m_connections.find(connection);
    // An answer nobody asked for (none is unanswered) is taken as the newest.
    if (entry == m_connections.end()) {
        return {};
    }
    std::deque<Request>& requests = entry->second;
    // The oldest unanswered Sync's values are the most that can be older in this answer, whichever
    // Sync it answers.
    std::set<std::string> older = std::move(requests.front().sentSince);
    // Given up and answered now, late or never: either way none of them is waited for any more.
    while (!requests.empty() && requests.front().lost) {
        requests.pop_front();
    }
    if (!requests.empty()) {
        requests.pop_front();
    }
    if (requests.empty()) {
        m_connections.erase(entry);
    }
    return older;
}

void SyncFence::Forget(ConnectionHandle connection)
{
    m_connections.erase(connection);
}

} // namespace Ostrel3
