#pragma once

#include "NetworkLatencyResult.h"

#include <vector>

namespace Nestra {

// Receives the latency tester's periodic results, one per loudspeaker under test, on the
// GUI thread.
class INetworkLatencyResultSink
{
public:
    virtual ~INetworkLatencyResultSink() = default;
    virtual void ReportDeviceLatency(std::vector<NetworkLatencyResult>& results) = 0;
};

} // namespace Nestra
