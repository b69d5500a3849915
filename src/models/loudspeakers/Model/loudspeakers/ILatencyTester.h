#pragma once

namespace Nestra {

class SpeakerModel;

// What a diagnostics run asks of a latency tester: measure loudspeakers (several at once when
// asked one after the other) and stop measuring them all.
class ILatencyTester
{
public:
    virtual ~ILatencyTester() = default;
    virtual void StartReporting(SpeakerModel* speaker) = 0;
    virtual void StopReporting() = 0;
};

} // namespace Nestra
