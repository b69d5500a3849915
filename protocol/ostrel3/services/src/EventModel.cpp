#include "ostrel3/services/EventModel.h"

#include "ostrel3/services/IBuildSendMessage.h"
#include "ostrel3/wire/Message.h"

namespace Ostrel3 {

void EventModel::AddEvent(const char* name)
{
    if (!name) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.emplace(name, std::set<ConnectionHandle>());
}

bool EventModel::AddSubscription(ConnectionHandle connection, const char* name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!name) {
        m_allEvents.insert(connection);
        return true;
    }
    const auto event = m_events.find(name);
    if (event == m_events.end()) {
        return false;
    }
    event->second.insert(connection);
    m_connectionNames[connection].insert(name);
    return true;
}

bool EventModel::RemoveSubscription(ConnectionHandle connection, const char* name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!name) {
        m_allEvents.erase(connection);
        m_pending.erase(connection);
        const auto names = m_connectionNames.find(connection);
        if (names != m_connectionNames.end()) {
            for (const std::string& subscribed : names->second) {
                const auto event = m_events.find(subscribed);
                if (event != m_events.end()) {
                    event->second.erase(connection);
                }
            }
            m_connectionNames.erase(names);
        }
        return true;
    }
    const auto names = m_connectionNames.find(connection);
    if (names == m_connectionNames.end()) {
        m_pending.erase(connection);
        return false;
    }
    const auto pending = m_pending.find(connection);
    if (pending != m_pending.end()) {
        pending->second.erase(name);
    }
    const bool wasSubscribed = names->second.erase(name) != 0;
    const auto event = m_events.find(name);
    if (wasSubscribed && event != m_events.end()) {
        event->second.erase(connection);
        return true;
    }
    return false;
}

std::set<ConnectionHandle> EventModel::GetSubscribers(const std::string& name) const
{
    const auto event = m_events.find(name);
    return event == m_events.end() ? std::set<ConnectionHandle>() : event->second;
}

std::pair<std::string, std::string> EventModel::GetPendingEvent(ConnectionHandle connection,
                                                                const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto pending = m_pending.find(connection);
    if (pending == m_pending.end()) {
        return {};
    }
    const auto record = pending->second.find(name);
    if (record == pending->second.end()) {
        return {};
    }
    std::pair<std::string, std::string> event(record->first, record->second);
    pending->second.erase(record);
    return event;
}

void EventModel::SendEventOrSetPendingData(const Message& event, IBuildSendMessage& sender)
{
    const char* name = event.GetParameter("EventName");
    if (!name) {
        return;
    }
    const char* data = event.GetParameter("EventData");
    std::lock_guard<std::mutex> lock(m_mutex);
    for (ConnectionHandle connection : GetSubscribers(name)) {
        auto& records = m_pending[connection];
        const auto record = records.find(name);
        if (record != records.end()) {
            record->second = data ? data : "";
            continue;
        }
        records.emplace(name, data ? data : "");
        sender.BuildAndSendMessage(connection, event, true);
    }
}

} // namespace Ostrel3
