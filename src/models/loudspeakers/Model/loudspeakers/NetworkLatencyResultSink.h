#pragma once

#include "INetworkLatencyResultSink.h"

namespace Nestra {

// Writes each measured loudspeaker's median and maximum round trip into the loudspeaker, where
// the diagnostics run reads them when its period ends. The loudspeakers announce nothing.
class NetworkLatencyResultSink : public INetworkLatencyResultSink
{
public:
    void ReportDeviceLatency(std::vector<NetworkLatencyResult>& results) override;
};

} // namespace Nestra
