#include "ostrel3/transport/EventCount.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Ostrel3 {

namespace {

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the count must be usable as a futex word");

inline void relaxProcessor()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

std::uint32_t* futexWord(std::atomic<std::uint32_t>& word)
{
    return reinterpret_cast<std::uint32_t*>(&word);
}

// A running average of wait times in nanoseconds, starting from the first one. A long wait (a
// slow peer, a busy moment) counts as twice the spin time at most: a few of them must not
// turn the choice on their own.
void average(std::atomic<std::int64_t>& mean, std::int64_t sample)
{
    constexpr std::int64_t longest = std::chrono::nanoseconds(2 * EventCount::SpinTime).count();
    sample = std::min(sample, longest);
    const std::int64_t old = mean.load(std::memory_order_relaxed);
    mean.store(old == 0 ? sample : old + (sample - old) / 8, std::memory_order_relaxed);
}

} // namespace

void EventCount::Advance()
{
    // Sequentially consistent on both sides: either the waiter sees the new count before it
    // sleeps (the kernel compares the word once more), or this sees the sleeper and wakes it.
    m_count.fetch_add(1, std::memory_order_seq_cst);
    if (m_sleepers.load(std::memory_order_seq_cst) != 0) {
        syscall(SYS_futex, futexWord(m_count), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
    }
}

bool EventCount::SpinsNext()
{
    const bool spinningPays =
        m_spinningWait.load(std::memory_order_relaxed) <= m_sleepingWait.load(std::memory_order_relaxed);
    const bool tryOther =
        m_waits.fetch_add(1, std::memory_order_relaxed) % TryOtherEvery == TryOtherEvery - 1;
    return spinningPays != tryOther;
}

bool EventCount::Spin(std::uint32_t seen, Clock::time_point end) const
{
    for (unsigned round = 1;; ++round) {
        if (m_count.load(std::memory_order_seq_cst) != seen) {
            return true;
        }
        // The clock is read every few rounds only: a pause is far shorter than a clock read.
        if (round % 16 == 0 && Clock::now() >= end) {
            return false;
        }
        relaxProcessor();
    }
}

bool EventCount::Sleep(std::uint32_t seen, Clock::time_point deadline)
{
    m_sleepers.fetch_add(1, std::memory_order_seq_cst);
    bool moved = false;
    for (;;) {
        moved = m_count.load(std::memory_order_seq_cst) != seen;
        if (moved || Clock::now() >= deadline) {
            break;
        }
        // The steady clock is CLOCK_MONOTONIC, the clock of an absolute FUTEX_WAIT_BITSET.
        const auto at = deadline.time_since_epoch();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at);
        timespec until{};
        until.tv_sec = static_cast<time_t>(seconds.count());
        until.tv_nsec =
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(at - seconds).count());
        // Returns at a wake, at the deadline, at a signal, or at once when the count moved.
        syscall(SYS_futex, futexWord(m_count), FUTEX_WAIT_BITSET_PRIVATE, seen, &until, nullptr,
                FUTEX_BITSET_MATCH_ANY);
    }
    m_sleepers.fetch_sub(1, std::memory_order_seq_cst);
    return moved;
}

bool EventCount::WaitPast(std::uint32_t seen, Clock::time_point deadline)
{
    if (m_count.load(std::memory_order_seq_cst) != seen) {
        return true;
    }
    const Clock::time_point start = Clock::now();
    const bool spins = SpinsNext();
    const bool moved = (spins && Spin(seen, std::min(deadline, start + SpinTime))) || Sleep(seen, deadline);
    if (moved) {
        average(spins ? m_spinningWait : m_sleepingWait,
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
    }
    return moved;
}

} // namespace Ostrel3
