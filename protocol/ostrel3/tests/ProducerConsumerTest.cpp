#include "DriverFixture.h"

#include "ostrel3/runtime/AppProducerConsumer.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "ostrel3/runtime/OstrelMessageSignals.h"
#include "ostrel3/runtime/RunOstrel3.h"
#include "ostrel3/services/IOstrelMessageSignals.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/wire/UuidText.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace Ostrel3Test;
using std::chrono::milliseconds;

namespace {

const char* const speakerGuid = "8d3c2b1a-0f9e-4d8c-b7a6-5e4d3c2b1a0f";

// Records the hooks of the automatic connection.
class RecordingProducerConsumer : public Ostrel3::AppProducerConsumer
{
public:
    void ConnectionStartedHook(const boost::uuids::uuid& uuid, const Ostrel3::Message&,
                               Ostrel3::ConnectionHandle connection) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started.push_back(Ostrel3::UuidToText(uuid));
        m_connection = connection;
    }
    void ConnectionMadeHook(Ostrel3::ConnectionHandle connection) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_made.push_back(connection);
    }

    std::vector<std::string> Started() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }
    bool WasMade(Ostrel3::ConnectionHandle connection) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::find(m_made.begin(), m_made.end(), connection) != m_made.end();
    }
    Ostrel3::ConnectionHandle Connection() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_connection;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_started;
    std::vector<Ostrel3::ConnectionHandle> m_made;
    Ostrel3::ConnectionHandle m_connection = nullptr;
};

std::string DiscoReply(const std::string& guid, std::uint16_t port)
{
    return "@Disco^classname^VelkTarnF1^ip^127.0.0.1^port^" + std::to_string(port) + "^guid^" + guid + "\n";
}

// A node of the application's kind, with its producer and consumer, and a loudspeaker that
// announces itself to it by datagram.
struct ConnectedSpeaker : ::testing::Test
{
    void SetUp() override
    {
        DriverOptions options;
        options.producerConsumer = &producerConsumer;
        options.timings.second = std::chrono::seconds(60); // no keep-alive query meanwhile
        node = std::make_unique<RunningDriver>(options);
        ASSERT_TRUE(node->started);
        ASSERT_TRUE(
            announcer.SendTo(DiscoReply(speakerGuid, speaker.Port()), "127.0.0.1", node->DatagramPort()));
        ASSERT_TRUE(speaker.Accept());
        ASSERT_TRUE(WaitUntil([&] { return producerConsumer.WasMade(producerConsumer.Connection()); }));
    }

    RecordingProducerConsumer producerConsumer;
    LoopbackPeer speaker = LoopbackPeer::Listen();
    LoopbackPeer announcer = LoopbackPeer::Datagram("127.0.0.1", 0);
    std::unique_ptr<RunningDriver> node;
};

} // namespace

// A Disco reply with identity opens one connection to the node; a repeated reply, the
// host's own reply and a reply without address open none.
TEST_F(ConnectedSpeaker, DiscoReplyOpensOneConnection)
{
    EXPECT_EQ(producerConsumer.Started(), std::vector<std::string>{speakerGuid});
    const auto uuid = boost::uuids::string_generator()(speakerGuid);
    EXPECT_EQ(node->driver->GetConnectionByUuid(uuid).connection, producerConsumer.Connection());

    const std::string own = Ostrel3::UuidToText(node->identity.DiscoInfoGUID());
    for (const std::string& line : {DiscoReply(speakerGuid, speaker.Port()), DiscoReply(own, speaker.Port()),
                                    std::string("@Disco^guid^0b1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\n"),
                                    std::string("Disco^IP^Guid\n")}) {
        ASSERT_TRUE(announcer.SendTo(line, "127.0.0.1", node->DatagramPort()));
    }
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(producerConsumer.Started().size(), 1u);
}

