#include "DriverFixture.h"
#include "LogCapture.h"

#include "ostrel3/runtime/RunOstrel3.h"
#include "ostrel3/services/Disco.h"
#include "ostrel3/services/ICommandInterface.h"
#include "ostrel3/services/IModifyStorage.h"

#include <gtest/gtest.h>

#include <boost/uuid/string_generator.hpp>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace Ostrel3Test;
using Clock = std::chrono::steady_clock;

namespace {

const std::string peerQuery = "Disco^IP^Port^SubnetMask^Gateway^Dhcp^Guid^Classname^Node\n";

// Reads lines until one equals the expected line; false when it does not come.
bool ReceivesLine(LoopbackPeer& peer, const std::string& line)
{
    std::string received;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        received += peer.ReadLines(1, std::chrono::milliseconds(200));
        if (received.find(line) != std::string::npos) {
            return true;
        }
    }
    ADD_FAILURE() << "received instead: " << received;
    return false;
}

const char* const speakerGuid = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

// A loudspeaker the node connects to, as it does after the loudspeaker's Disco reply.
LoopbackPeer ConnectTo(RunningDriver& node, const boost::uuids::uuid& uuid)
{
    LoopbackPeer loudspeaker = LoopbackPeer::Listen();
    Ostrel3::Disco reply;
    reply.SetIsReply(true);
    reply.SetParameter("IP", "127.0.0.1");
    reply.SetParameter("Port", std::to_string(loudspeaker.Port()).c_str());
    reply.SetParameter("Guid", speakerGuid);
    EXPECT_NE(node.driver->MakeConnection(uuid, reply), nullptr);
    EXPECT_TRUE(loudspeaker.Accept());
    EXPECT_TRUE(WaitUntil([&] { return node.ConnectedTo(uuid); }));
    return loudspeaker;
}

} // namespace

// Both the protocol port and the console port speak the protocol: a node that connects is
// asked who it is, an unknown command word comes back as "Unrecognized" with the whole
// line, and "Goodbye" closes the connection.
TEST(RuntimeTest, ProtocolAndConsolePortsAnswerAndCloseOnGoodbye)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    for (const std::uint16_t port : {node.ControlPort(), node.ConsolePort()}) {
        SCOPED_TRACE(port);
        ASSERT_NE(port, 0);
        LoopbackPeer peer = LoopbackPeer::Connect(port);
        EXPECT_EQ(peer.ReadLines(1), peerQuery);
        ASSERT_TRUE(peer.Send("Foo^1\n"));
        EXPECT_EQ(peer.ReadLines(1), "@Unrecognized^Foo^1\n");
        ASSERT_TRUE(peer.Send("Goodbye^Shutdown\n"));
        EXPECT_TRUE(peer.WaitClosed());
    }
}

// Stopping says goodbye on every open connection, then closes it, and always returns.
TEST(RuntimeTest, StopSaysGoodbyeOnEveryConnection)
{
    auto node = std::make_unique<RunningDriver>();
    ASSERT_TRUE(node->started);
    LoopbackPeer control = LoopbackPeer::Connect(node->ControlPort());
    LoopbackPeer console = LoopbackPeer::Connect(node->ConsolePort());
    EXPECT_EQ(control.ReadLines(1), peerQuery);
    EXPECT_EQ(console.ReadLines(1), peerQuery);

    const auto before = Clock::now();
    node.reset();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(5));
    for (LoopbackPeer* peer : {&control, &console}) {
        EXPECT_EQ(peer->ReadLines(1), "Goodbye^Shutdown\n");
        EXPECT_TRUE(peer->WaitClosed());
    }
}

// A node this side connected to is asked who it is once it has been silent for the check
// interval, and dropped on the first check after the time-out (25 "seconds" by default);
// a node that connected on its own is neither asked nor dropped.
TEST(RuntimeTest, SilentNodeIsQueriedThenDropped)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    LoopbackPeer visitor = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(visitor.ReadLines(1), peerQuery);

    const auto uuid = boost::uuids::string_generator()(speakerGuid);
    LoopbackPeer loudspeaker = ConnectTo(node, uuid);
    const auto connected = Clock::now();

    EXPECT_EQ(loudspeaker.ReadLines(1), "Disco^Classname^IP\n");
    EXPECT_TRUE(loudspeaker.WaitClosed(std::chrono::seconds(10)));
    const auto silence = Clock::now() - connected;
    const auto second = ShortTimings().second;
    // Asked after the check interval, dropped once silent past the time-out: never sooner (a
    // loaded machine only makes it later; WaitClosed bounds that).
    EXPECT_GE(silence, second * 24);
    EXPECT_TRUE(WaitUntil(
        [&] { return &node.driver->GetConnectionByUuid(uuid) == &Ostrel3::ConnectionContext::Empty; }));

    // The visitor heard nothing more and is still connected.
    EXPECT_EQ(visitor.ReadAvailable(), "");
    ASSERT_TRUE(visitor.Send("Foo^2\n"));
    EXPECT_EQ(visitor.ReadLines(1), "@Unrecognized^Foo^2\n");
}

