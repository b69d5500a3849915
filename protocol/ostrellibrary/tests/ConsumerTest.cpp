// The consumer interface over a node table that is not started: what the nodes send waits in
// their connections' write queues and in the UDP socket's send queue, and nothing leaves the
// process.

#include "HostStack.h"
#include "TestSupport.h"

#include "ostrellibrary/consumer/DefaultConsumerFactory.h"
#include "ostrellibrary/messages/discovery/DiscoInfo.h"
#include "ostrellibrary/transport/TcpSocket.h"

namespace {

using namespace ostrellibrary;
using namespace OstrelTest;

constexpr unsigned short DeviceNode = 0x0022;

class ConsumerTest : public ::testing::Test
{
protected:
    ConsumerTest()
        : host(loopbackSettings(freePort()))
        , consumer(*host.consumer)
    {
        addDevice(DeviceNode, 0x7F000002);
    }

    // A device announces itself: its node is made, not connected.
    void addDevice(unsigned short nodeAddress, std::uint32_t ipAddress)
    {
        const DiscoInfo announcement(OstrelAddressImpl(nodeAddress),
                                     OstrelAddressImpl(OstrelAddress::BroadcastNode), BLOCK(),
                                     NetworkInfo(false, ipAddress, 0xFF000000, 0), 10000);
        host.io.call([&] { host.nodes->nodeDiscovered(encoded(announcement)); });
    }
    std::size_t sessionQueue(unsigned short nodeAddress = DeviceNode)
    {
        return host.io.call([&] {
            Node* node = host.nodes->getNode(OstrelAddressImpl(nodeAddress));
            return node != nullptr ? node->getSocket().getWriteBuffers().size() : 0;
        });
    }
    // DiscoInfo queries waiting in the UDP socket for the node address.
    int queriesFor(unsigned short nodeAddress)
    {
        return host.io.call([&] {
            int count = 0;
            for (const auto& datagram : host.udpSocket->getSendQueue()) {
                const MessageHeader header(datagram.bytes);
                if (header.getMessageId() == MessageIds::DiscoInfo && !header.isInformationMessage() &&
                    header.getDestinationAddress().getNode() == nodeAddress) {
                    ++count;
                }
            }
            return count;
        });
    }
    void setValue()
    {
        consumer.setSVValue(host.hostAddress, OstrelAddressImpl(DeviceNode, 1, 5), 5, Long, 1234);
    }

    HostStack host;
    Consumer& consumer;
};

TEST_F(ConsumerTest, CallFromAnotherThreadRunsLaterOnTheIoThread)
{
    std::promise<void> called;
    std::promise<std::size_t> queuedMeanwhile;
    // The I/O thread is held until the call has returned.
    boost::asio::post(host.io.io(), [&] {
        called.get_future().wait();
        queuedMeanwhile.set_value(
            host.nodes->getNode(OstrelAddressImpl(DeviceNode))->getSocket().getWriteBuffers().size());
    });
    setValue();
    called.set_value();
    EXPECT_EQ(queuedMeanwhile.get_future().get(), 0u);
    EXPECT_EQ(sessionQueue(), 1u);
}

TEST_F(ConsumerTest, CallOnTheIoThreadRunsBeforeItReturns)
{
    EXPECT_EQ(host.io.call([&] {
        setValue();
        return host.nodes->getNode(OstrelAddressImpl(DeviceNode))->getSocket().getWriteBuffers().size();
    }),
              1u);
}

TEST_F(ConsumerTest, CallForANodeNotInTheTableDoesNothing)
{
    consumer.setSVValue(host.hostAddress, OstrelAddressImpl(0x0099), 5, Long, 1);
    consumer.requestStore(OstrelAddressImpl(0x0099), 1, 1);
    EXPECT_EQ(sessionQueue(), 0u);
    EXPECT_EQ(host.nodeAddresses(), std::vector<unsigned short>{DeviceNode});
}

TEST_F(ConsumerTest, MalformedArgumentsAreRefusedOnTheCallingThread)
{
    const OstrelAddressImpl device(DeviceNode);
    const std::vector<unsigned short> tooMany(0x10000, 1);
    struct Case
    {
        const char* name;
        std::function<void()> call;
        bool outOfRange; // else invalid argument
    };
    const Case cases[] = {
        {"address text of three parts",
         [&] { consumer.setPeerAddress(device, 0x30, "10.0.1", "255.255.255.0", "10.0.0.1"); }, true},
        {"gateway text of one part",
         [&] { consumer.setPeerAddress(device, 0x30, "10.0.0.2", "255.255.255.0", "router"); }, true},
        {"no address text", [&] { consumer.setPeerAddress(device, 0x30, nullptr, "255.0.0.0", "10.0.0.1"); },
         false},
        {"ids missing", [&] { consumer.svSubscribe(host.hostAddress, device, nullptr, 2, 50); }, false},
        {"too many ids", [&] { consumer.svSubscribePercent(host.hostAddress, device, tooMany, 50); }, false},
        {"too many ids in an array",
         [&] { consumer.consumeSVValues(device, tooMany.data(), tooMany.size()); }, false},
        {"class ids missing",
         [&] {
             const unsigned char vds[] = {1, 2};
             consumer.provideVirtualDevices(device, vds, nullptr, 2);
         },
         false},
        {"no text",
         [&] { consumer.setSVValue(host.hostAddress, device, 1, String, static_cast<const char*>(nullptr)); },
         false},
        {"bytes missing", [&] { consumer.provideAttribute(device, 1, Block, nullptr, 3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.outOfRange) {
            EXPECT_THROW(c.call(), std::out_of_range);
        } else {
            EXPECT_THROW(c.call(), std::invalid_argument);
        }
    }
    // Nothing reached the node, and the I/O thread goes on.
    EXPECT_EQ(sessionQueue(), 0u);
    consumer.svSubscribe(host.hostAddress, device, nullptr, 0, 50);
    consumer.provideAttribute(device, 1, Block, nullptr, 0);
    consumer.sendSetAttributes(host.hostAddress, device);
    EXPECT_EQ(sessionQueue(), 1u);
    EXPECT_EQ(host.io.call([&] { return host.nodes->getNode(device)->getPendingAttributes().size(); }), 0u);
}

TEST_F(ConsumerTest, StateVariableClassNamesStayWithinTheCallersBuffer)
{
    EXPECT_EQ(consumer.getStateVariableClassName(38, nullptr, 0), 10u);
    char buffer[24];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(consumer.getStateVariableClassName(38, buffer, 10), 10u);
    EXPECT_STREQ(buffer, "not found");
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(consumer.getStateVariableClassName(93, buffer, 8), 19u);
    EXPECT_STREQ(buffer, "SVClass");
    EXPECT_EQ(buffer[8], '#');

    // A second consumer going away leaves the table to the first.
    {
        AppConsumer other(host.handler, *host.nodes, host.hostAddress, host.io.dispatch());
    }
    EXPECT_EQ(consumer.getStateVariableClassName(93, buffer, sizeof buffer), 19u);
    EXPECT_STREQ(buffer, "SVClassWexaAddress");
}

TEST_F(ConsumerTest, NodeReadsAnswerFromAnyThread)
{
    addDevice(0x0033, 0x7F000003);
    unsigned short buffer[3] = {0, 0, 0xEEEE};
    EXPECT_EQ(consumer.getNodes(nullptr, 0), 2u);
    EXPECT_EQ(consumer.getNodes(buffer, 1), 2u);
    EXPECT_EQ(buffer[0], DeviceNode);
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(consumer.getNodeAddresses(), (std::vector<unsigned short>{DeviceNode, 0x0033}));
    EXPECT_EQ(consumer.getNetworkInfo(OstrelAddressImpl(0x0033)).getIpAddress(), 0x7F000003u);
    EXPECT_EQ(consumer.getNetworkInfo(OstrelAddressImpl(0x0099)), NetworkInfo());
    EXPECT_EQ(consumer.getPeerSessionNumber(OstrelAddressImpl(0x0099)), 0);

    // Reads while the I/O thread changes the table.
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            consumer.getNodes(buffer, 2);
            consumer.getNetworkInfo(OstrelAddressImpl(DeviceNode));
            consumer.getPeerSessionNumber(OstrelAddressImpl(0x0033));
        }
    });
    for (int round = 0; round < 50; ++round) {
        host.io.call([&] { host.nodes->clear(); });
        addDevice(DeviceNode, 0x7F000002);
        addDevice(0x0033, 0x7F000003);
    }
    done = true;
    reader.join();
    EXPECT_EQ(buffer[2], 0xEEEE);
}

