#pragma once

#include <chrono>
#include <cstddef>

namespace Ostrel3 {

// What a TCP connection may hold of the server for a peer that stalls or does not read.
struct ConnectionLimits
{
    // Received bytes that no framing has taken yet (an unfinished line) and to which no new
    // byte was added for this long close the connection; zero or less: never.
    std::chrono::milliseconds unfinishedInputTimeout{60000};
    // A peer for which more than this many bytes wait to be sent is dropped. A single send
    // is queued whatever its size when nothing else waits.
    std::size_t maxQueuedSendBytes = std::size_t(32) << 20;
};

} // namespace Ostrel3
