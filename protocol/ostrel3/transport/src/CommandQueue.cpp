#include "ostrel3/transport/CommandQueue.h"

#include "ostrel3/transport/EventCount.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/Timer.h"
#include "ostrel3/transport/TimerEventSink.h"
#include "ostrel3/wire/Assert.h"
#include "ostrel3/wire/Log.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Ostrel3 {

using boost::posix_time::ptime;

std::atomic<int> CommandQueue::_faderUpdateIntervalMS{0};
std::atomic<int> CommandQueue::_meterUpdateIntervalMS{0};
std::atomic<int> CommandQueue::_discoUpdateIntervalSec{0};
std::atomic<int> CommandQueue::_keepAliveTimeoutSec{0};

struct CommandQueue::ConnectionInfo
{
    struct Sample
    {
        ptime time;
        unsigned long long roundTripMS;
    };

    ConnectionHandle handle = nullptr;
    bool outstanding = false;
    std::deque<ByteVector> waiting;
    bool gatherStats = false;
    ptime lastSent;
    ptime lastReceived;
    std::deque<Sample> samples;
};

// The fader timer's only sink: it ticks the queue it was made for.
class CommandQueue::MyTimerMessage : public TimerEventSink
{
public:
    explicit MyTimerMessage(CommandQueue* queue)
        : m_queue(queue)
    {}

    // Not through the virtual OnMyTimeout: the queue may be in its destruction meanwhile.
    bool OnTimeout(Timer&) override { return m_queue->Tick(); }
    CommandQueue* Queue() const { return m_queue; }

private:
    CommandQueue* const m_queue;
};

struct CommandQueue::Shared
{
    std::recursive_mutex commandsMutex;
    std::map<ConnectionHandle, ConnectionInfo> connectionInfo;
    std::unique_ptr<Timer> timer;
    std::unique_ptr<MyTimerMessage> timerMessage;
    Clock clock;
    // Advanced (outside the lock) when a connection's last reply arrived or it was closed.
    EventCount answered;
};

namespace {

// The timer and its sink taken out of the shared state, destroyed after the queue's lock
// is released: destroying a timer waits for a tick in progress, and that tick takes the lock.
struct ReleasedTimer
{
    std::unique_ptr<Timer> timer;
    std::unique_ptr<TimerEventSink> sink;
};

std::string commandText(const ByteVector& command)
{
    const auto zero = std::find(command.begin(), command.end(), std::uint8_t(0));
    return std::string(command.begin(), zero);
}

bool beginsWith(const ByteVector& command, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    return command.size() >= length && std::equal(prefix, prefix + length, command.begin());
}

// Keeps the first waiting command that matches, removes the later ones; true on a match.
template <typename Matches>
bool foldInto(std::deque<ByteVector>& waiting, Matches matches, const ByteVector* replacement)
{
    auto first = std::find_if(waiting.begin(), waiting.end(), matches);
    if (first == waiting.end()) {
        return false;
    }
    if (replacement) {
        *first = *replacement;
    }
    waiting.erase(std::remove_if(std::next(first), waiting.end(), matches), waiting.end());
    return true;
}

} // namespace

CommandQueue::Shared& CommandQueue::shared()
{
    static Shared state;
    return state;
}

ptime CommandQueue::Now()
{
    const Clock& clock = shared().clock;
    if (clock) {
        return clock();
    }
    // UTC from the system clock's count since the epoch: no calendar conversion on the way.
    static const ptime epoch(boost::gregorian::date(1970, 1, 1));
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return epoch + boost::posix_time::microseconds(sinceEpoch.count());
}

void CommandQueue::SetClock(Clock clock)
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    shared().clock = std::move(clock);
}

int CommandQueue::FaderInterval()
{
    return _faderUpdateIntervalMS.load();
}

CommandQueue::CommandQueue(IOstrelLibrary* library)
    : m_library(library)
{
    SetupTimer();
}

CommandQueue::~CommandQueue()
{
    ReleasedTimer released;
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    if (shared().timerMessage && shared().timerMessage->Queue() == this) {
        released.timer = std::move(shared().timer);
        released.sink = std::move(shared().timerMessage);
    }
    // The lock guard goes first, then the released timer.
}

void CommandQueue::SetupTimer()
{
    ReleasedTimer released;
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    ReplaceTimer(released.timer, released.sink);
}

void CommandQueue::StartFaderTimer()
{
    ReleasedTimer released;
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    ReplaceTimer(released.timer, released.sink);
    if (shared().timer) {
        shared().timer->Start(std::max(FaderInterval(), 10));
    }
}

void CommandQueue::ReplaceTimer(std::unique_ptr<Timer>& oldTimer, std::unique_ptr<TimerEventSink>& oldSink)
{
    oldTimer = std::move(shared().timer);
    oldSink = std::move(shared().timerMessage);
    if (!m_library) {
        return;
    }
    shared().timerMessage = std::make_unique<MyTimerMessage>(this);
    shared().timer = std::make_unique<Timer>(m_library->GetIOService());
    shared().timer->Subscribe(shared().timerMessage.get());
}

