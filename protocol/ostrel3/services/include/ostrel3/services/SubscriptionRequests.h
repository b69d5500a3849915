#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

namespace Ostrel3 {

class IBuildSendMessages;
class IReportInterface;

// The six requests of ISubscriptionService a node sends to a peer ("Subscribe",
// "Unsubscribe", "List" "Publishers", "Meters", "Sync", "EnterFirmwareUpdateMode"), each as a
// command through the sender's command queue.
class SubscriptionRequests
{
public:
    SubscriptionRequests(IBuildSendMessages& sender, const IReportInterface* reportInterface)
        : m_sender(sender)
        , m_reportInterface(reportInterface)
    {}

    void SendSubscribe(ConnectionHandle connection, const char* path, const char* format);
    void SendUnsubscribe(ConnectionHandle connection, const char* path);
    void SendListPublishers(ConnectionHandle connection);
    void SendGetMeters(ConnectionHandle connection);
    void SendJSONSync(ConnectionHandle connection, const char* json);
    void SendFirmwareUpdateMode(ConnectionHandle connection);

private:
    IBuildSendMessages& m_sender;
    const IReportInterface* m_reportInterface;
};

} // namespace Ostrel3
