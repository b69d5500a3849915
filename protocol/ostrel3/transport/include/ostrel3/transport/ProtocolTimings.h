#pragma once

#include <chrono>

namespace Ostrel3 {

// The time base of a protocol stack: the runtime's tick, and the length of the "second" in
// which the keep-alive settings and the discovery broadcast schedule are counted. The
// defaults are the product's; tests shorten them.
struct ProtocolTimings
{
    std::chrono::milliseconds tick{50};
    std::chrono::milliseconds second{1000};
    // The "second" of the keep-alive checks alone, when it differs; zero: second. Tests that
    // hurry the discovery bursts keep the connections' patience of a loaded machine with it.
    std::chrono::milliseconds keepAliveSecond{0};
};

} // namespace Ostrel3
