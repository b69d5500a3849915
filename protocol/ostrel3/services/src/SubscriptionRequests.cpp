#include "ostrel3/services/SubscriptionRequests.h"

#include "ostrel3/services/IBuildSendMessages.h"
#include "ostrel3/services/ListMessages.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/SubscriptionMessages.h"

namespace Ostrel3 {

void SubscriptionRequests::SendSubscribe(ConnectionHandle connection, const char* path, const char* format)
{
    if (!path) {
        return;
    }
    Subscribe message;
    message.SetParameter("Path", path);
    message.SetParameter("Format", format);
    m_sender.BuildAndSendMessage(connection, message, true, MachineParser(), m_reportInterface);
}

void SubscriptionRequests::SendUnsubscribe(ConnectionHandle connection, const char* path)
{
    Unsubscribe message;
    message.SetParameter("Path", path);
    m_sender.BuildAndSendMessage(connection, message, true, MachineParser(), m_reportInterface);
}

void SubscriptionRequests::SendListPublishers(ConnectionHandle connection)
{
    ListPublishers message;
    message.SetParameter("ListParam", "Publishers");
    m_sender.BuildAndSendMessage(connection, message, true, MachineParser(), m_reportInterface);
}

void SubscriptionRequests::SendGetMeters(ConnectionHandle connection)
{
    m_sender.BuildAndSendMessage(connection, GetMeters(), true, MachineParser(), m_reportInterface);
}

void SubscriptionRequests::SendJSONSync(ConnectionHandle connection, const char* json)
{
    JSONSync message;
    message.SetParameter("JSON", json);
    m_sender.BuildAndSendMessage(connection, message, true, MachineParser(), m_reportInterface);
}

void SubscriptionRequests::SendFirmwareUpdateMode(ConnectionHandle connection)
{
    m_sender.BuildAndSendMessage(connection, FirmwareUpdateMode(), true, MachineParser(), m_reportInterface);
}

} // namespace Ostrel3
