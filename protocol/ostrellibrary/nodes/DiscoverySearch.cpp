#include "ostrellibrary/nodes/DiscoverySearch.h"

#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/nodes/NodeMessages.h"
#include "ostrellibrary/transport/UdpSocket.h"

#include <chrono>

namespace ostrellibrary {

DiscoverySearch::DiscoverySearch(boost::asio::io_context& io, UdpSocket& socket,
                                 const OstrelAddress& hostAddress, const NetworkInfo& hostNetworkInfo,
                                 const BLOCK& hostSerialNumber, std::uint32_t pauseMs)
    : _socket(socket)
    , _hostAddress(hostAddress)
    , _hostNetworkInfo(hostNetworkInfo)
    , _hostSerialNumber(hostSerialNumber)
    , _pauseMs(pauseMs)
    , _pause(io)
{}

bool DiscoverySearch::run()
{
    if (_running) {
        return false;
    }
    _message.clear();
    const DiscoInfo search(_hostAddress, OstrelAddressImpl(OstrelAddress::BroadcastNode), _hostSerialNumber,
                           _hostNetworkInfo, DiscoInfo::OwnKeepAlivePeriod);
    if (!NodeMessages::encode(search, _message)) {
        return false;
    }
    _subnetBroadcast = NodeMessages::subnetBroadcastAddress(_hostNetworkInfo);
    _running = true;
    const unsigned current = ++_search;
    _socket.onSend(_message);
    _pause.expires_after(std::chrono::milliseconds(_pauseMs));
    _pause.async_wait(_lifeline.guard(
        [this, current](const boost::system::error_code& error) { onPause(error, current); }));
    return true;
}

void DiscoverySearch::cancel()
{
    ++_search;
    _pause.cancel();
    _running = false;
}

void DiscoverySearch::onPause(const boost::system::error_code& error, unsigned search)
{
    if (error || search != _search) {
        return;
    }
    _running = false;
    _socket.onSendTo(_message, _subnetBroadcast);
}

} // namespace ostrellibrary
