#pragma once

#include <cstdint>

namespace Nestra {

class SpeakerModel;

// One loudspeaker's round trips: median and maximum in milliseconds, 0 without statistics.
struct NetworkLatencyResult
{
    SpeakerModel* speaker = nullptr;
    std::uint64_t medianMs = 0;
    std::uint64_t maxMs = 0;
};

} // namespace Nestra