// While paused the runtime neither queries nor drops anyone; on resume the silence starts
// anew. Stopping a paused runtime still returns.
TEST(RuntimeTest, PauseHoldsKeepAlives)
{
    auto node = std::make_unique<RunningDriver>();
    ASSERT_TRUE(node->started);
    const auto uuid = boost::uuids::string_generator()(speakerGuid);
    LoopbackPeer loudspeaker = ConnectTo(*node, uuid);
    const auto second = ShortTimings().second;
    node->driver->GetDriver()->PauseMetersAndKeepalives(true);
    EXPECT_FALSE(loudspeaker.WaitClosed(second * 40));
    EXPECT_EQ(loudspeaker.ReadAvailable(), "");

    node->driver->GetDriver()->PauseMetersAndKeepalives(false);
    const auto resumed = Clock::now();
    EXPECT_TRUE(loudspeaker.WaitClosed(std::chrono::seconds(10)));
    EXPECT_GE(Clock::now() - resumed, second * 24);

    node->driver->GetDriver()->PauseMetersAndKeepalives(true);
    const auto before = Clock::now();
    node.reset();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(5));
}

// A request handler that throws costs that request only: the I/O thread goes on serving.
TEST(RuntimeTest, HandlerExceptionLeavesTheConnectionServed)
{
    struct ThrowingStorage : Ostrel3::IModifyStorage
    {
        void ProcessGetSetValue(Ostrel3::MessageSignalData&) override
        {
            throw std::runtime_error("storage broke");
        }
        void ProcessAddAttribute(Ostrel3::MessageSignalData&) override {}
        void ProcessRemoveAttribute(Ostrel3::MessageSignalData&) override {}
    } storage;
    LogCapture log;
    DriverOptions options;
    options.storage = &storage;
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    LoopbackPeer peer = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(peer.ReadLines(1), peerQuery);
    ASSERT_TRUE(peer.Send("Set^Gain^1\nFoo^3\n"));
    EXPECT_TRUE(ReceivesLine(peer, "@Unrecognized^Foo^3\n"));
    EXPECT_GE(log.CountContaining("storage broke"), 1u);
}

// A start that fails (the port is taken) releases everything it made: the port it bound
// is free again and no runtime is left.
TEST(RuntimeTest, FailedStartReleasesWhatItMade)
{
    LoopbackPeer taken = LoopbackPeer::Listen();
    const std::uint16_t port = taken.Port();
    LogCapture log;
    DriverOptions options;
    options.port = port;
    RunningDriver node(options);
    EXPECT_FALSE(node.started);
    EXPECT_EQ(node.driver->GetDriver(), nullptr);
    EXPECT_EQ(node.driver->GetLibrary(), nullptr);
    EXPECT_NO_THROW(LoopbackPeer::Datagram("127.0.0.1", port));
}

// Meters are polled every ceil(interval / tick) ticks; 0 or less selects 150 ms.
TEST(RuntimeTest, MeterPollingPeriodRoundsUpToWholeTicks)
{
    struct Case
    {
        int interval;
        int tick;
        unsigned long long every;
    };
    for (const Case& c : {Case{150, 50, 3}, Case{200, 50, 4}, Case{120, 50, 3}, Case{0, 50, 3},
                          Case{-10, 50, 3}, Case{10, 50, 1}, Case{151, 50, 4}}) {
        EXPECT_EQ(Ostrel3::RunOstrel3::MeterPollTicks(c.interval, std::chrono::milliseconds(c.tick)), c.every)
            << c.interval << " ms";
    }
}

// A grouped answer keeps its frame: the batch's opening and closing markers go out on the
// same path as its members, in order, even while a command to the peer is outstanding.
TEST(RuntimeTest, BatchMarkersFrameTheirMembers)
{
    struct Interface : Ostrel3::ICommandInterface
    {
        explicit Interface(std::string name)
            : name(std::move(name))
        {}
        std::string Name() const override { return name; }
        std::string Version() const override { return "1.0"; }
        void Execute(const std::vector<Ostrel3::MessageParameter>&) override {}
        std::string name;
    } echo("Echo"), mute("Mute");
    DriverOptions options;
    options.commandInterfaces = {&echo, &mute};
    RunningDriver node(options);
    ASSERT_TRUE(node.started);
    LoopbackPeer peer = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(peer.ReadLines(1), peerQuery); // left unanswered: the query stays outstanding
    ASSERT_TRUE(peer.Send("List^Interfaces\n"));
    const std::string answer = peer.ReadLines(4);
    const std::size_t begin = answer.find("^Begin\n");
    ASSERT_NE(begin, std::string::npos) << answer;
    const std::string header = answer.substr(0, begin); // "Batch^" and the batch's id
    EXPECT_EQ(header.rfind("Batch^", 0), 0u) << answer;
    EXPECT_EQ(answer,
              header + "^Begin\n@List^Interfaces^Echo^1.0\n@List^Interfaces^Mute^1.0\n" + header + "^End\n");
}