void CommandQueue::StopFaderTimer()
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    if (!shared().timer) {
        return;
    }
    Tick();
    shared().timer->Stop();
}

void CommandQueue::StartTimerIfIdle()
{
    Timer* timer = shared().timer.get();
    if (FaderInterval() > 0 && timer && !timer->IsRunning()) {
        timer->Start(std::max(FaderInterval(), 10));
    }
}

void CommandQueue::Send(ConnectionInfo& info, const ByteVector& command, const ptime& now)
{
    // At most one command is outstanding per connection.
    OSTREL3_ASSERT(!info.outstanding);
    info.lastSent = now;
    m_library->SendData(info.handle, command);
    info.outstanding = true;
}

void CommandQueue::SendReadyCommand(ConnectionHandle connection, const ByteVector& command)
{
    if (!m_library) {
        return;
    }
    if (!m_library->IsReliableTransport(connection)) {
        m_library->SendData(connection, command);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const ptime now = Now();
    auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        ConnectionInfo& info = shared().connectionInfo[connection];
        info.handle = connection;
        info.lastSent = now;
        info.lastReceived = now;
        Send(info, command, now);
        return;
    }
    ConnectionInfo& info = found->second;
    if (info.outstanding || FaderInterval() > 0) {
        if (!DecimateQueue(info, command)) {
            info.waiting.push_back(command);
        }
        StartTimerIfIdle();
        return;
    }
    Send(info, command, now);
}

void CommandQueue::ReplyArrived(ConnectionHandle connection)
{
    if (!m_library || !m_library->IsReliableTransport(connection)) {
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
        auto found = shared().connectionInfo.find(connection);
        if (found == shared().connectionInfo.end()) {
            return;
        }
        ConnectionInfo& info = found->second;
        const ptime now = Now();
        if (info.gatherStats) {
            CalculateRoundTripTime(info, now);
        }
        if (!info.waiting.empty()) {
            if (FaderInterval() <= 0) {
                const ByteVector next = std::move(info.waiting.front());
                info.waiting.pop_front();
                Send(info, next, now);
                return;
            }
            info.outstanding = false;
            StartTimerIfIdle();
            return;
        }
        info.outstanding = false;
    }
    shared().answered.Advance();
}

bool CommandQueue::WaitAnswered(ConnectionHandle connection, std::chrono::milliseconds timeout)
{
    const auto deadline = EventCount::Clock::now() + timeout;
    if (m_library && m_library->GetIOService().get_executor().running_in_this_thread()) {
        // The replies would be dispatched on this very thread, after the wait.
        Log::Warning("waiting for replies on the thread that dispatches them; not waiting");
        return AwaitingOn(connection) == Awaiting::Nothing;
    }
    bool awaited = false;
    for (;;) {
        const std::uint32_t seen = shared().answered.Count();
        const Awaiting state = AwaitingOn(connection);
        if (state != Awaiting::Reply) {
            // Not in the table: never used (true), or closed while a reply was awaited.
            return state == Awaiting::Nothing || !awaited;
        }
        awaited = true;
        if (!shared().answered.WaitPast(seen, deadline)) {
            return AwaitingOn(connection) == Awaiting::Nothing;
        }
    }
}

CommandQueue::Awaiting CommandQueue::AwaitingOn(ConnectionHandle connection)
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        return Awaiting::UnknownConnection;
    }
    const ConnectionInfo& info = found->second;
    return info.outstanding || !info.waiting.empty() ? Awaiting::Reply : Awaiting::Nothing;
}

bool CommandQueue::OnMyTimeout(Timer&)
{
    return Tick();
}

bool CommandQueue::Tick()
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const ptime now = Now();
    for (auto& entry : shared().connectionInfo) {
        ConnectionInfo& info = entry.second;
        if (info.outstanding || info.waiting.empty()) {
            continue;
        }
        const ByteVector next = std::move(info.waiting.front());
        info.waiting.pop_front();
        Send(info, next, now);
    }
    return true;
}

void CommandQueue::ConnectionClosed(ConnectionHandle connection)
{
    {
        std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
        shared().connectionInfo.erase(connection);
    }
    shared().answered.Advance();
}

