#pragma once

#include <cstddef>
#include <cstdint>

namespace Ostrel3 {

// The largest line, JSON document and announced text block one peer may send. A peer that
// goes beyond one is disconnected (a UDP datagram is dropped) with a log line.
struct FramingLimits
{
    std::size_t maxLineBytes = std::size_t(1) << 20;
    std::size_t maxJSONDocumentBytes = std::size_t(16) << 20;
    std::uint64_t maxTextBlockBytes = std::uint64_t(16) << 20;
};

} // namespace Ostrel3
