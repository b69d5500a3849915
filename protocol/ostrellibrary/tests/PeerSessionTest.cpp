// A session with a scripted device on loopback: the host side of the library on 127.0.0.1, the
// device on 127.0.0.2, both on one free port.

#include "HostStack.h"
#include "ScriptedPeer.h"
#include "TestSupport.h"

#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/Goodbye.h"
#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/values/MultiSVGet.h"
#include "ostrellibrary/nodes/NodeSessionStateStarted.h"
#include "ostrellibrary/values/SVInfo.h"

namespace {

using namespace ostrellibrary;
using namespace OstrelTest;

// Decimal 34, the number the keep-alive trace shows.
constexpr unsigned short PeerNode = 0x0022;
// Decimal 1234, seen as 04 D2 in the encoded bytes.
constexpr unsigned short PeerSessionNumber = 0x04D2;

// Each test gets its own port, device and host. Nothing runs until startHost, so a test that needs
// other settings changes them before it calls startHost or openSession; the host is built from
// them there.
class PeerSession : public ::testing::Test
{
protected:
    PeerSession()
        : port(freePort())
        , settings(loopbackSettings(port))
    {}

    // The device is created first, so it is there when the host starts. The session number is read
    // through io.call, as the other looks into the host's nodes are. No message is exchanged yet.
    void startHost()
    {
        peer = std::make_unique<ScriptedPeer>("127.0.0.2", port, PeerNode);
        host = std::make_unique<HostStack>(settings);
        host->start();
        hostSessionNumber = host->io.call([this] { return host->nodes->getHostSessionNumber(); });
    }

    // The device answers a search of the host; the host connects and the two exchange Hellos.
    void openSession(unsigned short keepAlivePeriod = 10000)
    {
        // The steps follow the protocol's order: the announcement brings the connection, and the
        // device answers the Hello only after it has come. The state and the handler's event are
        // waited for separately, so a test can rely on both. The ASSERT macros require a function
        // that returns void.
        startHost();
        peer->sendUdp(peer->discoInfo(HostStack::HostNode, true, keepAlivePeriod));
        ASSERT_TRUE(peer->waitForConnection());
        ASSERT_TRUE(peer->nextTcpMessage(MessageIds::Hello));
        peer->sendTcp(peer->hello(HostStack::HostNode, PeerSessionNumber, true));
        ASSERT_TRUE(waitUntil([&] { return isStarted(); }));
        ASSERT_TRUE(waitUntil([&] { return host->handler.hasEvent("nodeConnected", PeerNode); }));
    }

    // A node the host does not know counts as not started. The lookup and the comparison both
    // happen inside io.call, so the node pointer never leaves it.
    bool isStarted()
    {
        return host->io.call([this] {
            const Node* node = host->nodes->getNode(OstrelAddressImpl(PeerNode));
            return node != nullptr && node->getState() == NodeSessionStateStarted::instance();
        });
    }

    // A get answer from the device carrying value, stamped with sessionNumber unless it is absent.
    ByteVector getAnswer(unsigned short value, std::optional<unsigned short> sessionNumber)
    {
        SVValueList values;
        // The UWord code and the 16-bit type belong together; handlerGotValue casts back to the
        // same type.
        values.emplace<SVInfo<std::uint16_t>>(1, UWord, value);
        MultiSVGetInformation answer(peer->address(), host->hostAddress, values);
        return sessionNumber ? ScriptedPeer::stamped(answer, *sessionNumber) : encoded(answer);
    }

    // The id is tested before the message is parsed. The cast relies on getAnswer's single 16-bit
    // entry, so this is not for tests that send an empty list. The temporary message lives until
    // the comparison is done, which keeps the entry valid.
    bool handlerGotValue(unsigned short value)
    {
        for (const auto& message : host->handler.dataMessages()) {
            if (messageIdOf(message) == MessageIds::MultiSVGet &&
                static_cast<const SVInfo<std::uint16_t>&>(MultiSVGetInformation(message).getEntryAt(0))
                        .getValue() == value) {
                return true;
            }
        }
        return false;
    }

