#pragma once

#include "ostrellibrary/transport/Lifeline.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstdint>
#include <vector>

namespace ostrellibrary {

class TimerEventSink;

// The library's periodic timer: from start until stop it fires every period on the I/O service's
// thread and tells its sinks, in subscription order. Each period is counted from the moment the
// previous expiry was handled. A sink may unsubscribe itself, stop the timer or destroy it from
// inside its onTimeout. Sinks are not owned; subscriptions do not depend on the timer running.
class Timer
{
public:
    explicit Timer(boost::asio::io_context& io);
    ~Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Fires every periodMs milliseconds, the first time one period from now.
    void start(std::uint32_t periodMs);
    // Cancels the pending expiry; nothing when not active.
    void stop();
    // The next expiry one period from now (the current period, or periodMs): pushes a time-out back.
    void restart();
    void restart(std::uint32_t periodMs);
    bool isActive() const { return _active; }
    std::uint32_t getPeriod() const { return _period; }

    void subscribe(TimerEventSink* sink);
    // Removes the first subscription of the sink.
    void unsubscribe(TimerEventSink* sink);

private:
    void arm(std::uint32_t periodMs);
    void onTimeout(const boost::system::error_code& error, std::uint32_t periodMs, unsigned expiry);
    bool isSubscribed(TimerEventSink* sink) const;

    boost::asio::steady_timer _timer;
    bool _active = false;
    std::vector<TimerEventSink*> _sinks;
    std::uint32_t _period = 0;
    // Counts the expiries armed: one that was replaced or cancelled is ignored when it arrives.
    unsigned _expiry = 0;
    Lifeline _lifeline;
};

} // namespace ostrellibrary
