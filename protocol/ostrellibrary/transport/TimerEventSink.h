#pragma once

namespace ostrellibrary {

class Timer;

// Hears a timer fire. A sink of several timers tells them apart by the timer's address.
class TimerEventSink
{
public:
    virtual void onTimeout(const Timer& timer) = 0;

protected:
    ~TimerEventSink() = default;
};

} // namespace ostrellibrary