    // Declared before settings because members are initialised in this order and the settings are
    // built from the port.
    unsigned short port;
    Settings settings;
    unsigned short hostSessionNumber = 0;
    // Declared before host, so the host is destroyed first and the device outlives it.
    std::unique_ptr<ScriptedPeer> peer;
    std::unique_ptr<HostStack> host;
};

TEST_F(PeerSession, OpensWithTheHelloExchangeAndStampsWhatItSends)
{
    // openSession is not used here, as it would consume the messages this test examines.
    startHost();
    peer->sendUdp(peer->discoInfo(HostStack::HostNode, true, 10000));
    ASSERT_TRUE(peer->waitForConnection());

    // First a DiscoInfo answer, then a Hello query, both reliable and without a session number.
    const auto first = peer->nextTcpMessage();
    ASSERT_TRUE(first);
    const DiscoInfo discoInfo(*first);
    EXPECT_EQ(discoInfo.getFlags(), MessageHeader::InformationFlag | MessageHeader::ReliableFlag);
    EXPECT_EQ(discoInfo.getNodeAddress(), HostStack::HostNode);
    EXPECT_EQ(discoInfo.getKeepAlivePeriod(), 10000);
    const auto second = peer->nextTcpMessage();
    ASSERT_TRUE(second);
    const Hello hello(*second);
    EXPECT_EQ(hello.getFlags(), MessageHeader::ReliableFlag);
    // This is the number the device has to put on what it sends to the host.
    EXPECT_EQ(hello.getSessionNumber(), hostSessionNumber);
    EXPECT_EQ(hello.getFlagMask(), 0x012F);

    // The device's Hello answer starts the session: a stamped DiscoInfo answer follows.
    peer->sendTcp(peer->hello(HostStack::HostNode, PeerSessionNumber, true));
    const auto third = peer->nextTcpMessage();
    ASSERT_TRUE(third);
    const MessageHeader stampedHeader(*third);
    EXPECT_EQ(stampedHeader.getMessageId(), MessageIds::DiscoInfo);
    EXPECT_EQ(stampedHeader.getFlags(), 0x0124);
    // From here on the host stamps with the number from the device's Hello, not with its own.
    EXPECT_EQ(stampedHeader.getSessionNumber(), PeerSessionNumber);
    ASSERT_TRUE(waitUntil([&] { return host->handler.hasEvent("nodeConnected", PeerNode); }));

    // A value set through the consumer from this thread travels with the session's stamp.
    host->consumer->setSVValue(host->hostAddress, OstrelAddressImpl(PeerNode, 0, 0x000102), 5, Long, 1234);
    const auto set = peer->nextTcpMessage(MessageIds::MultiSVSet);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 36u);
    // The sequence number is not known in advance, so bytes 23 and 24 are copied from the message
    // into the expected text. The size check above makes sure they exist.
    const std::string sequence = toHex(ByteVector(set->begin() + 23, set->begin() + 25));
    // 00 00 00 24 is the total length, 36 bytes. 04 D2 occurs twice: first as the session stamp,
    // then at the end as the value 1234.
    EXPECT_EQ(toHex(*set), "02 1B 00 00 00 24 00 01 00 00 00 00 00 22 00 00 01 02 01 00 01 20 08 " +
                               sequence + " 04 D2 00 01 00 05 04 00 00 04 D2");
}

// Shows that a wrong number keeps a message from the handler, while an unstamped one is still
// delivered.
TEST_F(PeerSession, DeliversOnlyMessagesStampedWithTheHostSessionNumber)
{
    openSession();
    // Clears what the opening left behind, so the Goodbye found below was caused by this test.
    peer->dropTcpMessages();

    peer->sendTcp(getAnswer(1, hostSessionNumber));
    peer->sendTcp(getAnswer(2, static_cast<unsigned short>(hostSessionNumber + 1)));
    peer->sendTcp(getAnswer(3, std::nullopt));

    // TCP keeps the order, so once value 3 has arrived value 2 has been dealt with, and its
    // absence is a real result rather than a matter of timing.
    ASSERT_TRUE(waitUntil([&] { return handlerGotValue(3); }));
    EXPECT_TRUE(handlerGotValue(1));
    EXPECT_FALSE(handlerGotValue(2));
    const auto goodbye = peer->nextTcpMessage(MessageIds::Goodbye);
    ASSERT_TRUE(goodbye);
    EXPECT_EQ(Goodbye(*goodbye).getNodeAddress(), HostStack::HostNode);
    EXPECT_EQ(MessageHeader(*goodbye).getSessionNumber(), PeerSessionNumber);
    // The Goodbye does not end the session on the host's side.
    EXPECT_TRUE(isStarted());
}

TEST_F(PeerSession, SendsKeepAlivesAtThePeriodTheDeviceAnnounced)
{
    // Far longer than the test needs, so the device can stay silent without being dropped.
    settings.peerTimeoutMs = 20000;
    openSession(300);
    peer->dropTcpMessages();

    std::vector<std::chrono::steady_clock::time_point> arrivals;
    while (arrivals.size() < 4) {
        const auto keepAlive = peer->nextTcpMessage(MessageIds::DiscoInfo);
        ASSERT_TRUE(keepAlive);
        EXPECT_TRUE(MessageHeader(*keepAlive).isInformationMessage());
        arrivals.push_back(std::chrono::steady_clock::now());
    }
    // Four arrivals span three periods: at 0, 300, 600 and 900 ms the average is 300 ms. The upper
    // limit is wide to allow for a busy machine.
    const auto average = (arrivals.back() - arrivals.front()) / 3;
    EXPECT_GE(average, 250ms);
    EXPECT_LE(average, 900ms);
}

