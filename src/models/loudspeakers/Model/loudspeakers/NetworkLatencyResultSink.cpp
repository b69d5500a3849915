/*
 * Copies each result's median and maximum into its loudspeaker as an int, passing over results
 * that carry no loudspeaker.
 */
#include "Model/loudspeakers/NetworkLatencyResultSink.h"

#include "Model/loudspeakers/SpeakerModel.h"

#include <algorithm>
#include <limits>

namespace Nestra {

namespace {

int milliseconds(std::uint64_t value)
{
    // Capped at the largest int before narrowing, so 3000000000 gives 2147483647 and not a wrapped
    // value.
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

void NetworkLatencyResultSink::ReportDeviceLatency(std::vector<NetworkLatencyResult>& results)
{
    for (const NetworkLatencyResult& result : results) {
        if (result.speaker) {
            result.speaker->setMedianLatencyMS(milliseconds(result.medianMs));
            result.speaker->setMaximumLatencyMS(milliseconds(result.maxMs));
        }
    }
}

} // namespace Nestra
