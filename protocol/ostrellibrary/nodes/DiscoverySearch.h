#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddress.h"
#include "ostrellibrary/transport/Lifeline.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstdint>

namespace ostrellibrary {

class UdpSocket;

// One search for every node: a DiscoInfo query to node address 0xFFFF, encoded once and sent to
// the all-hosts broadcast address and, a pause later, to the host's subnet broadcast address
// (taken when the search starts). The pause is a timer: the I/O thread goes on meanwhile.
class DiscoverySearch
{
public:
    DiscoverySearch(boost::asio::io_context& io, UdpSocket& socket, const OstrelAddress& hostAddress,
                    const NetworkInfo& hostNetworkInfo, const BLOCK& hostSerialNumber, std::uint32_t pauseMs);

    // Starts a search; false, and nothing sent, while one is under way.
    bool run();
    // Ends a search under way; its second broadcast is not sent.
    void cancel();
    bool isRunning() const { return _running; }

private:
    void onPause(const boost::system::error_code& error, unsigned search);

    UdpSocket& _socket;
    const OstrelAddress& _hostAddress;
    const NetworkInfo& _hostNetworkInfo;
    const BLOCK& _hostSerialNumber;
    std::uint32_t _pauseMs;
    boost::asio::steady_timer _pause;
    ByteVector _message;
    std::uint32_t _subnetBroadcast = 0;
    bool _running = false;
    unsigned _search = 0;
    Lifeline _lifeline;
};

} // namespace ostrellibrary