TEST_F(PeerSession, SilentPeerFailsItsKeepAliveAfterThePeerTimeOut)
{
    settings.peerTimeoutMs = 600;
    // Created before the host so that it captures the host's output from the start.
    TraceCapture trace;
    startHost();
    // The host's time-out cannot start before the announcement that makes it connect; the
    // moment this side notices the connection can come much later on a busy machine.
    const auto announced = std::chrono::steady_clock::now();
    peer->sendUdp(peer->discoInfo(HostStack::HostNode, true, 10000));
    ASSERT_TRUE(peer->waitForConnection());
    peer->sendTcp(peer->hello(HostStack::HostNode, PeerSessionNumber, true));

    ASSERT_TRUE(peer->waitForTcpClosed());
    // Slightly under the 600 ms time-out, to leave room for timer tolerance.
    EXPECT_GE(std::chrono::steady_clock::now() - announced, 550ms);
    const std::string text = trace.text();
    const std::string failure = "Node 34 failed Keep Alive !\n";
    ASSERT_NE(text.find(failure), std::string::npos) << text;
    // The first and last occurrence are the same, so the failure was reported exactly once.
    EXPECT_EQ(text.find(failure), text.rfind(failure));
    EXPECT_TRUE(waitUntil([&] { return host->handler.hasEvent("socketClosed", PeerNode); }));
    // Losing the connection does not remove the node; it stays listed.
    EXPECT_EQ(host->nodeAddresses(), std::vector<unsigned short>{PeerNode});
}

TEST_F(PeerSession, PeerThatKeepsTalkingStaysConnected)
{
    // Twelve messages 150 ms apart take 1800 ms, longer than the time-out, while each gap is well
    // below it. The connection lasts only if received data restarts the time-out.
    settings.peerTimeoutMs = 1000;
    openSession();
    for (unsigned short value = 0; value < 12; ++value) {
        peer->sendTcp(getAnswer(value, hostSessionNumber));
        std::this_thread::sleep_for(150ms);
    }
    EXPECT_FALSE(peer->waitForTcpClosed(10ms));
    EXPECT_TRUE(isStarted());
}

TEST_F(PeerSession, DeviceThatDropsAndComesBackIsConnectedAgain)
{
    openSession();
    peer->closeTcp();
    // The host must have noticed the loss before the device announces itself again.
    ASSERT_TRUE(waitUntil([&] { return host->handler.hasEvent("socketClosed", PeerNode); }));

    // The device announces itself again: the node connects and opens the session anew.
    peer->sendUdp(peer->discoInfo(HostStack::HostNode, false, 10000));
    // The second connection, as openSession made the first.
    ASSERT_TRUE(peer->waitForConnection(2));
    const auto first = peer->nextTcpMessage();
    ASSERT_TRUE(first);
    EXPECT_EQ(messageIdOf(*first), MessageIds::DiscoInfo);
    const auto second = peer->nextTcpMessage();
    ASSERT_TRUE(second);
    EXPECT_EQ(messageIdOf(*second), MessageIds::Hello);
    // A query again: the new connection starts with the full exchange and does not resume the old
    // session.
    EXPECT_FALSE(MessageHeader(*second).isInformationMessage());
    peer->sendTcp(peer->hello(HostStack::HostNode, PeerSessionNumber, true));
    EXPECT_TRUE(waitUntil([&] { return isStarted(); }));
}

TEST_F(PeerSession, AnnouncedLengthOutOfRangeClosesTheConnection)
{
    openSession();
    // A header announcing 4 GiB: the connection ends at once, nothing of it is buffered.
    peer->sendTcp(hex("02 19 FF FF FF FF"));
    // Only six bytes were sent, so the host acts on the length field without waiting for the rest.
    EXPECT_TRUE(peer->waitForTcpClosed());
    EXPECT_TRUE(waitUntil([&] { return host->handler.hasEvent("socketClosed", PeerNode); }));
}

TEST_F(PeerSession, UdpGoodbyeRemovesTheNodeOnlyFromItsOwnAddress)
{
    openSession();
    // The same Goodbye is sent from both addresses, so the sending address is all that differs.
    const Goodbye goodbye(peer->address(), host->hostAddress, PeerNode);

    ScriptedPeer impostor("127.0.0.3", port, 0x0033);
    impostor.sendUdp(encoded(goodbye));
    // A data message after it shows the Goodbye was handled.
    impostor.sendUdp(encoded(MultiSVGetInformation(impostor.address(), host->hostAddress, SVValueList())));
    // openSession delivers no data message, so the one counted here is the empty answer from
    // 127.0.0.3.
    ASSERT_TRUE(waitUntil([&] { return host->handler.dataMessages().size() == 1; }));
    EXPECT_EQ(host->nodeAddresses(), std::vector<unsigned short>{PeerNode});

    peer->sendUdp(encoded(goodbye));
    EXPECT_TRUE(waitUntil([&] { return host->handler.hasEvent("nodeRemoved", PeerNode); }));
    EXPECT_TRUE(host->nodeAddresses().empty());
    // The node was destroyed with its connection.
    EXPECT_TRUE(peer->waitForTcpClosed());
}

} // namespace
