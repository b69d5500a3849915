#pragma once

namespace Ostrel3 {

class Timer;

// Notified on every expiry of the timers it subscribed to, on their I/O thread.
class TimerEventSink
{
public:
    virtual ~TimerEventSink() = default;

    // True lets the timer go on to its next sink for this expiry; false ends this expiry's
    // notifications (and must be returned by a sink that destroyed the timer).
    virtual bool OnTimeout(Timer& timer) = 0;
};

} // namespace Ostrel3
