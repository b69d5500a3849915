#pragma once

#include "ostrellibrary/consumer/ConsumerImpl.h"
#include "ostrellibrary/transport/TimerEventSink.h"

#include <memory>

namespace ostrellibrary {

class Timer;

// The application's consumer: a ConsumerImpl that can also announce the library for a while
// after the start, with six discovery queries to every node on the local subnet, one every
// announce period (2 s by default) from one period after StartDiscoAnnounce. The announce runs on
// the I/O thread; starting and stopping it is safe from any thread.
class AppConsumer : public ConsumerImpl, public TimerEventSink
{
public:
    static constexpr int AnnounceQueries = 6;

    AppConsumer(MessageHandler& handler, Nodes& nodes, const OstrelAddress& hostAddress,
                const DispatchUtil& dispatch);
    ~AppConsumer() override;

    // Starts a new announce; an earlier one ends.
    void StartDiscoAnnounce();
    void StopDiscoAnnounce();
    void onTimeout(const Timer& timer) override;

    // As setSVValues.
    void setSVValuesFromSVIDInfo(const OstrelAddress& a, const OstrelAddress& d, const SVValueList& values);
    // As consumeSVValues.
    void receiveSVValues(const OstrelAddress& a, const std::vector<unsigned short>& svIds);
    // As getNodeAddresses and getNetworkInfo: the application's names for them, not overrides.
    // NOLINTBEGIN(bugprone-virtual-near-miss)
    std::vector<unsigned short> GetNodeAddresses();
    NetworkInfo GetNetworkInfo(const OstrelAddress& a);
    // NOLINTEND(bugprone-virtual-near-miss)

private:
    void startAnnounce();
    void stopAnnounce();

    std::unique_ptr<Timer> _announceTimer;
    int _announceCount = 0;
};

} // namespace ostrellibrary
