#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Ostrel3 {

// Tells threads waiting for a change of some state (guarded elsewhere) that it may have
// changed. A waiter notes the count, checks its state, and waits for the count to move on.
// Advancing costs a system call only when a waiter sleeps; no lock is taken on either side.
//
//     for (;;) {
//         const auto seen = events.Count();
//         if (stateIsWhatIWant()) return true;
//         if (!events.WaitPast(seen, deadline)) return stateIsWhatIWant();
//     }
//
// A reply over loopback or a local network often comes sooner than a sleeping thread is
// woken, so a waiter may first stay on the processor for a short while, then sleep. On a busy
// machine that only keeps a processor from the threads the reply has to pass (a woken thread
// tends to be placed where the waiter spins), so the count keeps the average wait of both
// ways and waits the way that has lately been quicker, trying the other way now and then.
class EventCount
{
public:
    using Clock = std::chrono::steady_clock;

    // How long a waiter stays on the processor before it sleeps.
    static constexpr std::chrono::microseconds SpinTime{50};
    // One wait in so many goes the way that has lately been slower.
    static constexpr unsigned TryOtherEvery = 256;

    EventCount() = default;
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    std::uint32_t Count() const { return m_count.load(std::memory_order_seq_cst); }

    // The state changed: wakes every waiter.
    void Advance();

    // Returns true once the count is no longer seen, false at the deadline.
    bool WaitPast(std::uint32_t seen, Clock::time_point deadline);

private:
    bool SpinsNext();
    bool Spin(std::uint32_t seen, Clock::time_point end) const;
    bool Sleep(std::uint32_t seen, Clock::time_point deadline);

    // The word the sleepers wait on (a 32-bit futex word on Linux).
    std::atomic<std::uint32_t> m_count{0};
    std::atomic<std::uint32_t> m_sleepers{0};
    // The choice of the next waits: average waits (ns) either way, and a count of waits.
    std::atomic<std::int64_t> m_spinningWait{0};
    std::atomic<std::int64_t> m_sleepingWait{0};
    std::atomic<std::uint32_t> m_waits{0};
};

} // namespace Ostrel3
