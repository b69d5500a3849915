#include "ostrel3/transport/EventCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Ostrel3;

namespace {

// Two threads hand a turn back and forth, each telling the other through its own count; now
// and then one dawdles, so that the other has gone to sleep when it is told. A lost wake-up
// shows as a wait that lasts until its deadline.
TEST(EventCount, NoHandOverIsLost)
{
    constexpr int rounds = 3000;
    std::atomic<int> turn{0};
    std::atomic<bool> lost{false};
    // Waits until the turn is the given one; false when a wait ran into its deadline.
    const auto awaitTurn = [&](EventCount& events, int wanted) {
        for (;;) {
            const std::uint32_t seen = events.Count();
            if (turn.load() == wanted) {
                return true;
            }
            if (lost) {
                return false;
            }
            const auto deadline = EventCount::Clock::now() + std::chrono::seconds(5);
            events.WaitPast(seen, deadline);
            if (EventCount::Clock::now() >= deadline) {
                lost = true;
                return false;
            }
        }
    };
    const auto pass = [&](EventCount& events, int next, int round) {
        if (round % 300 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        turn.store(next);
        events.Advance();
    };
    EventCount toSecond;
    EventCount toFirst;
    std::thread second([&] {
        for (int round = 0; round < rounds && awaitTurn(toSecond, 2 * round + 1); ++round) {
            pass(toFirst, 2 * round + 2, round + 150);
        }
    });
    for (int round = 0; round < rounds; ++round) {
        pass(toSecond, 2 * round + 1, round);
        if (!awaitTurn(toFirst, 2 * round + 2)) {
            break;
        }
    }
    second.join();
    EXPECT_FALSE(lost);
    EXPECT_EQ(turn.load(), 2 * rounds);
}

TEST(EventCount, WaitEndsAtTheDeadlineOrAtOnceWhenAlreadyPast)
{
    EventCount events;
    const std::uint32_t seen = events.Count();
    const auto start = EventCount::Clock::now();
    EXPECT_FALSE(events.WaitPast(seen, start + std::chrono::milliseconds(20)));
    EXPECT_GE(EventCount::Clock::now() - start, std::chrono::milliseconds(20));

    events.Advance();
    EXPECT_TRUE(events.WaitPast(seen, EventCount::Clock::now() + std::chrono::seconds(20)));
}

} // namespace
