#include "CaseName.h"
#include "FakeLibrary.h"
#include "LineService.h"
#include "LogCapture.h"
#include "LoopbackPeer.h"
#include "TransportFixture.h"

#include "ostrel3/transport/CommandQueue.h"

#include <boost/asio/post.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using namespace Ostrel3;
using namespace Ostrel3Test;
using boost::posix_time::milliseconds;
using boost::posix_time::ptime;

namespace {

using Texts = std::vector<std::string>;

// A queue on a fake transport with one TCP connection; the class-wide state is reset around
// each test.
class Queue : public ::testing::Test
{
protected:
    Queue()
        : connection(library.AddConnection())
    {
        CommandQueue::_faderUpdateIntervalMS = 0;
    }

    ~Queue() override
    {
        queue.ConnectionClosed(connection);
        CommandQueue::_faderUpdateIntervalMS = 0;
        CommandQueue::SetClock(nullptr);
    }

    void Send(const std::string& command) { queue.SendReadyCommand(connection, ToBytes(command)); }

    Texts Waiting() const
    {
        Texts texts;
        for (const ByteVector& command : CommandQueue::GetWaitingCommands(connection)) {
            texts.emplace_back(command.begin(), command.end());
        }
        return texts;
    }

    Texts Sent() const { return library.Sent(connection); }

