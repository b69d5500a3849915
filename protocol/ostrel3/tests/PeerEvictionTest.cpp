#include "DriverFixture.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Ostrel3Test;

namespace {

const std::string peerQuery = "Disco^IP^Port^SubnetMask^Gateway^Dhcp^Guid^Classname^Node\n";

// The transport's clock, moved by the test in whole seconds.
class SteppedClock
{
public:
    std::chrono::steady_clock::time_point Now() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::seconds(1000 + m_seconds.load()));
    }
    void Set(int seconds) { m_seconds = seconds; }

private:
    std::atomic<int> m_seconds{0};
};

enum class Manner
{
    Silent,   // connects and says nothing
    Dripping, // leaves half a line
    Talking,  // completes a line when it connects
};

struct Holder
{
    const char* source;
    Manner manner;
    int connectsAt; // seconds
};

struct EvictionCase
{
    const char* name;
    std::vector<Holder> holders;
    const char* newcomer;
    int newcomerAt;
    // The holder let go for the newcomer; -1: the newcomer is refused.
    int evicted;
    // What the log line says of the holder's silence.
    const char* silence;
};

void PrintTo(const EvictionCase& evictionCase, std::ostream* out)
{
    *out << evictionCase.name;
}

// A peer that asks and gets its answer.
bool Answered(LoopbackPeer& peer, const std::string& line)
{
    return peer.Send(line) && peer.ReadLines(1) == "@Unrecognized^" + line;
}

class PeerEvictionTest : public ::testing::TestWithParam<EvictionCase>
{};

} // namespace

