// What a node's operations send, seen in its connection's write queue and the UDP socket's send
// queue; nothing is started, so nothing leaves the process.

#include "TestSupport.h"

#include "ostrellibrary/messages/MessageHeader.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/messages/discovery/Hello.h"
#include "ostrellibrary/messages/discovery/SetAddress.h"
#include "ostrellibrary/messages/venue/VenueTable.h"
#include "ostrellibrary/nodes/Node.h"
#include "ostrellibrary/nodes/NodeSessionStateStarted.h"
#include "ostrellibrary/nodes/UnicastRedirection.h"
#include "ostrellibrary/transport/TcpSocket.h"
#include "ostrellibrary/transport/UdpSocket.h"
#include "ostrellibrary/values/AttributeInfo.h"
#include "ostrellibrary/values/TypedValueAppender.h"

#include <functional>

namespace {

using namespace ostrellibrary;
using OstrelTest::hex;
using OstrelTest::toHex;

constexpr std::uint32_t HostIp = 0x7F000001;   // 127.0.0.1
constexpr std::uint32_t DeviceIp = 0x7F000014; // 127.0.0.20
constexpr std::uint32_t SubnetBroadcast = 0x7F0000FF;

class NodeOperations : public ::testing::Test
{
protected:
    NodeOperations()
    {
        udp.setNetworkInfo(hostInfo);
        const NetworkInfo deviceInfo(false, DeviceIp, 0xFFFFFF00, 0);
        node.initialize(DiscoInfo(device, host, BLOCK(hex("AA BB")), deviceInfo, 10000), 0x1111);
    }

    std::vector<ByteVector> sessionMessages() const
    {
        std::vector<ByteVector> messages;
        const WriteBuffers& queue = const_cast<Node&>(node).getSocket().getWriteBuffers();
        for (std::size_t i = 0; i < queue.size(); ++i) {
            messages.push_back(queue.at(i).getBytes());
        }
        return messages;
    }
    std::size_t sessionCount() const { return sessionMessages().size(); }
    ByteVector lastSessionMessage() const { return sessionMessages().back(); }
    const std::deque<UdpSocket::Datagram>& datagrams() const { return udp.getSendQueue(); }

    static std::string payload(const ByteVector& message)
    {
        return toHex(ByteVector(message.begin() + MessageHeader::getHeaderLength(message), message.end()));
    }
    static std::uint32_t destinationIp(const UdpSocket::Datagram& datagram)
    {
        return datagram.destination.address().to_v4().to_uint();
    }

