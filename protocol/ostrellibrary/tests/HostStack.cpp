#include "HostStack.h"

#include <boost/asio/ip/address.hpp>

namespace OstrelTest {

using namespace ostrellibrary;

HostStack::HostStack(const Settings& settings, bool autoDiscovery, const std::string& ip,
                     unsigned short hostNode)
    : ipAddress(ip)
    , hostAddress(hostNode)
{
    const unsigned char mac[6] = {0x02, 0x00, 0x00, 0x00, 0x00, static_cast<unsigned char>(hostNode)};
    hostNetworkInfo = NetworkInfo(false, mac, boost::asio::ip::make_address_v4(ip).to_uint(), 0xFF000000, 0);
    udpSocket = std::make_unique<UdpSocket>(io.io(), settings);
    nodes = std::make_unique<Nodes>(io.io(), handler, *udpSocket, hostAddress, hostNetworkInfo,
                                    hostSerialNumber, autoDiscovery, settings);
    consumer = std::make_unique<AppConsumer>(handler, *nodes, hostAddress, io.dispatch());
}

HostStack::~HostStack()
{
    io.call([this] {
        nodes->onStop();
        nodes->clear();
    });
    consumer.reset();
    io.call([this] {
        nodes.reset();
        udpSocket.reset();
    });
}

void HostStack::start()
{
    io.call([this] { nodes->onStart(STRING(ipAddress)); });
}

Node* HostStack::node(unsigned short nodeAddress)
{
    return io.call([this, nodeAddress] { return nodes->getNode(OstrelAddressImpl(nodeAddress)); });
}

} // namespace OstrelTest
