#include "DriverFixture.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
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
    Refused,  // is let in no further than the accept
};

// A peer that asks and gets its answer.
bool Answered(LoopbackPeer& peer, const std::string& line)
{
    return peer.Send(line) && peer.ReadLines(1) == "@Unrecognized^" + line;
}

// A node with few places on the stepped clock, with its log, and the peers that connect to it.
class EvictingNode
{
public:
    explicit EvictingNode(std::size_t places, std::size_t placesPerAddress = 32)
    {
        options.limits.maxConnections = places;
        options.limits.maxConnectionsPerAddress = placesPerAddress;
        options.clock = [this] { return clock.Now(); };
        // Time passes on the stepped clock only: the flood timer looks at it often.
        options.floodCheckInterval = std::chrono::milliseconds(2);
        Start();
    }

    void Start()
    {
        node = std::make_unique<RunningDriver>(options);
        EXPECT_TRUE(node->started);
    }
    // Networking stops: the node goes, and with it its transport.
    void Stop() { node.reset(); }

    // A peer from source (127.0.0.x) connecting at the given second and behaving as manner says,
    // once the node has taken it in (it asks every newcomer who it is) or shut it out.
    LoopbackPeer Connect(const std::string& source, Manner manner, int at)
    {
        clock.Set(at);
        LoopbackPeer peer = LoopbackPeer::ConnectFrom(source, "127.0.0.1", node->ControlPort());
        if (manner == Manner::Refused) {
            EXPECT_TRUE(peer.WaitClosed()) << source;
            return peer;
        }
        EXPECT_EQ(peer.ReadLines(1), peerQuery) << source;
        if (manner == Manner::Talking) {
            EXPECT_TRUE(Answered(peer, "Foo^hello\n")) << source;
        } else if (manner == Manner::Dripping) {
            EXPECT_TRUE(peer.Send("Foo^half a li")) << source;
        }
        return peer;
    }

    // Still served: a dripping peer's line completes, the others are answered.
    static bool Served(LoopbackPeer& peer, Manner manner)
    {
        if (manner == Manner::Dripping) {
            return peer.Send("ne\n") && peer.ReadLines(1) == "@Unrecognized^Foo^half a line\n";
        }
        return Answered(peer, "Foo^still here\n");
    }

    LogCapture log;
    SteppedClock clock;
    DriverOptions options;
    std::unique_ptr<RunningDriver> node;
};

// A holder: "11s0" is a peer from 127.0.0.11, silent, connecting at second 0 ("d" dripping,
// "t" talking).
struct Holder
{
    std::string source;
    Manner manner;
    int connectsAt;
};

std::vector<Holder> Holders(const std::string& spelled)
{
    std::vector<Holder> holders;
    std::istringstream words(spelled);
    for (std::string word; words >> word;) {
        const std::size_t letter = word.find_first_of("sdt");
        const char manner = word[letter];
        holders.push_back({"127.0.0." + word.substr(0, letter),
                           manner == 's'   ? Manner::Silent
                           : manner == 'd' ? Manner::Dripping
                                           : Manner::Talking,
                           std::stoi(word.substr(letter + 1))});
    }
    return holders;
}

struct EvictionCase
{
    const char* name;
    // On a node with four places, two per address; spelled as Holder says.
    const char* holders;
    // From 127.0.0.<newcomer>, at second newcomerAt.
    const char* newcomer;
    int newcomerAt;
    // The holder let go for the newcomer; -1: the newcomer is refused.
    int evicted;
};

void PrintTo(const EvictionCase& evictionCase, std::ostream* out)
{
    *out << evictionCase.name;
}

