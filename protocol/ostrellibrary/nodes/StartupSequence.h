#pragma once

#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/nodes/DiscoverySearch.h"
#include "ostrellibrary/transport/Timer.h"
#include "ostrellibrary/transport/TimerEventSink.h"

namespace ostrellibrary {

// The burst of searches after the library starts: one search at each of the first four expiries
// of a periodic timer (2, 4, 6 and 8 s after run with the default settings); the fifth expiry ends
// the burst, and a later run sends the four searches again.
class StartupSequence final : public TimerEventSink
{
public:
    static constexpr int Searches = 4;

    StartupSequence(boost::asio::io_context& io, UdpSocket& socket, const OstrelAddress& hostAddress,
                    const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber,
                    const Settings& settings = Settings());
    ~StartupSequence();
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    // Starts the burst; nothing while it runs.
    void run();
    // Ends the burst and resets its count.
    void stop();
    void onTimeout(const Timer& timer) override;
    // One search.
    void sendDiscoInfo();

    bool isRunning() const { return _running; }

private:
    DiscoverySearch _search;
    Timer _timer;
    std::uint32_t _periodMs;
    bool _running = false;
    int _burstCount = 0;
};

} // namespace ostrellibrary
