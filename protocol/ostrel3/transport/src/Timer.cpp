#include "ostrel3/transport/Timer.h"

#include "ostrel3/transport/TimerEventSink.h"
#include "ostrel3/wire/Log.h"

#include <boost/asio/execution_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace Ostrel3 {

namespace {

// Guards every registry's list and every timer's link to its registry. Never destroyed:
// timers held in statics are destroyed at exit, after this function's statics would be.
std::mutex& registryMutex()
{
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
}

} // namespace

struct Timer::State
{
    std::mutex mutex;
    std::condition_variable idle;
    // Absent once the timer is destroyed or its I/O service has gone.
    std::optional<boost::asio::steady_timer> deadline;
    Timer* owner = nullptr;
    Registry* registry = nullptr;
    std::vector<TimerEventSink*> sinks;
    bool running = false;
    bool dead = false;
    unsigned long long generation = 0;
    bool notifying = false;
    std::thread::id notifyingThread;
};

// One per I/O service: when the service shuts down, every timer built on it lets go of it.
class Timer::Registry : public boost::asio::execution_context::service
{
public:
    static boost::asio::execution_context::id id;

    explicit Registry(boost::asio::execution_context& context)
        : boost::asio::execution_context::service(context)
    {}

    // Under registryMutex().
    std::set<State*> states;

private:
    void shutdown() override
    {
        std::lock_guard<std::mutex> registryLock(registryMutex());
        for (State* state : states) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->running = false;
            state->deadline.reset();
            state->registry = nullptr;
        }
        states.clear();
    }
};

boost::asio::execution_context::id Timer::Registry::id;

Timer::Timer(boost::asio::io_context& ioService)
    : m_state(std::make_shared<State>())
{
    m_state->owner = this;
    // The deadline comes first, so that the registry is shut down before the timer service.
    m_state->deadline.emplace(ioService);
    std::lock_guard<std::mutex> registryLock(registryMutex());
    Registry& registry = boost::asio::use_service<Registry>(ioService);
    registry.states.insert(m_state.get());
    m_state->registry = &registry;
}

Timer::~Timer()
{
    {
        std::lock_guard<std::mutex> registryLock(registryMutex());
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->registry) {
            m_state->registry->states.erase(m_state.get());
            m_state->registry = nullptr;
        }
        m_state->dead = true;
        m_state->running = false;
        m_state->sinks.clear();
        m_state->deadline.reset(); // cancels a pending wait
    }
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->idle.wait(lock, [this] {
        return !m_state->notifying || m_state->notifyingThread == std::this_thread::get_id();
    });
}

void Timer::Subscribe(TimerEventSink* sink)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->sinks.push_back(sink);
}

void Timer::Start(int intervalMilliseconds)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->running || !m_state->deadline) {
        return;
    }
    m_state->running = true;
    Arm(m_state, intervalMilliseconds, ++m_state->generation);
}

void Timer::Stop()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (!m_state->running) {
        return;
    }
    m_state->running = false;
    ++m_state->generation; // an expiry already queued finds itself outdated
    if (m_state->deadline) {
        m_state->deadline->cancel();
    }
}

bool Timer::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->running;
}

void Timer::Arm(const std::shared_ptr<State>& state, int interval, unsigned long long generation)
{
    state->deadline->expires_after(std::chrono::milliseconds(interval));
    state->deadline->async_wait([state, interval, generation](const boost::system::error_code& error) {
        Expired(state, error == boost::asio::error::operation_aborted, interval, generation);
    });
}

void Timer::Expired(const std::shared_ptr<State>& state, bool cancelled, int interval,
                    unsigned long long generation)
{
    std::unique_lock<std::mutex> lock(state->mutex);
    if (cancelled || state->dead || !state->running || !state->deadline || generation != state->generation) {
        return;
    }
    Arm(state, interval, generation);

    state->notifying = true;
    state->notifyingThread = std::this_thread::get_id();
    for (std::size_t i = 0; !state->dead && i < state->sinks.size(); ++i) {
        TimerEventSink* sink = state->sinks[i];
        Timer& owner = *state->owner;
        lock.unlock();
        bool goOn = false;
        try {
            goOn = sink->OnTimeout(owner);
        } catch (const std::exception& exception) {
            Log::Warning(std::string("timer sink failed: ") + exception.what());
        } catch (...) {
            Log::Warning("timer sink failed");
        }
        lock.lock();
        if (!goOn) {
            break;
        }
    }
    state->notifying = false;
    state->idle.notify_all();
}

} // namespace Ostrel3
