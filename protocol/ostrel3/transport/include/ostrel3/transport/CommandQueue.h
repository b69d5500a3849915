#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/IReplyArrived.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace Ostrel3 {

class IOstrelLibrary;
class Timer;
class TimerEventSink;

// Paces the commands sent over each TCP connection: at most one is outstanding, and the
// next goes out when the reply to it arrives (or, with a fader interval set, on the fader
// timer). While one is outstanding, new commands wait; a Get or Meters equal to a waiting
// one, and a Set of exactly the path of a waiting Set, are folded into it (the waiting Set
// takes the newest value). Round trips are sampled per connection.
//
// All queue state is class-wide: every CommandQueue works on one table under one lock.
// Commands are sent while that lock is held; lock order: the queue's lock, then the
// transport's state lock, then a socket's send lock. A command with nothing queued before it
// on its socket is written by the sending thread itself, under the send lock, so a round trip
// hands over between threads only at the peer and when the reply is dispatched; the I/O
// thread writes only what the socket does not take at once. A thread waiting for its commands'
// replies (WaitAnswered) is told by the dispatching thread through an EventCount, after the
// queue's lock is released; the count takes no lock.
class CommandQueue : public IReplyArrived
{
public:
    using Clock = std::function<boost::posix_time::ptime()>;

    // Above 0: waiting commands go out on the fader timer, one per connection per tick,
    // every max(value, 10) ms. 0 or below: the next command goes out when the reply arrives.
    static std::atomic<int> _faderUpdateIntervalMS;
    // Read by the protocol runtime: meter polling (ms), keep-alive check (s), keep-alive
    // timeout (s); 0 selects the runtime's defaults.
    static std::atomic<int> _meterUpdateIntervalMS;
    static std::atomic<int> _discoUpdateIntervalSec;
    static std::atomic<int> _keepAliveTimeoutSec;

    explicit CommandQueue(IOstrelLibrary* library);
    // Releases the fader timer when it is bound to this queue.
    ~CommandQueue() override;

    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // The fader timer's tick: one waiting command to every connection with none outstanding.
    virtual bool OnMyTimeout(Timer& timer);

    // Replaces the class-wide fader timer by a new, stopped one on this queue's library.
    void SetupTimer();
    // Sends one complete command line (with its line feed) now, or holds it back.
    void SendReadyCommand(ConnectionHandle connection, const ByteVector& command);
    void StartFaderTimer();
    // One last tick, then the timer stops.
    void StopFaderTimer();

    // Blocks until no command sent on the connection through the queue awaits its reply any
    // more (none outstanding, none waiting), for at most the time-out. True when that is so
    // (also when nothing was ever sent on it); false on the time-out, or when the connection
    // was closed with commands unanswered. On the transport's I/O thread, which dispatches
    // the replies, it does not wait (a warning is logged).
    bool WaitAnswered(ConnectionHandle connection, std::chrono::milliseconds timeout);

    void ReplyArrived(ConnectionHandle connection) override;
    void ConnectionClosed(ConnectionHandle connection) override;
    bool GetRoundTripCount(ConnectionHandle connection, unsigned long long& count) override;
    bool GetAvgRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) override;
    bool GetMedRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) override;
    bool GetMaxRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) override;
    // Without samples: all bits set.
    bool GetMinRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) override;
    bool SetGatherStats(ConnectionHandle connection, bool gather) override;
    void SetGatherStats(bool gather) override;

    bool GetLastMessageSent(ConnectionHandle connection, boost::posix_time::ptime& time) const;
    bool GetLastMessageReceived(ConnectionHandle connection, boost::posix_time::ptime& time) const;
    // The commands waiting on a connection, oldest first.
    static std::vector<ByteVector> GetWaitingCommands(ConnectionHandle connection);

    static bool IsGetCommand(const ByteVector& command);
    static bool IsSetCommand(const ByteVector& command);
    static bool IsMetersCommand(const ByteVector& command);
    // The median (sorts the values); 0 without values.
    static unsigned long long CalcMedian(std::vector<unsigned long long>& values);

    // The clock of send and reply times (UTC, microseconds); an empty clock restores the real one.
    static void SetClock(Clock clock);

private:
    struct ConnectionInfo;
    struct Shared;
    class MyTimerMessage;

    static Shared& shared();
    static boost::posix_time::ptime Now();
    static int FaderInterval();

    bool Tick();
    // Under the lock: hands the current timer and sink over for destruction after the lock is
    // released, and installs new ones bound to this queue.
    void ReplaceTimer(std::unique_ptr<Timer>& oldTimer, std::unique_ptr<TimerEventSink>& oldSink);
    void Send(ConnectionInfo& info, const ByteVector& command, const boost::posix_time::ptime& now);
    void StartTimerIfIdle();
    enum class Awaiting
    {
        Nothing,
        Reply, // a command outstanding or waiting
        UnknownConnection,
    };
    static Awaiting AwaitingOn(ConnectionHandle connection);
    static bool DecimateQueue(ConnectionInfo& info, const ByteVector& command);
    static void CalculateRoundTripTime(ConnectionInfo& info, const boost::posix_time::ptime& now);
    template <typename Statistic>
    bool ReadStatistic(ConnectionHandle connection, unsigned long long& value, Statistic statistic) const;

    IOstrelLibrary* m_library;
};

} // namespace Ostrel3