    boost::asio::io_context io; // never run
    Settings settings;
    UdpSocket udp{io, settings};
    OstrelAddressImpl host{0x0001};
    OstrelAddressImpl device{0x0022};
    NetworkInfo hostInfo{false, HostIp, 0xFFFFFF00, 0};
    BLOCK hostSerial{hex("05 0E")};
    UnicastRedirection unicast{udp, hostSerial, host, hostInfo};
    Node node{io, unicast, host, hostInfo, hostSerial, settings};
};

TEST_F(NodeOperations, SessionOperationsSendTheirMessageThroughTheConnection)
{
    const OstrelAddressImpl subscriber(0x0005, 1, 2);
    const OstrelAddressImpl object(0x0022, 2, 0x000102);
    VenueTable numeric(UWord);
    numeric.addLocalAction(2, LocalAction{7, {}, 1, Preset});
    VenueTable named(String);
    named.addLocalAction(5, LocalAction{0, "B", 1, SubscriptionsOnly});
    named.addLocalAction(2, LocalAction{0, "A", 0, Snapshot});

    struct Case
    {
        const char* name;
        std::function<void(Node&)> operation;
        unsigned short messageId; // 0: nothing is sent
        std::string payload;
        OstrelAddressImpl source;
        OstrelAddressImpl destination;
    };
    const Case cases[] = {
        {"store", [](Node& n) { n.requestStore(5, 2); }, MessageIds::Store, "02 00 05 00 02 00 00 00", host,
         device},
        {"recall", [](Node& n) { n.requestRecall(1, 0); }, MessageIds::Recall, "00 00 01 00 02 00 00 00",
         host, device},
        {"empty venue table", [](Node& n) { n.sendVenueTable(VenueTable(UWord)); }, MessageIds::SetVenueTable,
         "00 00 03", host, device},
        {"numeric venue table", [&](Node& n) { n.sendVenueTable(numeric); }, MessageIds::SetVenueTable,
         "00 01 03 00 02 01 00 07 01 04", host, device},
        {"named venue table, ids ascending", [&](Node& n) { n.sendVenueTable(named); },
         MessageIds::SetVenueTable,
         "00 02 09 00 02 01 00 04 00 41 00 00 00 03 00 05 01 00 04 00 42 00 00 01 01", host, device},
        {"venue table of a recall data type without a wire form",
         [](Node& n) { n.sendVenueTable(VenueTable(Long)); }, 0, "", host, device},
        {"venue table request", [](Node& n) { n.requestVenueTable(); }, MessageIds::GetVenueTable, "", host,
         device},
        {"provided venue table", [&](Node& n) { n.provideVenueTable(object, numeric); },
         MessageIds::GetVenueTable, "00 01 03 00 02 01 00 07 01 04", object, device},
        {"typed subscription",
         [&](Node& n) {
             n.svSubscribe(subscriber, object, {5, 9}, 100);
         },
         MessageIds::MultiSVSubscribe,
         "00 02 00 05 00 00 05 01 00 00 02 00 05 00 00 00 00 64 00 09 00 00 05 01 00 00 02 00 09 00 00 00 00 "
         "64",
         subscriber, object},
        {"subscription to every SV", [&](Node& n) { n.svSubscribeAll(subscriber, object, true, true); },
         MessageIds::SVSubscribeAll, "00 05 01 00 00 02 05 00 32 00 01", subscriber, object},
        {"unsubscription from every SV names the host",
         [&](Node& n) { n.svUnSubscribeAll(subscriber, object); }, MessageIds::SVUnSubscribeAll,
         "00 01 00 00 00 00 01", subscriber, object},
        {"string subscription",
         [&](Node& n) {
             n.svSubscribeString(subscriber, object, {1, 2});
         },
         MessageIds::MultiSVSubscribeString, "00 05 01 00 00 02 00 02 00 01 00 01 00 02 00 02", subscriber,
         object},
        {"event log subscription", [](Node& n) { n.sendSubscribeEventLog(3); }, MessageIds::SubscribeEventLog,
         "FF FF 00 00 00 03", host, device},
        {"locate keeps the time's low 16 bits", [&](Node& n) { n.locate(object, 70000); }, MessageIds::Locate,
         "11 70 00 02 AA BB", host, object},
        {"attributes of three SVs",
         [&](Node& n) {
             n.getAttributes(object, {1, 2, 3});
         },
         MessageIds::MultiSVGetAttributes,
         "00 03 00 01 00 09 00 00 00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 0A 00 02 00 09 00 00 00 01 00 "
         "02 00 "
         "03 00 04 00 05 00 06 00 07 00 0A 00 03 00 09 00 00 00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 0A",
         host, object},
        {"value read", [&](Node& n) { n.consumeSVValue(object, 7); }, MessageIds::MultiSVGet, "00 01 00 07",
         host, object},
        {"set keeps a Word's low 16 bits", [&](Node& n) { n.setSVValue(host, object, 5, Word, 74565); },
         MessageIds::MultiSVSet, "00 01 00 05 02 23 45", host, object},
        {"set of a Float32 by a double", [&](Node& n) { n.setSVValue(host, object, 5, Float32, 0.1); },
         MessageIds::MultiSVSet, "00 01 00 05 06 3D CC CC CD", host, object},
        {"set of bytes as a text", [&](Node& n) { n.setSVValue(host, object, 5, String, hex("41 42")); }, 0,
         "", host, object},
        {"set of bytes as a big block",
         [&](Node& n) { n.setSVValue(host, object, 5, BigBlock, hex("41 42")); }, MessageIds::MultiSVSet,
         "00 01 00 05 0C 00 00 00 02 41 42", host, object},
        {"provided value of a type the overload does not take",
         [&](Node& n) { n.provideSVValue(object, 7, Float32, 42); }, MessageIds::MultiSVGet, "00 00", object,
         device},
        {"provided SVs come from the host node",
         [&](Node& n) {
             n.provideSVs(object, {1, 2}, {0x0100, 0x0101});
         },
         MessageIds::GetSVList, "00 02 00 01 01 00 00 02 01 01", OstrelAddressImpl(0x0001, 2, 0x000102),
         object},
        {"provided objects with too few class ids",
         [&](Node& n) {
             n.provideObjects(object, {1, 2}, {0x0100});
         },
         0, "", host, object},
        {"virtual device description", [&](Node& n) { n.describeVirtualDevice(object); },
         MessageIds::DescribeVD, "00 09 00 02 00 00 00 02 00 00 00", host, object},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = sessionCount();
        c.operation(node);
        if (c.messageId == 0) {
            EXPECT_EQ(sessionCount(), before);
            continue;
        }
        ASSERT_EQ(sessionCount(), before + 1);
        const ByteVector message = lastSessionMessage();
        const MessageHeader header(message);
        EXPECT_EQ(header.getMessageId(), c.messageId);
        EXPECT_TRUE(header.getFlags() & MessageHeader::ReliableFlag);
        EXPECT_FALSE(header.hasSessionNumber());
        EXPECT_EQ(header.getSourceAddress(), c.source);
        EXPECT_EQ(header.getDestinationAddress(), c.destination);
        EXPECT_EQ(payload(message), c.payload);
    }
    EXPECT_TRUE(datagrams().empty());
}

TEST_F(NodeOperations, OperationsWithAUdpAlternativeUseItWhileNotConnected)
{
    const OstrelAddressImpl object(0x0022, 2, 0);
    struct Case
    {
        const char* name;
        std::function<void(Node&)> operation;
        unsigned short messageId;
        std::uint32_t to;
        std::string payloadStart;
    };
    const Case cases[] = {
        {"virtual devices", [](Node& n) { n.getVirtualDevices(); }, MessageIds::GetVDList, DeviceIp,
         "00 02 00 00"},
        {"node manager attributes, 23 ids", [](Node& n) { n.getNodeManagerAttributes(); },
         MessageIds::GetAttributes, DeviceIp, "00 17 00 00"},
        {"attributes of an address", [&](Node& n) { n.getAttributes(object); }, MessageIds::GetAttributes,
         DeviceIp, "00 03 00 00 00 01 00 02"},
        {"provided virtual devices", [&](Node& n) { n.provideVirtualDevices(object, {1}, {0x0100}); },
         MessageIds::GetVDList, SubnetBroadcast, "00 02 00 00 00 01 01 01 00"},
        {"new address with DHCP", [](Node& n) { n.setPeerAddressWithDHCP(0x0030); }, MessageIds::SetAddress,
         DeviceIp, "00 02 AA BB 00 30 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.operation(node);
        ASSERT_FALSE(datagrams().empty());
        const UdpSocket::Datagram& datagram = datagrams().back();
        EXPECT_EQ(MessageHeader(datagram.bytes).getMessageId(), c.messageId);
        EXPECT_EQ(destinationIp(datagram), c.to);
        EXPECT_EQ(payload(datagram.bytes).substr(0, c.payloadStart.size()), c.payloadStart);
    }
    EXPECT_EQ(sessionCount(), 0u);

    // Connected, they go through the session; the node manager is asked for 24 ids then.
    node.acceptSocket();
    node.getNodeManagerAttributes();
    ASSERT_EQ(sessionCount(), 1u);
    EXPECT_EQ(payload(lastSessionMessage()).substr(0, 5), "00 18");
}

TEST_F(NodeOperations, PeerAddressTextsAreReadPartByPart)
{
    node.setPeerAddress(0x0030, "10.0.300.1", "255.255.255.0", "10.0.0.1");
    ASSERT_EQ(datagrams().size(), 1u);
    const SetAddress sent(datagrams().back().bytes);
    EXPECT_EQ(sent.getNewNodeAddress(), 0x0030);
    EXPECT_FALSE(sent.getNetworkInfo().isDhcp());
    EXPECT_EQ(sent.getNetworkInfo().getIpAddress(), 0x0A002C01u);
    EXPECT_EQ(sent.getNetworkInfo().getSubnetMask(), 0xFFFFFF00u);
    EXPECT_EQ(sent.getNetworkInfo().getIpGateway(), 0x0A000001u);

    EXPECT_THROW(node.setPeerAddress(0x0030, "10.0.1", "255.255.255.0", "10.0.0.1"), std::out_of_range);
    EXPECT_EQ(datagrams().size(), 1u);
}

TEST_F(NodeOperations, StartedSessionStampsWhatItSendsAndSensorValuesBypassIt)
{
    const OstrelAddressImpl object(0x0022, 1, 9);
    node.setSensorSVValue(host, object, 3, UByte, 1);
    {
        const MessageHeader header(datagrams().back().bytes);
        EXPECT_EQ(header.getFlags() & (MessageHeader::ReliableFlag | MessageHeader::SessionNumberFlag), 0);
        EXPECT_EQ(destinationIp(datagrams().back()), DeviceIp);
    }

    node.replaceSession(OstrelTest::encoded(Hello(device, host, 17, Hello::OwnFlagMask)));
    node.setState(NodeSessionStateStarted::instance(), false);
    node.setSensorSVValuePercent(host, object, 3, 0x8000);
    {
        const MessageHeader header(datagrams().back().bytes);
        EXPECT_EQ(header.getFlags(), MessageHeader::SessionNumberFlag);
        EXPECT_EQ(header.getSessionNumber(), 17);
        EXPECT_EQ(payload(datagrams().back().bytes), "00 01 00 03 80 00");
    }

    node.requestVenueTable();
    const MessageHeader stamped(lastSessionMessage());
    EXPECT_EQ(stamped.getFlags(), 0x0120);
    EXPECT_EQ(stamped.getSessionNumber(), 17);
    EXPECT_EQ(stamped.getHeaderLength(), 27);
    EXPECT_EQ(stamped.getMessageLength(), 27u);
}

TEST_F(NodeOperations, PendingAttributesGoOutWithTheNextEmptyingOperation)
{
    const OstrelAddressImpl object(0x0022, 1, 9);
    node.provideAttributes(host, object);
    EXPECT_TRUE(datagrams().empty());

    node.provideAttribute(1, UWord, 0x12345);
    node.provideAttribute(2, String, 5); // an int is not a text: nothing
    node.provideAttribute(3, Float32, 0.1);
    ASSERT_EQ(node.getPendingAttributes().size(), 2u);
    EXPECT_EQ(static_cast<const AttributeInfo<std::uint16_t>&>(node.getPendingAttributes().at(0)).getValue(),
              0x2345);

    SVValueList own;
    addAttributeInfo(own, 9, UByte, 1);
    node.sendAttributes(host, object, own);
    EXPECT_EQ(own.size(), 1u);
    EXPECT_EQ(node.getPendingAttributes().size(), 2u);

    node.provideAttributes(host, object);
    EXPECT_TRUE(node.getPendingAttributes().empty());
    ASSERT_EQ(datagrams().size(), 2u);
    EXPECT_EQ(payload(datagrams().back().bytes), "00 02 00 01 03 23 45 00 03 06 3D CC CC CD");
    EXPECT_EQ(destinationIp(datagrams().back()), SubnetBroadcast);
    node.provideAttributes(host, object);
    EXPECT_EQ(datagrams().size(), 2u);

    node.acceptSocket();
    node.provideAttribute(0, UByte, 7);
    node.sendSetSvAttributes(host, object, 4);
    EXPECT_EQ(MessageHeader(lastSessionMessage()).getMessageId(), MessageIds::MultiSVSetAttributes);
    EXPECT_EQ(payload(lastSessionMessage()), "00 01 00 04 00 01 00 00 01 07");
}

TEST_F(NodeOperations, KeepAlivePeriodFollowsTheDeviceAndStaysAbove250ms)
{
    EXPECT_EQ(node.getKeepAlivePeriod(), 10000);
    node.peerKeepAliveReceived(10000, true);
    EXPECT_EQ(node.getKeepAlivePeriod(), 10000);
    node.peerKeepAliveReceived(2000, true);
    EXPECT_EQ(node.getKeepAlivePeriod(), 1500);
    node.peerKeepAliveReceived(600, true);
    EXPECT_EQ(node.getKeepAlivePeriod(), 250);
    node.peerKeepAliveReceived(9000, false);
    EXPECT_EQ(node.getKeepAlivePeriod(), 250);
}

TEST_F(NodeOperations, HelloWithTheErrorFlagIsAnsweredWithAnEmptyRead)
{
    Hello refused(OstrelAddressImpl(0x0022, 3, 4), host, 5, Hello::OwnFlagMask);
    refused.setFlags(MessageHeader::ErrorFlag);
    node.messageReceived(OstrelTest::encoded(refused), &node.getSocket());
    ASSERT_EQ(sessionCount(), 1u);
    const MessageHeader header(lastSessionMessage());
    EXPECT_EQ(header.getMessageId(), MessageIds::MultiSVGet);
    EXPECT_EQ(header.getDestinationAddress(), OstrelAddressImpl(0x0022, 3, 4));
    EXPECT_EQ(payload(lastSessionMessage()), "00 00");
}

} // namespace
