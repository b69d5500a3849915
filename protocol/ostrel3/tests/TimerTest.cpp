#include "LogCapture.h"
#include "TransportFixture.h"

#include "ostrel3/transport/Timer.h"
#include "ostrel3/transport/TimerEventSink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace Ostrel3;
using namespace Ostrel3Test;

namespace {

class CountingSink : public TimerEventSink
{
public:
    explicit CountingSink(std::function<bool(Timer&)> action = nullptr)
        : m_action(std::move(action))
    {}

    bool OnTimeout(Timer& timer) override
    {
        ++count;
        return m_action ? m_action(timer) : true;
    }

    std::atomic<int> count{0};

private:
    std::function<bool(Timer&)> m_action;
};

// A timer on a running library's I/O thread.
class TimerOnLibrary : public ::testing::Test
{
protected:
    TimerOnLibrary()
        : library(GetOstrelLibrary())
    {
        EXPECT_TRUE(library->Start(Loopback(), TRANSPORT_TCP));
    }

    LibraryPointer library;
};

TEST_F(TimerOnLibrary, FalseEndsOnlyThatExpirysNotifications)
{
    CountingSink first([](Timer&) { return false; });
    CountingSink second;
    Timer timer(library->GetIOService());
    timer.Subscribe(&first);
    timer.Subscribe(&second);
    timer.Start(1);
    EXPECT_TRUE(WaitUntil([&] { return first.count >= 3; }));
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(second.count, 0);
}

TEST_F(TimerOnLibrary, SinkMayStopOrDestroyItsTimer)
{
    auto timer = std::make_unique<Timer>(library->GetIOService());
    CountingSink stopper([](Timer& t) {
        t.Stop();
        return true;
    });
    timer->Subscribe(&stopper);
    timer->Start(1);
    ASSERT_TRUE(WaitUntil([&] { return stopper.count == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return !timer->IsRunning(); }));

    std::atomic<Timer*> doomed{new Timer(library->GetIOService())};
    CountingSink destroyer([&](Timer& t) {
        delete &t;
        doomed = nullptr;
        return false;
    });
    CountingSink after;
    doomed.load()->Subscribe(&destroyer);
    doomed.load()->Subscribe(&after);
    doomed.load()->Start(1);
    EXPECT_TRUE(WaitUntil([&] { return doomed.load() == nullptr; }));
    EXPECT_EQ(after.count, 0);
}

TEST_F(TimerOnLibrary, ThrowingSinkDoesNotStopTheTimer)
{
    LogCapture log;
    CountingSink thrower([](Timer&) -> bool { throw std::runtime_error("sink failed"); });
    Timer timer(library->GetIOService());
    timer.Subscribe(&thrower);
    timer.Start(1);
    // The sink counts before it throws, so the log is what shows each failure was handled.
    EXPECT_TRUE(WaitUntil([&] { return log.CountContaining("timer sink failed: sink failed") >= 3; }));
    timer.Stop();
}

TEST_F(TimerOnLibrary, DestroyingWaitsForTheSinkInProgress)
{
    std::atomic<bool> inSink{false};
    std::atomic<bool> sinkDone{false};
    CountingSink slow([&](Timer&) {
        inSink = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sinkDone = true;
        return true;
    });
    auto timer = std::make_unique<Timer>(library->GetIOService());
    timer->Subscribe(&slow);
    timer->Start(1);
    ASSERT_TRUE(WaitUntil([&] { return inSink.load(); }));
    timer.reset();
    EXPECT_TRUE(sinkDone);
    const int calls = slow.count;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(slow.count, calls);
}

TEST(Timer, OutlivingItsIOServiceLeavesItInert)
{
    CountingSink sink;
    std::unique_ptr<Timer> timer;
    {
        LibraryPointer library(GetOstrelLibrary());
        ASSERT_TRUE(library->Start(Loopback(), TRANSPORT_TCP));
        timer = std::make_unique<Timer>(library->GetIOService());
        timer->Subscribe(&sink);
        timer->Start(1);
        ASSERT_TRUE(WaitUntil([&] { return sink.count > 0; }));
    }
    // The library and its I/O service are gone: the timer lets go of them.
    EXPECT_FALSE(timer->IsRunning());
    timer->Start(1);
    EXPECT_FALSE(timer->IsRunning());
    timer->Stop();
    timer.reset();
}

} // namespace