// What the application sends through the producer reaches the loudspeaker, one command at a
// time: the next goes when the reply to the previous one has come.
TEST_F(ConnectedSpeaker, ProducerCommandsWaitForReplies)
{
    Ostrel3::IOstrelCommandResponse* producer = producerConsumer.GetProducer();
    ASSERT_NE(producer, nullptr);
    const Ostrel3::ConnectionHandle connection = producerConsumer.Connection();
    producer->SendSetValue(connection, "Gain", "-3.5", nullptr);
    producer->SendSetValue(connection, "Mute", "1", nullptr);
    EXPECT_EQ(speaker.ReadLines(1), "Set^Gain^-3.5\n");
    EXPECT_EQ(speaker.ReadLines(1, milliseconds(100)), "");
    ASSERT_TRUE(speaker.Send("@Set^Gain^-3.5\n"));
    EXPECT_EQ(speaker.ReadLines(1), "Set^Mute^1\n");
}

// Registered meters are polled on the tick: the empty path asks for all meters, a path for
// its value; while slow meters is set nothing is polled.
TEST_F(ConnectedSpeaker, MetersArePolledUnlessSlow)
{
    Ostrel3::IOstrelCommandResponse* producer = producerConsumer.GetProducer();
    producer->SetIsSlowMeters(true);
    const auto uuid = boost::uuids::string_generator()(speakerGuid);
    node->driver->AddMeter(uuid, "");
    node->driver->AddMeter(uuid, "Out/Level");
    EXPECT_EQ(speaker.ReadLines(1, milliseconds(150)), "");

    producer->SetIsSlowMeters(false);
    EXPECT_EQ(speaker.ReadLines(1), "Meters\n");
    ASSERT_TRUE(speaker.Send("@Meters\n"));
    EXPECT_EQ(speaker.ReadLines(1), "Get^Out/Level\n");
    ASSERT_TRUE(speaker.Send("@Get^Out/Level^-20\n"));
    EXPECT_EQ(speaker.ReadLines(1), "Meters\n");
    producer->SetIsSlowMeters(true);
}

// The consumer facade hands out its sources' signals.
TEST_F(ConnectedSpeaker, ConsumerSignalsAreTheirSources)
{
    Ostrel3::RunOstrel3* runtime = node->driver->GetDriver();
    Ostrel3::IOstrelMessageSignals* consumer = producerConsumer.GetConsumer();
    ASSERT_NE(consumer, nullptr);
    auto* owner = static_cast<Ostrel3::OstrelLibraryOwner*>(runtime->GetMessageMap());
    EXPECT_EQ(&consumer->BatchSignal(), &owner->BatchSignal());
    EXPECT_EQ(&consumer->GetConnectionSignal(), &node->driver->GetLibrary()->GetConnectionSignal());
}

// A loudspeaker that connected on its own is asked who it is; its answer registers it under
// its UUID, and since this side has no connection of its own to it yet, one is opened.
TEST(ProducerConsumerTest, NodeThatConnectedItselfIsConnectedToAgain)
{
    RecordingProducerConsumer producerConsumer;
    DriverOptions options;
    options.producerConsumer = &producerConsumer;
    options.timings.second = std::chrono::seconds(60);
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    LoopbackPeer speaker = LoopbackPeer::Listen();
    LoopbackPeer visit = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(visit.ReadLines(1), "Disco^IP^Port^SubnetMask^Gateway^Dhcp^Guid^Classname^Node\n");
    ASSERT_TRUE(visit.Send("@Disco^ip^127.0.0.1^port^" + std::to_string(speaker.Port()) +
                           "^subnetmask^255.0.0.0^gateway^0.0.0.0^dhcp^Static^guid^" + speakerGuid +
                           "^classname^VelkTarnF1^node^1\n"));
    EXPECT_TRUE(speaker.Accept());
    EXPECT_TRUE(WaitUntil([&] { return !producerConsumer.Started().empty(); }));
    EXPECT_EQ(producerConsumer.Started(), std::vector<std::string>{speakerGuid});
    const auto uuid = boost::uuids::string_generator()(speakerGuid);
    EXPECT_TRUE(WaitUntil([&] { return node.ConnectedTo(uuid); }));

    // The visit is registered too, with what the answer said about the node.
    const auto contexts = node.driver->GetDriver()->GetOstrelRemoteInfo();
    ASSERT_EQ(contexts.size(), 2u);
    for (const Ostrel3::ConnectionContext& context : contexts) {
        EXPECT_EQ(context.uuid, uuid);
        EXPECT_EQ(context.remoteInfo.PortNo(), speaker.Port());
    }
}
