#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace Ostrel3 {

class IBuildSendMessage;
class Message;

// This node's event names, who subscribed to which, and the events sent but not yet
// acknowledged (per connection and name, with the data to repeat on acknowledgement).
class EventModel
{
public:
    // A null or known name changes nothing.
    void AddEvent(const char* name);
    // With a name: false for an unregistered name, true otherwise. Without: joins the
    // all-events set.
    bool AddSubscription(ConnectionHandle connection, const char* name);
    // Without a name: every subscription and pending record of the connection.
    bool RemoveSubscription(ConnectionHandle connection, const char* name);
    // Takes the pending record out: (name, data), or two empty texts.
    std::pair<std::string, std::string> GetPendingEvent(ConnectionHandle connection, const std::string& name);
    // Sends the event to each subscriber without a pending record for it (which then gets
    // one); for the others only the pending data changes.
    void SendEventOrSetPendingData(const Message& event, IBuildSendMessage& sender);

private:
    // With the lock held.
    std::set<ConnectionHandle> GetSubscribers(const std::string& name) const;

    std::mutex m_mutex;
    std::map<std::string, std::set<ConnectionHandle>> m_events;
    std::map<ConnectionHandle, std::set<std::string>> m_connectionNames;
    std::map<ConnectionHandle, std::map<std::string, std::string>> m_pending;
    std::set<ConnectionHandle> m_allEvents;
};

} // namespace Ostrel3