    FakeLibrary library;
    CommandQueue queue{&library};
    ConnectionHandle connection;
};

struct FoldCase
{
    const char* name;
    Texts waiting;
    std::string command;
    Texts expected;
};

// The case name stands for the case in test names.
void PrintTo(const FoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class Folding : public Queue, public ::testing::WithParamInterface<FoldCase>
{};

TEST_P(Folding, NewCommandAgainstTheWaitingOnes)
{
    const FoldCase& c = GetParam();
    Send("Get^outstanding^");
    for (const std::string& command : c.waiting) {
        Send(command);
    }
    ASSERT_EQ(Waiting().size(), c.waiting.size()) << "the set-up itself must not fold";
    Send(c.command);
    EXPECT_EQ(Waiting(), c.expected);
    EXPECT_EQ(Sent(), Texts{"Get^outstanding^"});
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Folding,
    ::testing::Values(
        FoldCase{"EqualGetKeepsTheFirst",
                 {"Get^a^", "Set^b^1", "Get^x^"},
                 "Get^a^",
                 {"Get^a^", "Set^b^1", "Get^x^"}},
        FoldCase{"EqualMetersFolds", {"Meters"}, "Meters", {"Meters"}},
        FoldCase{"GetWithoutSeparatorIsAppended", {"Get"}, "Get", {"Get", "Get"}},
        FoldCase{"OtherCommandsAreAppended", {"Sub^x^"}, "Sub^x^", {"Sub^x^", "Sub^x^"}},
        FoldCase{"SetTakesTheNewestValueInPlace", {"Set^b^1", "Get^a^"}, "Set^b^2", {"Set^b^2", "Get^a^"}},
        FoldCase{"SetOfALongerPathIsAppended", {"Set^b^1"}, "Set^bb^2", {"Set^b^1", "Set^bb^2"}},
        FoldCase{"SetIsNotSwallowedByAPathSharingItsPrefix",
                 {"Set^A/GainTrim^1"},
                 "Set^A/Gain^-3",
                 {"Set^A/GainTrim^1", "Set^A/Gain^-3"}},
        FoldCase{"SetNeverFoldsIntoAGet", {"Get^b^"}, "Set^b^1", {"Get^b^", "Set^b^1"}},
        FoldCase{"SetWithoutValueFieldIsAppended", {"Set^b"}, "Set^b", {"Set^b", "Set^b"}},
        FoldCase{"SetWithEmptyPathIsAppended", {"Set^^1"}, "Set^^2", {"Set^^1", "Set^^2"}},
        FoldCase{"ShortCommandsAreAppended", {"Ge"}, "Ge", {"Ge", "Ge"}}),
    OmbrelTest::CaseName());

TEST_F(Queue, RepeatedGetWaitsOnce)
{
    Send("Get^outstanding^");
    Send("Get^a^");
    Send("Set^b^1");
    Send("Get^a^");
    Send("Get^a^");
    EXPECT_EQ(Waiting(), (Texts{"Get^a^", "Set^b^1"}));
}

TEST_F(Queue, OneCommandOutstandingPerConnection)
{
    Send("Set^Node/Gain^-3.5\n");
    Send("Set^Node/Gain^-4\n");
    Send("Get^Node/Gain^\n");
    EXPECT_EQ(Sent(), Texts{"Set^Node/Gain^-3.5\n"});

    queue.ReplyArrived(connection);
    EXPECT_EQ(Sent(), (Texts{"Set^Node/Gain^-3.5\n", "Set^Node/Gain^-4\n"}));
    queue.ReplyArrived(connection);
    queue.ReplyArrived(connection); // nothing waits: the connection is idle again
    Send("Get^x^\n");
    EXPECT_EQ(Sent(), (Texts{"Set^Node/Gain^-3.5\n", "Set^Node/Gain^-4\n", "Get^Node/Gain^\n", "Get^x^\n"}));
}

TEST_F(Queue, HandlesThatAreNotTcpConnectionsPassStraightThrough)
{
    const auto datagrams = reinterpret_cast<ConnectionHandle>(0x77);
    queue.SendReadyCommand(datagrams, ToBytes("Disco^IP\n"));
    queue.SendReadyCommand(datagrams, ToBytes("Disco^IP\n"));
    EXPECT_EQ(library.Sent(datagrams), (Texts{"Disco^IP\n", "Disco^IP\n"}));
    unsigned long long count = 99;
    EXPECT_FALSE(queue.GetRoundTripCount(datagrams, count));
    EXPECT_EQ(count, 0u);
}

TEST_F(Queue, ClosedConnectionDropsItsWaitingCommands)
{
    Send("Get^a^");
    Send("Get^b^");
    queue.ConnectionClosed(connection);
    EXPECT_TRUE(Waiting().empty());
    Send("Get^c^"); // a fresh entry: sent at once
    EXPECT_EQ(Sent(), (Texts{"Get^a^", "Get^c^"}));
}

TEST_F(Queue, FaderTimerSendsTheWaitingCommands)
{
    CommandQueue::_faderUpdateIntervalMS = 200;
    Send("Set^a^1");
    Send("Set^a^2"); // the first command always goes out at once; the second waits
    EXPECT_EQ(Sent(), Texts{"Set^a^1"});

    CommandQueue::_faderUpdateIntervalMS = 1; // runs every 10 ms
    queue.StartFaderTimer();
    queue.ReplyArrived(connection);
    EXPECT_EQ(Sent(), Texts{"Set^a^1"}); // the reply only frees the connection; the timer sends
    boost::asio::io_context& io = library.GetIOService();
    EXPECT_TRUE(WaitUntil([&] {
        io.run_for(std::chrono::milliseconds(5));
        return Sent().size() == 2;
    }));
    EXPECT_EQ(Sent().back(), "Set^a^2");

    Send("Set^a^3");
    queue.StopFaderTimer(); // one last tick, but the connection still waits for a reply
    EXPECT_EQ(Sent().size(), 2u);
}

// The thread that waits for its commands' replies while another thread dispatches them.
class AnswerWait : public Queue
{
protected:
    ~AnswerWait() override
    {
        if (other.joinable()) {
            other.join();
        }
    }

    // Runs the action on another thread after the delay (so that the waiter has gone to sleep).
    void Later(std::chrono::milliseconds delay, std::function<void()> action)
    {
        other = std::thread([delay, action] {
            std::this_thread::sleep_for(delay);
            action();
        });
    }

    // The wait of the thread that waits: whether it ended before the time-out, and how.
    bool WaitAnsweredLong()
    {
        const auto start = std::chrono::steady_clock::now();
        const bool answered = queue.WaitAnswered(connection, std::chrono::seconds(20));
        // A wake-up that never came ends only at the time-out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "not woken";
        return answered;
    }

    std::thread other;
};

TEST_F(AnswerWait, EndsWhenTheLastReplyArrives)
{
    EXPECT_TRUE(queue.WaitAnswered(connection, std::chrono::milliseconds(0))) << "nothing ever sent";
    Send("Set^a^1");
    Send("Get^b^"); // waits behind the first
    Later(std::chrono::milliseconds(20), [this] {
        queue.ReplyArrived(connection); // the second goes out: still awaited
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queue.ReplyArrived(connection);
    });
    EXPECT_TRUE(WaitAnsweredLong());
    EXPECT_EQ(Sent(), (Texts{"Set^a^1", "Get^b^"}));
}

TEST_F(AnswerWait, NeverBlocksTheThreadThatDispatchesTheReplies)
{
    LogCapture log;
    Send("Set^a^1");
    boost::asio::io_context& io = library.GetIOService();
    bool answered = true;
    boost::asio::post(io, [&] { answered = queue.WaitAnswered(connection, std::chrono::seconds(20)); });
    const auto start = std::chrono::steady_clock::now();
    io.run();
    EXPECT_FALSE(answered);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(log.CountContaining("waiting for replies on the thread that dispatches them"), 1u);
}

TEST_F(AnswerWait, CommandsLeftForTheFaderTimerAreStillAwaited)
{
    CommandQueue::_faderUpdateIntervalMS = 200;
    Send("Set^a^1");
    Send("Set^b^1");
    queue.ReplyArrived(connection); // frees the connection; the timer has not sent the second yet
    EXPECT_FALSE(queue.WaitAnswered(connection, std::chrono::milliseconds(30)));
}

TEST_F(AnswerWait, TimeOutOrCloseWithoutTheReplyIsFalse)
{
    Send("Set^a^1");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(queue.WaitAnswered(connection, std::chrono::milliseconds(30)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    Later(std::chrono::milliseconds(20), [this] { queue.ConnectionClosed(connection); });
    EXPECT_FALSE(WaitAnsweredLong());
}

class RoundTrips : public Queue
{
protected:
    RoundTrips()
    {
        CommandQueue::SetClock([this] { return now; });
    }

    // A command and, the given time later, its reply.
    void RoundTrip(long long replyAfterMs)
    {
        Send("Get^a^");
        now += milliseconds(replyAfterMs);
        queue.ReplyArrived(connection);
    }

    struct Statistics
    {
        unsigned long long count, average, median, maximum, minimum;
        bool operator==(const Statistics& other) const
        {
            return count == other.count && average == other.average && median == other.median &&
                   maximum == other.maximum && minimum == other.minimum;
        }
    };

    Statistics Read()
    {
        Statistics s{};
        EXPECT_TRUE(queue.GetRoundTripCount(connection, s.count));
        EXPECT_TRUE(queue.GetAvgRoundTripMS(connection, s.average));
        EXPECT_TRUE(queue.GetMedRoundTripMS(connection, s.median));
        EXPECT_TRUE(queue.GetMaxRoundTripMS(connection, s.maximum));
        EXPECT_TRUE(queue.GetMinRoundTripMS(connection, s.minimum));
        return s;
    }

    ptime now = boost::posix_time::time_from_string("2024-01-01 12:00:00.000");
};

TEST_F(RoundTrips, StatisticsOfTheSamples)
{
    Send("Get^first^"); // creates the entry
    queue.ReplyArrived(connection);
    ASSERT_TRUE(queue.SetGatherStats(connection, true));
    for (const long long roundTrip : {12, 3, 7, 20}) {
        RoundTrip(roundTrip);
    }
    EXPECT_EQ(Read(), (Statistics{4, 11, 10, 20, 3}));

    ptime last;
    ASSERT_TRUE(queue.GetLastMessageReceived(connection, last));
    EXPECT_EQ(last, now);
}

TEST_F(RoundTrips, WithoutSamplesAndWithoutEntry)
{
    Send("Get^first^");
    ASSERT_TRUE(queue.SetGatherStats(connection, true));
    EXPECT_EQ(Read(), (Statistics{0, 0, 0, 0, std::numeric_limits<unsigned long long>::max()}));

    const auto unknown = reinterpret_cast<ConnectionHandle>(0x99);
    unsigned long long value = 5;
    EXPECT_FALSE(queue.GetAvgRoundTripMS(unknown, value));
    EXPECT_EQ(value, 0u);
    EXPECT_FALSE(queue.GetMinRoundTripMS(unknown, value));
    EXPECT_EQ(value, 0u);
    EXPECT_FALSE(queue.SetGatherStats(unknown, true));
}

TEST_F(RoundTrips, SamplesAgeOutAndSwitchingClearsThem)
{
    Send("Get^first^");
    queue.ReplyArrived(connection);
    queue.SetGatherStats(true);
    RoundTrip(100);
    now += boost::posix_time::seconds(5);
    RoundTrip(30); // the first sample is 5 s old by now
    EXPECT_EQ(Read().count, 1u);
    EXPECT_EQ(Read().maximum, 30u);

    queue.SetGatherStats(connection, true); // on again: still starts afresh
    EXPECT_EQ(Read().count, 0u);
    RoundTrip(1);
    queue.SetGatherStats(false);
    RoundTrip(1);
    EXPECT_EQ(Read().count, 0u);
}

TEST(CommandQueueMedian, OddEvenAndRounding)
{
    const std::vector<std::pair<std::vector<unsigned long long>, unsigned long long>> cases = {
        {{}, 0}, {{7}, 7}, {{12, 3, 7, 20}, 10}, {{5, 1, 3}, 3}, {{1, 2}, 2}, {{2, 2}, 2}};
    for (auto c : cases) {
        EXPECT_EQ(CommandQueue::CalcMedian(c.first), c.second);
    }
}

TEST(CommandQueueTimer, QueueOutlivingItsLibraryLeavesNothingBehind)
{
    // The fader timer is class-wide and bound to the newest queue, on that queue's library.
    IOstrelLibrary* gone = GetOstrelLibrary();
    auto stale = std::make_unique<CommandQueue>(gone);
    CommandQueue::_faderUpdateIntervalMS = 10;
    stale->StartFaderTimer();
    gone->Destroy();
    stale.reset(); // releases a timer whose I/O service is gone

    FakeLibrary library;
    CommandQueue fresh(&library);
    fresh.StartFaderTimer();
    auto older = std::make_unique<CommandQueue>(&library);
    older.reset(); // not bound to the timer any more: leaves it alone
    CommandQueue::_faderUpdateIntervalMS = 0;
    fresh.StopFaderTimer();
}

// The road of a loudspeaker change on the wire: a command goes out at once when nothing is
// outstanding on its connection, and otherwise waits for the reply to the outstanding one.
TEST(CommandQueueOnLoopback, CommandsWaitForTheReplyToTheOutstandingOne)
{
    CommandQueue::_faderUpdateIntervalMS = 0;
    LibraryPointer library(GetOstrelLibrary());
    CommandQueue queue(library.get());
    auto service = std::make_unique<LineService>(*library, &queue);
    ConnectionEvents events;
    library->GetConnectionSignal().Attach(&events);
    ASSERT_TRUE(library->Start(Loopback(), TRANSPORT_TCP));
    LoopbackPeer loudspeaker = LoopbackPeer::Connect(library->GetListeningPort(TRANSPORT_TCP));
    const ConnectionHandle connection = events.WaitConnected();
    ASSERT_NE(connection, nullptr);

    queue.SendReadyCommand(connection, ToBytes("Set^Node/Gain^-3.5\n"));
    EXPECT_EQ(loudspeaker.ReadLines(1), "Set^Node/Gain^-3.5\n");
    queue.SendReadyCommand(connection, ToBytes("Set^Node/Gain^-4\n"));
    queue.SendReadyCommand(connection, ToBytes("Get^Node/Mute^\n"));
    queue.SendReadyCommand(connection, ToBytes("Set^Node/Gain^-6\n")); // folds: the newest value goes
    EXPECT_EQ(CommandQueue::GetWaitingCommands(connection).size(), 2u);

    ASSERT_TRUE(loudspeaker.Send("@Set^Node/Gain^-3.5\n"));
    EXPECT_EQ(loudspeaker.ReadLines(1), "Set^Node/Gain^-6\n");
    ASSERT_TRUE(loudspeaker.Send("@Set^Node/Gain^-6\n"));
    EXPECT_EQ(loudspeaker.ReadLines(1), "Get^Node/Mute^\n");
    ASSERT_TRUE(loudspeaker.Send("@Get^Node/Mute^0\n"));
    EXPECT_TRUE(queue.WaitAnswered(connection, std::chrono::seconds(20))); // told by the I/O thread
    ASSERT_TRUE(WaitUntil([&] { return service->Replies().size() == 3; }));

    queue.SendReadyCommand(connection, ToBytes("Get^Node/Gain^\n")); // idle again: at once
    EXPECT_EQ(loudspeaker.ReadLines(1), "Get^Node/Gain^\n");

    library->Stop();
    queue.ConnectionClosed(connection);
    service.reset();
}

} // namespace