// A connection that closes in the middle of a text block leaves no block behind: later
// connections (whose handles may be the same) are read as lines.
TEST(RuntimeTest, BlockOfAClosedConnectionIsForgotten)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        LoopbackPeer peer = LoopbackPeer::Connect(node.ControlPort());
        EXPECT_EQ(peer.ReadLines(1), peerQuery);
        ASSERT_TRUE(peer.Send("TextBlock^Begin^100\npartial"));
        ASSERT_TRUE(peer.Send("Foo^1\n"));
        EXPECT_EQ(peer.ReadLines(1, std::chrono::milliseconds(100)), "");
        peer.Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        LoopbackPeer next = LoopbackPeer::Connect(node.ControlPort());
        EXPECT_EQ(next.ReadLines(1), peerQuery);
        ASSERT_TRUE(next.Send("Foo^2\n"));
        EXPECT_EQ(next.ReadLines(1), "@Unrecognized^Foo^2\n");
    }
}

// A peer that names one identity after another belongs to the last one only, and its close
// leaves no user behind: nothing the host's meter polling or the context dump reads points at
// a connection that has gone, and fresh identities do not pile up.
TEST(RuntimeTest, PeerChangingItsIdentityBelongsToOneUser)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    Ostrel3::RunOstrel3& runtime = *node.driver->GetDriver();
    const auto guid = [](unsigned n) {
        char text[40];
        std::snprintf(text, sizeof text, "%08x-0000-4000-8000-00000000abcd", n);
        return std::string(text);
    };
    const auto users = [&runtime] {
        const std::string dump = runtime.SpillContextInfo();
        std::size_t count = 0;
        for (std::size_t at = dump.find(" ConnectionContexts: "); at != std::string::npos;
             at = dump.find(" ConnectionContexts: ", at + 1)) {
            ++count;
        }
        return count;
    };
    // The host polls the meters of the first identity, as it does for a loudspeaker it knows.
    runtime.AddMeter(boost::uuids::string_generator()(guid(0)), "");

    LoopbackPeer peer = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(peer.ReadLines(1), peerQuery);
    std::string replies;
    const unsigned identities = 2000;
    for (unsigned n = 0; n < identities; ++n) {
        replies += "@Disco^Guid^" + guid(n) + "\n";
    }
    ASSERT_TRUE(peer.Send(replies + "Foo\n"));
    EXPECT_EQ(peer.ReadLines(1), "@Unrecognized^Foo\n");
    const std::string dump = runtime.SpillContextInfo();
    EXPECT_EQ(users(), 1u) << dump;
    EXPECT_NE(dump.find(" UUID: " + guid(identities - 1) + " ConnectionContexts: 1"), std::string::npos)
        << dump;
    EXPECT_EQ(dump.find(guid(0)), std::string::npos) << dump;

    peer.Close();
    EXPECT_TRUE(WaitUntil([&] { return runtime.GetOstrelRemoteInfo().empty(); }));
    std::this_thread::sleep_for(ShortTimings().tick * 10); // meter polls run meanwhile
    EXPECT_EQ(users(), 0u) << runtime.SpillContextInfo();
    EXPECT_EQ(&runtime.GetConnectionByUuid(boost::uuids::string_generator()(guid(0))),
              &Ostrel3::ConnectionContext::Empty);
}

// Lookups of connections the runtime does not know answer the one empty context; only known
// connections take an acknowledgement setting.
TEST(RuntimeTest, UnknownConnectionsGetTheEmptyContext)
{
    RunningDriver node;
    ASSERT_TRUE(node.started);
    Ostrel3::RunOstrel3& runtime = *node.driver->GetDriver();
    int other = 0;
    const Ostrel3::ConnectionHandle unknown = &other;
    EXPECT_EQ(&runtime.GetConnectionContext(unknown), &Ostrel3::ConnectionContext::Empty);
    EXPECT_EQ(&node.driver->GetConnectionByHandle(nullptr), &Ostrel3::ConnectionContext::Empty);
    EXPECT_TRUE(Ostrel3::ConnectionContext::Empty.isAckRequired);
    EXPECT_EQ(Ostrel3::ConnectionContext::Empty.connection, nullptr);
    EXPECT_FALSE(runtime.GetIsAckRequired(unknown));
    EXPECT_FALSE(runtime.SetIsAckRequired(unknown, false));

    LoopbackPeer peer = LoopbackPeer::Connect(node.ControlPort());
    EXPECT_EQ(peer.ReadLines(1), peerQuery);
    const std::vector<Ostrel3::ConnectionContext> contexts = runtime.GetOstrelRemoteInfo();
    ASSERT_EQ(contexts.size(), 1u);
    const Ostrel3::ConnectionHandle known = contexts.front().connection;
    EXPECT_FALSE(contexts.front().isClient);
    EXPECT_TRUE(runtime.GetIsAckRequired(known));
    EXPECT_TRUE(runtime.SetIsAckRequired(known, false));
    EXPECT_FALSE(runtime.GetIsAckRequired(known));
    EXPECT_FALSE(runtime.SetCurrentFolder(known, nullptr));
}
