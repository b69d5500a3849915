#include "ostrellibrary/nodes/StartupSequence.h"

namespace ostrellibrary {

StartupSequence::StartupSequence(boost::asio::io_context& io, UdpSocket& socket,
                                 const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo,
                                 const BLOCK& hostSerialNumber, const Settings& settings)
    : _search(io, socket, hostAddress, hostNetworkInfo, hostSerialNumber, settings.searchPauseMs)
    , _timer(io)
    , _periodMs(settings.startupSearchPeriodMs)
{
    _timer.subscribe(this);
}

StartupSequence::~StartupSequence()
{
    _timer.unsubscribe(this);
}

void StartupSequence::run()
{
    if (_running) {
        return;
    }
    _running = true;
    if (!_timer.isActive()) {
        _timer.start(_periodMs);
    }
}

void StartupSequence::stop()
{
    if (!_running) {
        return;
    }
    _running = false;
    _burstCount = 0;
    _timer.stop();
    _search.cancel();
}

void StartupSequence::onTimeout(const Timer&)
{
    if (_burstCount < Searches) {
        ++_burstCount;
        sendDiscoInfo();
    } else {
        stop();
    }
}

void StartupSequence::sendDiscoInfo()
{
    _search.run();
}

} // namespace ostrellibrary