TEST_F(ConsumerTest, DiscoverNodeAsksOnlyForNodesNotConnected)
{
    consumer.discoverNode(OstrelAddressImpl(0x0044));
    consumer.discoverNode(OstrelAddressImpl(DeviceNode));
    EXPECT_EQ(queriesFor(0x0044), 1);
    EXPECT_EQ(queriesFor(DeviceNode), 1);

    host.io.call([&] { host.nodes->getNode(OstrelAddressImpl(DeviceNode))->acceptSocket(); });
    consumer.discoverNode(OstrelAddressImpl(DeviceNode));
    EXPECT_EQ(queriesFor(DeviceNode), 1);
}

TEST_F(ConsumerTest, AnnounceSendsSixQueriesAndEnds)
{
    host.consumer->StartDiscoAnnounce();
    ASSERT_TRUE(waitUntil([&] { return queriesFor(OstrelAddress::BroadcastNode) == 6; }));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(queriesFor(OstrelAddress::BroadcastNode), 6);

    // A new start counts again from 0.
    host.consumer->StartDiscoAnnounce();
    EXPECT_TRUE(waitUntil([&] { return queriesFor(OstrelAddress::BroadcastNode) == 12; }));
}

TEST_F(ConsumerTest, StoppedOrDestroyedAnnounceSendsNothingMore)
{
    host.consumer->StartDiscoAnnounce();
    host.consumer->StopDiscoAnnounce();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(queriesFor(OstrelAddress::BroadcastNode), 0);

    host.consumer->StartDiscoAnnounce();
    ASSERT_TRUE(waitUntil([&] { return queriesFor(OstrelAddress::BroadcastNode) >= 2; }));
    host.consumer.reset();
    const int sent = queriesFor(OstrelAddress::BroadcastNode);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(queriesFor(OstrelAddress::BroadcastNode), sent);
    host.consumer =
        std::make_unique<AppConsumer>(host.handler, *host.nodes, host.hostAddress, host.io.dispatch());
}

TEST(ConsumerFactory, MakesAndDestroysConsumers)
{
    HostStack host(loopbackSettings(freePort()));
    IConsumerFactory& factory = DefaultConsumerFactory::current();
    EXPECT_EQ(&factory, &DefaultConsumerFactory::_defaultFactory);
    Consumer* consumer = factory.create(host.handler, *host.nodes, host.hostAddress, host.io.dispatch());
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(consumer->getConsumer(), consumer);
    EXPECT_EQ(&consumer->getHostAddress(), &host.hostAddress);
    factory.destroy(consumer);
    factory.destroy(nullptr);
}

} // namespace
