#pragma once

#include <cstdint>

namespace Ostrel3 {

// When the discovery broadcast goes out: the first burst at once, seven more after waits of
// 2 seconds, then one after every wait of 19 seconds. A wait cut short by a notification
// counts like any other.
class BroadcastSchedule
{
public:
    static constexpr int FirstWaitSeconds = 2;
    static constexpr int SlowWaitSeconds = 19;
    // How many short waits pass before the slow rate.
    static constexpr std::uint64_t ShortWaits = 7;

    // The length of the next wait, in seconds.
    int WaitSeconds() const { return m_waitSeconds; }
    std::uint64_t WaitCount() const { return m_waitCount; }

    // Counts one wait that has ended.
    void CountWait()
    {
        if (m_waitCount++ >= ShortWaits - 1) {
            m_waitSeconds = SlowWaitSeconds;
        }
    }

private:
    int m_waitSeconds = FirstWaitSeconds;
    std::uint64_t m_waitCount = 0;
};

} // namespace Ostrel3