// A node that holds four connections, two from one address: a newcomer takes the place of a
// holder that never completed a message before one that did, then of the address that holds
// the most places, then of the one that has gone longest without completing a message; of its
// own address when that is full. Holders that completed a message within the last minute keep
// their places, and the newcomer is refused only when every candidate talks. The first one let
// go is named in the log.
TEST_P(PeerEvictionTest, ANewcomerTakesThePlaceOfTheQuietestHolder)
{
    const EvictionCase& evictionCase = GetParam();
    LogCapture log;
    SteppedClock clock;
    DriverOptions options;
    options.limits.maxConnections = 4;
    options.limits.maxConnectionsPerAddress = 2;
    options.clock = [&clock] { return clock.Now(); };
    RunningDriver node(options);
    ASSERT_TRUE(node.started);

    std::vector<LoopbackPeer> holders;
    for (const Holder& holder : evictionCase.holders) {
        clock.Set(holder.connectsAt);
        holders.push_back(LoopbackPeer::ConnectFrom(holder.source, "127.0.0.1", node.ControlPort()));
        ASSERT_EQ(holders.back().ReadLines(1), peerQuery) << holder.source;
        if (holder.manner == Manner::Talking) {
            ASSERT_TRUE(Answered(holders.back(), "Foo^hello\n"));
        } else if (holder.manner == Manner::Dripping) {
            ASSERT_TRUE(holders.back().Send("Foo^half a li"));
        }
    }

    clock.Set(evictionCase.newcomerAt);
    LoopbackPeer newcomer = LoopbackPeer::ConnectFrom(evictionCase.newcomer, "127.0.0.1", node.ControlPort());
    if (evictionCase.evicted < 0) {
        EXPECT_TRUE(newcomer.WaitClosed());
        EXPECT_EQ(log.CountContaining(std::string("refused a TCP connection from ") + evictionCase.newcomer),
                  1u);
    } else {
        ASSERT_EQ(newcomer.ReadLines(1), peerQuery);
        EXPECT_TRUE(Answered(newcomer, "Foo^newcomer\n"));
        LoopbackPeer& evicted = holders[std::size_t(evictionCase.evicted)];
        EXPECT_TRUE(evicted.WaitClosed());
        const std::string named =
            "let go of TCP peer " +
            std::string(evictionCase.holders[std::size_t(evictionCase.evicted)].source) + ":" +
            std::to_string(evicted.Port()) + " (" + evictionCase.silence +
            ") to make room for a connection from " + evictionCase.newcomer;
        EXPECT_EQ(log.CountContaining(named), 1u) << named;
    }
    EXPECT_EQ(log.CountContaining("let go of TCP peer"), evictionCase.evicted < 0 ? 0u : 1u);

    // Everyone else keeps the place, and is answered.
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (int(i) == evictionCase.evicted) {
            continue;
        }
        const Manner manner = evictionCase.holders[i].manner;
        if (manner == Manner::Dripping) {
            ASSERT_TRUE(holders[i].Send("ne\n"));
            EXPECT_EQ(holders[i].ReadLines(1), "@Unrecognized^Foo^half a line\n") << i;
        } else {
            EXPECT_TRUE(Answered(holders[i], "Foo^still here\n")) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HostilePeers, PeerEvictionTest,
    ::testing::Values(EvictionCase{"SilentHoldersGiveWay",
                                   {{"127.0.0.11", Manner::Silent, 0},
                                    {"127.0.0.12", Manner::Silent, 1},
                                    {"127.0.0.13", Manner::Silent, 2},
                                    {"127.0.0.14", Manner::Silent, 3}},
                                   "127.0.0.20",
                                   10,
                                   0,
                                   "no message completed in the 10.0 s since it connected"},
                      EvictionCase{"DrippingHoldersGiveWay",
                                   {{"127.0.0.11", Manner::Dripping, 0},
                                    {"127.0.0.12", Manner::Dripping, 1},
                                    {"127.0.0.13", Manner::Dripping, 2},
                                    {"127.0.0.14", Manner::Dripping, 3}},
                                   "127.0.0.20",
                                   4,
                                   0,
                                   "no message completed in the 4.0 s since it connected"},
                      EvictionCase{"TalkingHoldersKeepTheirPlaces",
                                   {{"127.0.0.11", Manner::Talking, 0},
                                    {"127.0.0.12", Manner::Talking, 1},
                                    {"127.0.0.13", Manner::Talking, 2},
                                    {"127.0.0.14", Manner::Talking, 3}},
                                   "127.0.0.20",
                                   10,
                                   -1,
                                   ""},
                      EvictionCase{"ATalkingHolderOutlastsNewerQuietOnes",
                                   {{"127.0.0.11", Manner::Talking, 0},
                                    {"127.0.0.12", Manner::Dripping, 1},
                                    {"127.0.0.13", Manner::Silent, 2},
                                    {"127.0.0.14", Manner::Silent, 3}},
                                   "127.0.0.20",
                                   10,
                                   1,
                                   "no message completed in the 9.0 s since it connected"},
                      EvictionCase{"TalkOlderThanAMinuteKeepsNothing",
                                   {{"127.0.0.11", Manner::Talking, 0},
                                    {"127.0.0.12", Manner::Talking, 30},
                                    {"127.0.0.13", Manner::Talking, 40},
                                    {"127.0.0.14", Manner::Talking, 50}},
                                   "127.0.0.20",
                                   65,
                                   0,
                                   "no message completed for 65.0 s"},
                      EvictionCase{"AFullAddressGivesUpItsOwnQuietest",
                                   {{"127.0.0.12", Manner::Silent, 0},
                                    {"127.0.0.12", Manner::Silent, 1},
                                    {"127.0.0.11", Manner::Silent, 2},
                                    {"127.0.0.11", Manner::Dripping, 3}},
                                   "127.0.0.11",
                                   10,
                                   2,
                                   "no message completed in the 8.0 s since it connected"},
                      EvictionCase{"AFullAddressOfTalkersRefusesThoughOthersAreSilent",
                                   {{"127.0.0.12", Manner::Silent, 0},
                                    {"127.0.0.12", Manner::Silent, 1},
                                    {"127.0.0.11", Manner::Talking, 2},
                                    {"127.0.0.11", Manner::Talking, 3}},
                                   "127.0.0.11",
                                   10,
                                   -1,
                                   ""},
                      // A client that listens quietly after it talked (a console reader, a
                      // subscriber waiting for publications) outlasts connections that never
                      // completed anything, however fresh they are.
                      EvictionCase{"AQuietListenerOutlastsNewerSilentOnes",
                                   {{"127.0.0.11", Manner::Talking, 0},
                                    {"127.0.0.12", Manner::Silent, 90},
                                    {"127.0.0.13", Manner::Dripping, 91},
                                    {"127.0.0.14", Manner::Silent, 92}},
                                   "127.0.0.20",
                                   100,
                                   1,
                                   "no message completed in the 10.0 s since it connected"},
                      EvictionCase{"TheAddressHoldingTheMostPlacesGivesWayFirst",
                                   {{"127.0.0.11", Manner::Silent, 0},
                                    {"127.0.0.12", Manner::Silent, 1},
                                    {"127.0.0.12", Manner::Dripping, 2},
                                    {"127.0.0.13", Manner::Talking, 3}},
                                   "127.0.0.20",
                                   10,
                                   1,
                                   "no message completed in the 9.0 s since it connected"},
                      EvictionCase{"AmongQuietTalkersTheAddressHoldingTheMostPlacesGoes",
                                   {{"127.0.0.11", Manner::Talking, 0},
                                    {"127.0.0.12", Manner::Talking, 10},
                                    {"127.0.0.12", Manner::Talking, 20},
                                    {"127.0.0.13", Manner::Talking, 5}},
                                   "127.0.0.20",
                                   100,
                                   1,
                                   "no message completed for 90.0 s"},
                      EvictionCase{"AFreshAddressTakesTheQuietestOfAll",
                                   {{"127.0.0.12", Manner::Silent, 0},
                                    {"127.0.0.12", Manner::Silent, 1},
                                    {"127.0.0.11", Manner::Silent, 2},
                                    {"127.0.0.11", Manner::Talking, 3}},
                                   "127.0.0.20",
                                   10,
                                   0,
                                   "no message completed in the 10.0 s since it connected"}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return std::string(info.param.name); });

// A sustained flood of connections that never complete a message, on a node with three places:
// the client that talked and then listened quietly keeps its place throughout, the flood's
// evictions are one line and a count, and the eviction of a client that had talked is named
// however many went before it in the same minute.
TEST(PeerEvictionFlood, SilentConnectionsAreCountedAndTalkersNamed)
{
    LogCapture log;
    SteppedClock clock;
    DriverOptions options;
    options.limits.maxConnections = 3;
    options.clock = [&clock] { return clock.Now(); };
    auto node = std::make_unique<RunningDriver>(options);
    ASSERT_TRUE(node->started);
    const std::uint16_t port = node->ControlPort();

    LoopbackPeer listener = LoopbackPeer::ConnectFrom("127.0.0.11", "127.0.0.1", port);
    ASSERT_EQ(listener.ReadLines(1), peerQuery);
    ASSERT_TRUE(Answered(listener, "Foo^subscribe\n"));

    clock.Set(100);
    const int floodSize = 150;
    std::vector<LoopbackPeer> flood;
    for (int i = 0; i < floodSize; ++i) {
        flood.push_back(LoopbackPeer::ConnectFrom("127.0.0.20", "127.0.0.1", port));
        // Asked once accepted, and so once a place was made for it.
        ASSERT_EQ(flood.back().ReadLines(1), peerQuery) << i;
    }

    // Two talkers take the last flooding places; in the same minute, a newcomer finds only the
    // listener, quiet for longer than the grace, to take the place of.
    std::vector<LoopbackPeer> talkers;
    for (const char* source : {"127.0.0.12", "127.0.0.13"}) {
        talkers.push_back(LoopbackPeer::ConnectFrom(source, "127.0.0.1", port));
        ASSERT_EQ(talkers.back().ReadLines(1), peerQuery);
        ASSERT_TRUE(Answered(talkers.back(), "Foo^hello\n"));
    }
    clock.Set(130);
    LoopbackPeer newcomer = LoopbackPeer::ConnectFrom("127.0.0.14", "127.0.0.1", port);
    ASSERT_EQ(newcomer.ReadLines(1), peerQuery);
    EXPECT_TRUE(listener.WaitClosed());
    EXPECT_EQ(log.CountContaining("let go of TCP peer 127.0.0.11:" + std::to_string(listener.Port()) +
                                  " (no message completed for 130.0 s) to make room for a connection "
                                  "from 127.0.0.14"),
              1u);
    EXPECT_EQ(log.CountContaining("let go of TCP peer 127.0.0.20"), 1u);
    EXPECT_EQ(log.CountContaining("let go of TCP peer"), 2u);

    // The flood's count is written when the node goes (networking stops), the run being still on.
    node.reset();
    const int letGo = floodSize - 2 + 2; // the flood beyond its first two places, and the talkers'
    EXPECT_EQ(log.CountContaining("TCP peers let go that never completed a message: stopped with "
                                  "networking after " +
                                  std::to_string(letGo) + " connections in 30 s"),
              1u);
}

// Newcomers that find every place held by talkers are refused: one line when the refusals
// begin, and their count once a connection is taken in after ten quiet minutes.
TEST(PeerEvictionFlood, RefusalsAreCounted)
{
    LogCapture log;
    SteppedClock clock;
    DriverOptions options;
    options.limits.maxConnections = 2;
    options.clock = [&clock] { return clock.Now(); };
    auto node = std::make_unique<RunningDriver>(options);
    ASSERT_TRUE(node->started);
    const std::uint16_t port = node->ControlPort();

    std::vector<LoopbackPeer> talkers;
    for (const char* source : {"127.0.0.11", "127.0.0.12"}) {
        talkers.push_back(LoopbackPeer::ConnectFrom(source, "127.0.0.1", port));
        ASSERT_EQ(talkers.back().ReadLines(1), peerQuery);
        ASSERT_TRUE(Answered(talkers.back(), "Foo^hello\n"));
    }
    clock.Set(10);
    const int refusedCount = 1001;
    for (int i = 0; i < refusedCount; ++i) {
        LoopbackPeer refused = LoopbackPeer::ConnectFrom("127.0.0.20", "127.0.0.1", port);
        ASSERT_TRUE(refused.WaitClosed()) << i;
    }
    EXPECT_EQ(log.CountContaining("refused a TCP connection from 127.0.0.20"), 1u);

    // Ten minutes later the talkers have gone quiet: a newcomer takes a place, and the run of
    // refusals is over.
    clock.Set(610);
    LoopbackPeer newcomer = LoopbackPeer::ConnectFrom("127.0.0.13", "127.0.0.1", port);
    ASSERT_EQ(newcomer.ReadLines(1), peerQuery);
    EXPECT_EQ(log.CountContaining("TCP connections refused: none for 600 s, over after " +
                                  std::to_string(refusedCount) + " connections in 0 s"),
              1u);

    EXPECT_EQ(log.CountContaining("refused a TCP connection from"), 1u);
}
