// Discovery and the connections devices open, with scripted devices on loopback.

#include "HostStack.h"
#include "ScriptedPeer.h"
#include "TestSupport.h"

#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/values/MultiSVSet.h"

#include <boost/asio/ip/udp.hpp>

namespace {

using namespace ostrellibrary;
using namespace OstrelTest;
namespace asio = boost::asio;

constexpr unsigned short PeerNode = 0x0022;

// Counts the DiscoInfo searches of a node that reach the port's broadcast address.
class SearchListener
{
public:
    explicit SearchListener(unsigned short port)
        : _socket(_io)
    {
        _socket.open(asio::ip::udp::v4());
        _socket.set_option(asio::socket_base::reuse_address(true));
        _socket.bind({asio::ip::address_v4::any(), port});
        _socket.non_blocking(true);
    }

    // The searches from node that arrived so far.
    int searchesFrom(unsigned short node)
    {
        std::array<unsigned char, 2048> buffer{};
        boost::system::error_code error;
        for (;;) {
            const std::size_t n = _socket.receive(asio::buffer(buffer), 0, error);
            if (error) {
                break;
            }
            const DiscoInfo search(ByteVector(buffer.begin(), buffer.begin() + n));
            if (search.getNodeAddress() == node && !search.getHeader().isInformationMessage() &&
                search.getDestinationAddress().getNode() == OstrelAddress::BroadcastNode) {
                ++_count;
            }
        }
        return _count;
    }

private:
    asio::io_context _io;
    asio::ip::udp::socket _socket;
    int _count = 0;
};

TEST(Discovery, SearchesAtTheStartThenInABurstThatEndsByItself)
{
    for (const bool autoDiscovery : {true, false}) {
        SCOPED_TRACE(autoDiscovery ? "with auto-discovery" : "without auto-discovery");
        const unsigned short port = freePort();
        SearchListener listener(port);
        HostStack host(loopbackSettings(port), autoDiscovery);
        host.start();
        // Two broadcasts per search (all hosts, then the subnet): one search at the start with
        // auto-discovery, then four 100 ms apart; the fifth expiry ends the burst.
        const int expected = autoDiscovery ? 10 : 8;
        EXPECT_TRUE(waitUntil([&] { return listener.searchesFrom(HostStack::HostNode) >= expected; }));
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(listener.searchesFrom(HostStack::HostNode), expected);
    }
}

TEST(Discovery, DiscoInfoFromADeviceMakesANodeAndConnectsOnlyToAnswersToTheHost)
{
    struct Case
    {
        const char* name;
        bool autoDiscovery;
        bool answer;
        unsigned short destination;
        bool nodeMade;
        bool connects;
        bool answered;
    };
    const Case cases[] = {
        {"answer to the host", true, true, HostStack::HostNode, true, true, false},
        {"answer to the host, no auto-discovery", false, true, HostStack::HostNode, true, true, false},
        {"answer to another node", true, true, 0x0044, true, false, false},
        {"answer to another node, no auto-discovery", false, true, 0x0044, false, false, false},
        {"search of every node", true, false, OstrelAddress::BroadcastNode, true, false, true},
        {"search of every node, no auto-discovery", false, false, OstrelAddress::BroadcastNode, false, false,
         true},
        {"search of another node", true, false, 0x0044, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned short port = freePort();
        ScriptedPeer peer("127.0.0.2", port, PeerNode);
        HostStack host(loopbackSettings(port), c.autoDiscovery);
        host.start();
        peer.sendUdp(peer.discoInfo(c.destination, c.answer, 10000));

        if (c.answered) {
            const auto answer = peer.nextDatagram();
            ASSERT_TRUE(answer);
            const DiscoInfo discoInfo(*answer);
            EXPECT_TRUE(discoInfo.getHeader().isInformationMessage());
            EXPECT_EQ(discoInfo.getNodeAddress(), HostStack::HostNode);
            EXPECT_EQ(discoInfo.getDestinationAddress().getNode(), PeerNode);
        }
        EXPECT_EQ(peer.waitForConnection(1, c.connects ? 5000ms : 300ms), c.connects);
        EXPECT_EQ(host.nodeAddresses(),
                  c.nodeMade ? std::vector<unsigned short>{PeerNode} : std::vector<unsigned short>{});
        EXPECT_FALSE(peer.nextDatagram(c.answered ? 50ms : 0ms));
    }
}

TEST(Discovery, DiscoInfoCarryingTheHostsOwnNodeAddressIsIgnored)
{
    const unsigned short port = freePort();
    ScriptedPeer impostor("127.0.0.2", port, HostStack::HostNode);
    HostStack host(loopbackSettings(port));
    host.start();
    impostor.sendUdp(impostor.discoInfo(OstrelAddress::BroadcastNode, false, 10000));
    EXPECT_FALSE(impostor.nextDatagram(300ms));
    EXPECT_TRUE(host.nodeAddresses().empty());
}

// A device that opens the connection itself.
class AcceptedConnection : public ::testing::Test
{
protected:
    AcceptedConnection()
        : port(freePort())
        , host(loopbackSettings(port))
    {
        host.start();
        hostSessionNumber = host.io.call([this] { return host.nodes->getHostSessionNumber(); });
    }

    unsigned short port;
    HostStack host;
    unsigned short hostSessionNumber = 0;
};

TEST_F(AcceptedConnection, HelloIsAnsweredAndTheDeviceIsIdentifiedByItsDiscoInfo)
{
    ScriptedPeer peer("127.0.0.2", port, PeerNode);
    peer.connectTo("127.0.0.1");
    peer.sendTcp(peer.hello(HostStack::HostNode, 0x0777, false));

    // The node does not know the device's address yet; its Hello carries the host's session number.
    const auto hello = peer.nextTcpMessage();
    ASSERT_TRUE(hello);
    const Hello answer(*hello);
    EXPECT_TRUE(answer.getHeader().isInformationMessage());
    EXPECT_EQ(answer.getDestinationAddress().getNode(), 0);
    EXPECT_EQ(answer.getSessionNumber(), hostSessionNumber);
    const auto discoInfo = peer.nextTcpMessage();
    ASSERT_TRUE(discoInfo);
    EXPECT_EQ(messageIdOf(*discoInfo), MessageIds::DiscoInfo);
    EXPECT_EQ(host.nodeAddresses(), std::vector<unsigned short>{0});

    DiscoInfo announcement(peer.address(), host.hostAddress, peer.serialNumber(), peer.networkInfo(), 10000);
    peer.sendTcp(ScriptedPeer::stamped(announcement, hostSessionNumber));
    ASSERT_TRUE(waitUntil([&] { return host.handler.hasEvent("nodeConnected", PeerNode); }));
    EXPECT_EQ(host.nodeAddresses(), std::vector<unsigned short>{PeerNode});

    host.consumer->setSVValue(host.hostAddress, peer.address(), 1, UByte, 7);
    const auto set = peer.nextTcpMessage(MessageIds::MultiSVSet);
    ASSERT_TRUE(set);
    EXPECT_EQ(MessageHeader(*set).getSessionNumber(), 0x0777);
}

TEST_F(AcceptedConnection, NewConnectionOfAKnownDeviceReplacesTheOldAndStartsAfresh)
{
    ScriptedPeer peer("127.0.0.2", port, PeerNode);
    peer.connectTo("127.0.0.1");
    DiscoInfo announcement(peer.address(), host.hostAddress, peer.serialNumber(), peer.networkInfo(), 10000);
    peer.sendTcp(encoded(announcement));
    peer.sendTcp(peer.hello(HostStack::HostNode, 0x0101, false));
    ASSERT_TRUE(waitUntil([&] { return host.handler.hasEvent("nodeConnected", PeerNode); }));
    ASSERT_TRUE(peer.nextTcpMessage(MessageIds::Hello));

    // The device connects again while its node is in session: the Hello on the new connection is
    // answered as on a first one.
    peer.connectTo("127.0.0.1");
    peer.sendTcp(encoded(announcement));
    peer.sendTcp(peer.hello(HostStack::HostNode, 0x0202, false));
    const auto hello = peer.nextTcpMessage(MessageIds::Hello);
    ASSERT_TRUE(hello);
    EXPECT_TRUE(MessageHeader(*hello).isInformationMessage());
    EXPECT_EQ(Hello(*hello).getSessionNumber(), hostSessionNumber);
    EXPECT_EQ(host.nodeAddresses(), std::vector<unsigned short>{PeerNode});

    host.consumer->setSVValue(host.hostAddress, peer.address(), 1, UByte, 7);
    const auto set = peer.nextTcpMessage(MessageIds::MultiSVSet);
    ASSERT_TRUE(set);
    EXPECT_EQ(MessageHeader(*set).getSessionNumber(), 0x0202);
}

TEST_F(AcceptedConnection, SecondUnidentifiedConnectionFromTheSameNodeAddressIsClosed)
{
    ScriptedPeer first("127.0.0.2", port, 0);
    ScriptedPeer second("127.0.0.3", port, 0);
    first.connectTo("127.0.0.1");
    first.sendTcp(first.hello(HostStack::HostNode, 1, false));
    ASSERT_TRUE(first.nextTcpMessage(MessageIds::Hello));

    second.connectTo("127.0.0.1");
    second.sendTcp(second.hello(HostStack::HostNode, 2, false));
    EXPECT_TRUE(second.waitForTcpClosed());
    EXPECT_FALSE(first.waitForTcpClosed(50ms));
    EXPECT_EQ(host.nodeAddresses(), std::vector<unsigned short>{0});
}

TEST_F(AcceptedConnection, StoppingRemovesEveryUnidentifiedNode)
{
    ScriptedPeer first("127.0.0.2", port, 0x0022);
    ScriptedPeer second("127.0.0.3", port, 0x0033);
    for (ScriptedPeer* peer : {&first, &second}) {
        peer->connectTo("127.0.0.1");
        peer->sendTcp(peer->hello(HostStack::HostNode, 1, false));
        ASSERT_TRUE(peer->nextTcpMessage(MessageIds::Hello));
    }
    ASSERT_EQ(host.nodeAddresses(), (std::vector<unsigned short>{0, 0}));

    host.io.call([&] { host.nodes->onStop(); });
    EXPECT_TRUE(host.nodeAddresses().empty());
    EXPECT_TRUE(first.waitForTcpClosed());
    EXPECT_TRUE(second.waitForTcpClosed());
}

TEST_F(AcceptedConnection, ConnectionClosedBeforeItsFirstMessageIsReleased)
{
    ScriptedPeer peer("127.0.0.2", port, PeerNode);
    peer.connectTo("127.0.0.1");
    ASSERT_TRUE(waitUntil(
        [&] { return host.io.call([&] { return host.nodes->getPendingConnectionCount(); }) == 1; }));
    peer.closeTcp();
    EXPECT_TRUE(waitUntil(
        [&] { return host.io.call([&] { return host.nodes->getPendingConnectionCount(); }) == 0; }));
    EXPECT_TRUE(host.nodeAddresses().empty());
}

} // namespace
