#include "ostrel3/runtime/OstrelCommandResponse.h"

#include "ostrel3/services/IOstrelLibraryOwner.h"
#include "ostrel3/transport/CommandQueue.h"

namespace Ostrel3 {

OstrelCommandResponse::OstrelCommandResponse(
    IDeviceStateService& deviceState, IFolderModificationService& folderModification,
    CommandQueue& commandQueue, IFolderNavigatorService& folderNavigator, IOstrelLibraryOwner& libraryOwner,
    IEventSubscriptionService& events, ISubscriptionService& subscriptions,
    ICommandInterfaceService& commandInterfaces, IListDiscoveredService& listDiscovered)
    : m_deviceState(deviceState)
    , m_folderModification(folderModification)
    , m_commandQueue(commandQueue)
    , m_folderNavigator(folderNavigator)
    , m_libraryOwner(libraryOwner)
    , m_events(events)
    , m_subscriptions(subscriptions)
    , m_commandInterfaces(commandInterfaces)
    , m_listDiscovered(listDiscovered)
{}

void OstrelCommandResponse::SendDisco(ConnectionHandle c, const std::vector<DISCO_PARAM>& items)
{
    m_libraryOwner.SendDisco(c, items);
}

void OstrelCommandResponse::SendGoodbye(ConnectionHandle c, GOODBYE_REASON reason)
{
    m_libraryOwner.SendGoodbye(c, reason);
}

void OstrelCommandResponse::ReplyArrived(ConnectionHandle c)
{
    m_commandQueue.ReplyArrived(c);
}

void OstrelCommandResponse::ConnectionClosed(ConnectionHandle c)
{
    m_commandQueue.ConnectionClosed(c);
}

bool OstrelCommandResponse::GetRoundTripCount(ConnectionHandle c, unsigned long long& count)
{
    return m_commandQueue.GetRoundTripCount(c, count);
}

bool OstrelCommandResponse::GetAvgRoundTripMS(ConnectionHandle c, unsigned long long& ms)
{
    return m_commandQueue.GetAvgRoundTripMS(c, ms);
}

bool OstrelCommandResponse::GetMedRoundTripMS(ConnectionHandle c, unsigned long long& ms)
{
    return m_commandQueue.GetMedRoundTripMS(c, ms);
}

bool OstrelCommandResponse::GetMaxRoundTripMS(ConnectionHandle c, unsigned long long& ms)
{
    return m_commandQueue.GetMaxRoundTripMS(c, ms);
}

bool OstrelCommandResponse::GetMinRoundTripMS(ConnectionHandle c, unsigned long long& ms)
{
    return m_commandQueue.GetMinRoundTripMS(c, ms);
}

bool OstrelCommandResponse::SetGatherStats(ConnectionHandle c, bool gather)
{
    return m_commandQueue.SetGatherStats(c, gather);
}

void OstrelCommandResponse::SetGatherStats(bool gather)
{
    m_commandQueue.SetGatherStats(gather);
}

} // namespace Ostrel3