const EvictionCase evictionCases[] = {
    {"SilentHoldersGiveWay", "11s0 12s1 13s2 14s3", "20", 10, 0},
    {"DrippingHoldersGiveWay", "11d0 12d1 13d2 14d3", "20", 4, 0},
    {"TalkingHoldersKeepTheirPlaces", "11t0 12t1 13t2 14t3", "20", 10, -1},
    {"ATalkingHolderOutlastsNewerQuietOnes", "11t0 12d1 13s2 14s3", "20", 10, 1},
    {"TalkOlderThanAMinuteKeepsNothing", "11t0 12t30 13t40 14t50", "20", 65, 0},
    {"AFullAddressGivesUpItsOwnQuietest", "12s0 12s1 11s2 11d3", "11", 10, 2},
    {"AFullAddressOfTalkersRefusesThoughOthersAreSilent", "12s0 12s1 11t2 11t3", "11", 10, -1},
    // A client that listens quietly after it talked (a console reader, a subscriber waiting for
    // publications) outlasts connections that never completed anything, however fresh they are.
    {"AQuietListenerOutlastsNewerSilentOnes", "11t0 12s90 13d91 14s92", "20", 100, 1},
    {"TheAddressHoldingTheMostPlacesGivesWayFirst", "11s0 12s1 12d2 13t3", "20", 10, 1},
    {"AmongQuietTalkersTheAddressHoldingTheMostPlacesGoes", "11t0 12t10 12t20 13t5", "20", 100, 1},
    {"AFreshAddressTakesTheQuietestOfAll", "12s0 12s1 11s2 11t3", "20", 10, 0},
};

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
    EvictingNode node(4, 2);
    const std::vector<Holder> holders = Holders(evictionCase.holders);
    std::vector<LoopbackPeer> peers;
    peers.reserve(holders.size());
    for (const Holder& holder : holders) {
        peers.push_back(node.Connect(holder.source, holder.manner, holder.connectsAt));
    }

    const std::string newcomer = std::string("127.0.0.") + evictionCase.newcomer;
    const bool refused = evictionCase.evicted < 0;
    LoopbackPeer newcomerPeer =
        node.Connect(newcomer, refused ? Manner::Refused : Manner::Talking, evictionCase.newcomerAt);
    if (refused) {
        EXPECT_EQ(node.log.CountContaining("refused a TCP connection from " + newcomer), 1u);
    } else {
        const Holder& holder = holders[std::size_t(evictionCase.evicted)];
        LoopbackPeer& evicted = peers[std::size_t(evictionCase.evicted)];
        EXPECT_TRUE(evicted.WaitClosed());
        // A talker completed its message when it connected.
        const std::string quiet = std::to_string(evictionCase.newcomerAt - holder.connectsAt) + ".0 s";
        const std::string named =
            "let go of TCP peer " + holder.source + ":" + std::to_string(evicted.Port()) +
            " (no message completed " +
            (holder.manner == Manner::Talking ? "for " + quiet : "in the " + quiet + " since it connected") +
            ") to make room for a connection from " + newcomer;
        EXPECT_EQ(node.log.CountContaining(named), 1u) << named;
    }
    EXPECT_EQ(node.log.CountContaining("let go of TCP peer"), refused ? 0u : 1u);

    // Everyone else keeps the place, and is served.
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (int(i) != evictionCase.evicted) {
            EXPECT_TRUE(EvictingNode::Served(peers[i], holders[i].manner)) << holders[i].source;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HostilePeers, PeerEvictionTest, ::testing::ValuesIn(evictionCases),
                         [](const ::testing::TestParamInfo<EvictionCase>& info) {
                             return std::string(info.param.name);
                         });

// A sustained flood of connections that never complete a message, on a node with three places:
// the client that talked and then listened quietly keeps its place throughout, the flood's
// evictions are one line and a count, and the eviction of a client that had talked is named
// however many went before it in the same minute.
TEST(PeerEvictionFlood, SilentConnectionsAreCountedAndTalkersNamed)
{
    EvictingNode node(3);
    LoopbackPeer listener = node.Connect("127.0.0.11", Manner::Talking, 0);

    const int floodSize = 150;
    std::vector<LoopbackPeer> flood;
    flood.reserve(floodSize);
    for (int i = 0; i < floodSize; ++i) {
        // Asked once accepted, and so once a place was made for it.
        flood.push_back(node.Connect("127.0.0.20", Manner::Silent, 100));
    }

    // Two talkers take the last flooding places; in the same minute, a newcomer finds only the
    // listener, quiet for longer than the grace, to take the place of.
    std::vector<LoopbackPeer> talkers;
    for (const char* source : {"127.0.0.12", "127.0.0.13"}) {
        talkers.push_back(node.Connect(source, Manner::Talking, 100));
    }
    LoopbackPeer newcomer = node.Connect("127.0.0.14", Manner::Silent, 130);
    EXPECT_TRUE(listener.WaitClosed());
    EXPECT_EQ(node.log.CountContaining("let go of TCP peer 127.0.0.11:" + std::to_string(listener.Port()) +
                                       " (no message completed for 130.0 s) to make room for a "
                                       "connection from 127.0.0.14"),
              1u);
    EXPECT_EQ(node.log.CountContaining("let go of TCP peer 127.0.0.20"), 1u);
    EXPECT_EQ(node.log.CountContaining("let go of TCP peer"), 2u);

    // The flood's count is written when networking stops, the run being still on.
    node.Stop();
    const int letGo = floodSize - 2 + 2; // the flood beyond its first two places, and the talkers'
    EXPECT_EQ(node.log.CountContaining("TCP peers let go that never completed a message: stopped with "
                                       "networking after " +
                                       std::to_string(letGo) + " connections in 30 s"),
              1u);
}

