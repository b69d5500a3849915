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
};

} // namespace Ostrel3
