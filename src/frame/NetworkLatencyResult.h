#pragma once

#include <QPointer>

#include <cstdint>

namespace Nestra {

class SpeakerModel;

// One loudspeaker's round trips: median and maximum in milliseconds, 0 without statistics. The
// loudspeaker reads as null once it has been deleted.
struct NetworkLatencyResult
{
    QPointer<SpeakerModel> speaker;
    std::uint64_t medianMs = 0;
    std::uint64_t maxMs = 0;
};

} // namespace Nestra