namespace {

struct QuietFloodCase
{
    const char* name;
    // The two holders of the node's two places, at second 0; the flood comes at second 10.
    Manner holders;
    Manner flood;
    const char* begins;
    const char* closing;
};

void PrintTo(const QuietFloodCase& floodCase, std::ostream* out)
{
    *out << floodCase.name;
}

class PeerEvictionQuietFlood : public ::testing::TestWithParam<QuietFloodCase>
{};

} // namespace

// A flood that stops is over once it has been quiet for ten minutes: its count is written then,
// though no connection comes after it.
TEST_P(PeerEvictionQuietFlood, ItsCountIsWrittenAfterTheQuietTime)
{
    const QuietFloodCase& floodCase = GetParam();
    EvictingNode node(2);
    std::vector<LoopbackPeer> peers;
    for (const char* source : {"127.0.0.11", "127.0.0.12"}) {
        peers.push_back(node.Connect(source, floodCase.holders, 0));
    }
    const int floodSize = 20;
    for (int i = 0; i < floodSize; ++i) {
        peers.push_back(node.Connect("127.0.0.20", floodCase.flood, 10));
    }
    EXPECT_EQ(node.log.CountContaining(floodCase.begins), 1u);

    const std::string closing = std::string(floodCase.closing) + ": none for 600 s, over after " +
                                std::to_string(floodSize) + " connections in 0 s";
    node.clock.Set(609);
    // The timer looks every 2 ms: many times in this while, too early each time.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(node.log.CountContaining(closing), 0u);
    node.clock.Set(610);
    EXPECT_TRUE(WaitUntil([&] { return node.log.CountContaining(closing) == 1u; })) << closing;

    // The run is over: the stop has nothing more to say of it.
    node.Stop();
    EXPECT_EQ(node.log.CountContaining("TCP"), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    HostilePeers, PeerEvictionQuietFlood,
    ::testing::Values(QuietFloodCase{"Evictions", Manner::Silent, Manner::Silent, "let go of TCP peer",
                                     "TCP peers let go that never completed a message"},
                      QuietFloodCase{"Refusals", Manner::Talking, Manner::Refused,
                                     "refused a TCP connection from 127.0.0.20", "TCP connections refused"}),
    [](const ::testing::TestParamInfo<QuietFloodCase>& info) { return std::string(info.param.name); });

// Networking stopped (new Wi-Fi settings) and started again: a flood going on is over with the
// stop, in those words; the next start's flood is a run of its own. Nothing speaks of shutdown.
TEST(PeerEvictionFlood, NetworkingStoppedAndStartedAgainEndsTheFloodWithTheStop)
{
    EvictingNode node(2);
    for (int round = 0; round < 2; ++round) {
        std::vector<LoopbackPeer> peers;
        for (const char* source : {"127.0.0.11", "127.0.0.12"}) {
            peers.push_back(node.Connect(source, Manner::Talking, 0));
        }
        for (int i = 0; i < 3; ++i) {
            peers.push_back(node.Connect("127.0.0.20", Manner::Refused, 5));
        }
        node.Stop();
        EXPECT_EQ(node.log.CountContaining("refused a TCP connection from 127.0.0.20"), round + 1u);
        EXPECT_EQ(node.log.CountContaining("TCP connections refused: stopped with networking after 3 "
                                           "connections in 0 s"),
                  round + 1u);
        if (round == 0) {
            node.Start();
        }
    }
    EXPECT_EQ(node.log.CountContaining("shutdown"), 0u);
}
