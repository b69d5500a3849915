#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <deque>
#include <set>
#include <string>
#include <unordered_map>

namespace Ostrel3 {

// Which values of a loudspeaker's report of all its values (its answer to a Sync) are older than
// one the application sent it after asking. A connection is answered in order: a value sent
// while a Sync is unanswered reaches the loudspeaker after that Sync, so the Sync's answer still
// carries the value it replaced, and the loudspeaker's answer to the value sent comes after it.
// Written, such a report would undo for a moment, on the screens and in the venue document, what
// the system had just sent (a prompt's answer, a fader), and whatever was sent meanwhile would
// send it back.
//
// Kept per connection as the Syncs still unanswered, oldest first, each with the values sent
// since it was asked. An answer is the oldest one's; a Sync given up (Lost) is answered by the
// next answer at the latest: that answer is its own, late, or the next Sync's (the loudspeaker
// answers in order, so a late one comes before any later one's), and is taken as older than
// everything sent since the Sync given up. So one answer that never comes leaves the later
// answers to their own Syncs. GUI thread only.
class SyncFence
{
public:
    // A Sync was sent on the connection.
    void Asked(ConnectionHandle connection);
    // A value, by console path, was sent on the connection.
    void Sent(ConnectionHandle connection, const std::string& consolePath);
    // The oldest Sync not yet given up on the connection gets no answer in time: it is given up.
    void Lost(ConnectionHandle connection);
    // The answer to a Sync arrived on the connection: the console paths whose values in it are
    // older than one sent since that Sync.
    std::set<std::string> Answered(ConnectionHandle connection);
    // The connection is gone (its handle may be taken again by another).
    void Forget(ConnectionHandle connection);

private:
    struct Request
    {
        bool lost = false;
        // The console paths sent since the Sync was asked.
        std::set<std::string> sentSince;
    };

    std::unordered_map<ConnectionHandle, std::deque<Request>> m_connections;
};

} // namespace Ostrel3