bool CommandQueue::DecimateQueue(ConnectionInfo& info, const ByteVector& command)
{
    if (info.waiting.empty() || command.size() <= 2) {
        return false;
    }
    const std::string text = commandText(command);
    const auto equalText = [&text](const ByteVector& waiting) { return commandText(waiting) == text; };
    if (IsMetersCommand(command)) {
        return foldInto(info.waiting, equalText, nullptr);
    }
    if (!IsGetCommand(command) && !IsSetCommand(command)) {
        return false;
    }
    const std::size_t firstSeparator = text.find('^');
    if (firstSeparator == std::string::npos) {
        return false;
    }
    if (IsGetCommand(command)) {
        return foldInto(info.waiting, equalText, nullptr);
    }
    // A Set folds only into a waiting command of the same word and exactly the same path:
    // the whole text up to and including the separator after the path must be equal.
    const std::size_t secondSeparator = text.find('^', firstSeparator + 1);
    if (secondSeparator == std::string::npos || secondSeparator == firstSeparator + 1) {
        return false;
    }
    const std::string prefix = text.substr(0, secondSeparator + 1);
    const auto samePath = [&prefix](const ByteVector& waiting) {
        return waiting.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), waiting.begin());
    };
    // The newest value is the one that goes out, in the place of the first waiting one.
    return foldInto(info.waiting, samePath, &command);
}

void CommandQueue::CalculateRoundTripTime(ConnectionInfo& info, const ptime& now)
{
    info.lastReceived = now;
    const long long roundTripMicroseconds =
        std::max<long long>(0, (now - info.lastSent).total_microseconds());
    while (!info.samples.empty() && (now - info.samples.front().time).total_seconds() >= 5) {
        info.samples.pop_front();
    }
    info.samples.push_back({now, static_cast<unsigned long long>(roundTripMicroseconds) / 1000});
}

template <typename Statistic>
bool CommandQueue::ReadStatistic(ConnectionHandle connection, unsigned long long& value,
                                 Statistic statistic) const
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        value = 0;
        return false;
    }
    std::vector<unsigned long long> values;
    for (const ConnectionInfo::Sample& sample : found->second.samples) {
        values.push_back(sample.roundTripMS);
    }
    value = statistic(values);
    return true;
}

bool CommandQueue::GetRoundTripCount(ConnectionHandle connection, unsigned long long& count)
{
    return ReadStatistic(connection, count, [](std::vector<unsigned long long>& values) {
        return static_cast<unsigned long long>(values.size());
    });
}

bool CommandQueue::GetAvgRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds)
{
    return ReadStatistic(connection, milliseconds, [](std::vector<unsigned long long>& values) {
        if (values.empty()) {
            return 0ULL;
        }
        unsigned long long sum = 0;
        for (const unsigned long long value : values) {
            sum += value;
        }
        return static_cast<unsigned long long>(static_cast<double>(sum) / static_cast<double>(values.size()) +
                                               0.5);
    });
}

bool CommandQueue::GetMedRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds)
{
    return ReadStatistic(connection, milliseconds, &CommandQueue::CalcMedian);
}

bool CommandQueue::GetMaxRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds)
{
    return ReadStatistic(connection, milliseconds, [](std::vector<unsigned long long>& values) {
        return values.empty() ? 0ULL : *std::max_element(values.begin(), values.end());
    });
}

bool CommandQueue::GetMinRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds)
{
    return ReadStatistic(connection, milliseconds, [](std::vector<unsigned long long>& values) {
        return values.empty() ? std::numeric_limits<unsigned long long>::max()
                              : *std::min_element(values.begin(), values.end());
    });
}

unsigned long long CommandQueue::CalcMedian(std::vector<unsigned long long>& values)
{
    if (values.empty()) {
        return 0;
    }
    if (values.size() == 1) {
        return values.front();
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) {
        return values[middle];
    }
    return static_cast<unsigned long long>(static_cast<double>(values[middle - 1] + values[middle]) * 0.5 +
                                           0.5);
}

bool CommandQueue::SetGatherStats(ConnectionHandle connection, bool gather)
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        return false;
    }
    found->second.gatherStats = gather;
    found->second.samples.clear();
    return true;
}

void CommandQueue::SetGatherStats(bool gather)
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    for (auto& entry : shared().connectionInfo) {
        entry.second.gatherStats = gather;
        entry.second.samples.clear();
    }
}

bool CommandQueue::GetLastMessageSent(ConnectionHandle connection, ptime& time) const
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        return false;
    }
    time = found->second.lastSent;
    return true;
}

bool CommandQueue::GetLastMessageReceived(ConnectionHandle connection, ptime& time) const
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        return false;
    }
    time = found->second.lastReceived;
    return true;
}

std::vector<ByteVector> CommandQueue::GetWaitingCommands(ConnectionHandle connection)
{
    std::lock_guard<std::recursive_mutex> lock(shared().commandsMutex);
    const auto found = shared().connectionInfo.find(connection);
    if (found == shared().connectionInfo.end()) {
        return {};
    }
    return std::vector<ByteVector>(found->second.waiting.begin(), found->second.waiting.end());
}

bool CommandQueue::IsGetCommand(const ByteVector& command)
{
    return beginsWith(command, "Get");
}

bool CommandQueue::IsSetCommand(const ByteVector& command)
{
    return beginsWith(command, "Set");
}

bool CommandQueue::IsMetersCommand(const ByteVector& command)
{
    return beginsWith(command, "Meters");
}

} // namespace Ostrel3
