#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <cstdint>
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
// send it back. Counted per connection: the n-th answer is the one to the n-th Sync. GUI thread
// only.
class SyncFence
{
public:
    // A Sync was sent on the connection.
    void Asked(ConnectionHandle connection);
    // A value, by console path, was sent on the connection.
    void Sent(ConnectionHandle connection, const std::string& consolePath);
    // The answer to a Sync arrived on the connection: the console paths whose values in it are
    // older than one sent since that Sync.
    std::set<std::string> Answered(ConnectionHandle connection);
    // The connection is gone (its handle may be taken again by another).
    void Forget(ConnectionHandle connection);

private:
    struct Connection
    {
        std::uint64_t asked = 0;
        std::uint64_t answered = 0;
        // A console path sent while Syncs were unanswered, with the number of Syncs asked then:
        // the answers up to that number are older than it.
        std::unordered_map<std::string, std::uint64_t> sent;
    };

    std::unordered_map<ConnectionHandle, Connection> m_connections;
};

} // namespace Ostrel3
