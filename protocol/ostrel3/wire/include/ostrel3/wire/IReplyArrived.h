#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

// Replies that release a connection's next command, and the round-trip statistics of each
// connection's commands (the latency reporter and tester read them).
class IReplyArrived
{
public:
    virtual ~IReplyArrived() = default;

    virtual void ReplyArrived(ConnectionHandle connection) = 0;
    // Forgets the connection: its waiting commands and samples are dropped.
    virtual void ConnectionClosed(ConnectionHandle connection) = 0;
    // Each answers false and 0 for a connection the queue does not know.
    virtual bool GetRoundTripCount(ConnectionHandle connection, unsigned long long& count) = 0;
    virtual bool GetAvgRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) = 0;
    virtual bool GetMedRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) = 0;
    virtual bool GetMaxRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) = 0;
    virtual bool GetMinRoundTripMS(ConnectionHandle connection, unsigned long long& milliseconds) = 0;
    // Switches sampling for one connection (discarding its samples); false when unknown.
    virtual bool SetGatherStats(ConnectionHandle connection, bool gather) = 0;
    // The same for every known connection.
    virtual void SetGatherStats(bool gather) = 0;
};

} // namespace Ostrel3
