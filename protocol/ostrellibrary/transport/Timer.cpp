#include "ostrellibrary/transport/Timer.h"

#include "ostrellibrary/transport/TimerEventSink.h"

#include <boost/asio/error.hpp>

#include <algorithm>
#include <chrono>

namespace ostrellibrary {

Timer::Timer(boost::asio::io_context& io)
    : _timer(io)
{}

void Timer::start(std::uint32_t periodMs)
{
    arm(periodMs);
    _active = true;
}

void Timer::stop()
{
    if (!_active) {
        return;
    }
    ++_expiry;
    _timer.cancel();
    _active = false;
}

void Timer::restart()
{
    restart(_period);
}

void Timer::restart(std::uint32_t periodMs)
{
    if (_active) {
        arm(periodMs);
    }
}

void Timer::subscribe(TimerEventSink* sink)
{
    _sinks.push_back(sink);
}

void Timer::unsubscribe(TimerEventSink* sink)
{
    const auto found = std::find(_sinks.begin(), _sinks.end(), sink);
    if (found != _sinks.end()) {
        _sinks.erase(found);
    }
}

void Timer::arm(std::uint32_t periodMs)
{
    _period = periodMs;
    const unsigned expiry = ++_expiry;
    _timer.expires_after(std::chrono::milliseconds(periodMs));
    _timer.async_wait(_lifeline.guard([this, periodMs, expiry](const boost::system::error_code& error) {
        onTimeout(error, periodMs, expiry);
    }));
}

void Timer::onTimeout(const boost::system::error_code& error, std::uint32_t periodMs, unsigned expiry)
{
    if (error == boost::asio::error::operation_aborted || expiry != _expiry) {
        return;
    }
    arm(periodMs);
    const Lifeline::Token alive = _lifeline.token();
    const std::vector<TimerEventSink*> sinks = _sinks;
    for (TimerEventSink* sink : sinks) {
        // A sink that an earlier one unsubscribed in this pass is not told.
        if (!isSubscribed(sink)) {
            continue;
        }
        sink->onTimeout(*this);
        if (!Lifeline::isAlive(alive)) {
            return;
        }
    }
}

bool Timer::isSubscribed(TimerEventSink* sink) const
{
    return std::find(_sinks.begin(), _sinks.end(), sink) != _sinks.end();
}

} // namespace ostrellibrary
