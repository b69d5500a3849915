#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

// How a host asks peers for subscriptions, meters, syncs and the firmware-update mode, and
// sets the polling intervals of its protocol stack.
class ISubscriptionService
{
public:
    virtual ~ISubscriptionService() = default;

    // Nothing is sent without a path; a null format sends no "Format".
    virtual void SendSubscribe(ConnectionHandle connection, const char* path, const char* format) = 0;
    // A null path sends "Unsubscribe" without "Path".
    virtual void SendUnsubscribe(ConnectionHandle connection, const char* path) = 0;
    virtual void SendListPublishers(ConnectionHandle connection) = 0;
    virtual void SendGetMeters(ConnectionHandle connection) = 0;
    virtual void SetIsSlowMeters(bool slowMeters) = 0;
    virtual void SetFaderUpdateInterval(int milliseconds) = 0;
    virtual void SetMeterUpdateInterval(int milliseconds) = 0;
    virtual void SetDiscoUpdateInterval(int seconds) = 0;
    virtual void SetKeepAliveTimeout(int seconds) = 0;
    virtual void SendJSONSync(ConnectionHandle connection, const char* json) = 0;
    virtual void SendFirmwareUpdateMode(ConnectionHandle connection) = 0;
};

} // namespace Ostrel3
