#pragma once

#include <boost/asio/io_context.hpp>

#include <memory>

namespace Ostrel3 {

class TimerEventSink;

// A periodic timer with a millisecond interval whose expiries run on the thread of the
// I/O service it was built on (a transport library's GetIOService). Each expiry is armed
// one interval after the previous one was handled, before the sinks are told, so a slow
// sink delays the next expiry but none is caught up.
//
// A timer never outlives its I/O service: when the service is destroyed first, the timer
// becomes inert (Start, Stop and destruction do nothing). Start and Stop may be called on
// any thread. Destroying a timer on another thread waits for an expiry being notified to
// end, so the destroying thread must hold no lock that the sinks take.
class Timer
{
public:
    explicit Timer(boost::asio::io_context& ioService);
    ~Timer();

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Appends a sink (not owned) to the notification list.
    void Subscribe(TimerEventSink* sink);
    // Starts the period unless the timer runs.
    void Start(int intervalMilliseconds);
    // Cancels the pending expiry when the timer runs.
    void Stop();
    bool IsRunning() const;

private:
    class Registry;
    struct State;

    static void Expired(const std::shared_ptr<State>& state, bool cancelled, int interval,
                        unsigned long long generation);
    static void Arm(const std::shared_ptr<State>& state, int interval, unsigned long long generation);

    std::shared_ptr<State> m_state;
};

} // namespace Ostrel3
