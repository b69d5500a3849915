#include "LoopbackSupport.h"

#include "ostrellibrary/transport/Timer.h"
#include "ostrellibrary/transport/TimerEventSink.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace ostrellibrary;
using namespace OstrelTest;

// Counts expiries and does what a test asks on a given one.
class Sink : public TimerEventSink
{
public:
    void onTimeout(const Timer& timer) override
    {
        const int count = ++calls;
        if (action && count == actOn) {
            action(const_cast<Timer&>(timer));
        }
    }

    std::atomic<int> calls{0};
    int actOn = 0;
    std::function<void(Timer&)> action;
};

class TimerTest : public ::testing::Test
{
protected:
    ~TimerTest() override
    {
        io.call([this] { timer.reset(); });
    }
    void make(std::initializer_list<Sink*> sinks)
    {
        io.call([&] {
            timer = std::make_unique<Timer>(io.io());
            for (Sink* sink : sinks) {
                timer->subscribe(sink);
            }
        });
    }

    IoThread io;
    std::unique_ptr<Timer> timer;
};

TEST_F(TimerTest, FiresEveryPeriodUntilASinkStopsIt)
{
    Sink sink;
    sink.actOn = 3;
    sink.action = [](Timer& timer) { timer.stop(); };
    make({&sink});
    const auto started = std::chrono::steady_clock::now();
    io.call([&] { timer->start(20); });
    ASSERT_TRUE(waitUntil([&] { return sink.calls == 3; }));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 60ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sink.calls, 3);
    EXPECT_FALSE(io.call([&] { return timer->isActive(); }));
}

TEST_F(TimerTest, SinkMayUnsubscribeItselfWhileTheOthersAreStillTold)
{
    Sink leaving;
    Sink staying;
    leaving.actOn = 1;
    leaving.action = [&](Timer& timer) { timer.unsubscribe(&leaving); };
    make({&leaving, &staying});
    io.call([&] { timer->start(10); });
    ASSERT_TRUE(waitUntil([&] { return staying.calls >= 3; }));
    EXPECT_EQ(leaving.calls, 1);
}

TEST_F(TimerTest, SinkMayDestroyTheTimer)
{
    Sink destroying;
    Sink later;
    destroying.actOn = 2;
    destroying.action = [&](Timer&) { timer.reset(); };
    make({&destroying, &later});
    io.call([&] { timer->start(10); });
    ASSERT_TRUE(waitUntil([&] { return io.call([&] { return timer == nullptr; }); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(destroying.calls, 2);
    EXPECT_EQ(later.calls, 1);
}

TEST_F(TimerTest, RestartingPushesTheExpiryBack)
{
    Sink sink;
    make({&sink});
    io.call([&] { timer->start(400); });
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(30ms);
        io.call([&] { timer->restart(); });
    }
    EXPECT_EQ(sink.calls, 0);
    EXPECT_TRUE(waitUntil([&] { return sink.calls == 1; }));
}

} // namespace
