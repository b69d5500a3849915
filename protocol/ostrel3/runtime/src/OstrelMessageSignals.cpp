#include "ostrel3/runtime/OstrelMessageSignals.h"

#include "ostrel3/services/IOstrelLibraryOwner.h"

namespace Ostrel3 {

OstrelMessageSignals::OstrelMessageSignals(IOstrelLibraryOwner& libraryOwner,
                                           IFolderNavigatorSignals& folderNavigator,
                                           ISubscriptionServiceSignals& subscriptions,
                                           IDeviceStateServiceSignals& deviceState, IOstrelSignals& transport,
                                           IFolderModificationServiceSignals& folderModification,
                                           ICommandInterfaceSignals& commandInterfaces,
                                           IEventSubscriptionServiceSignals& events)
    : m_libraryOwner(libraryOwner)
    , m_folderNavigator(folderNavigator)
    , m_subscriptions(subscriptions)
    , m_deviceState(deviceState)
    , m_transport(transport)
    , m_folderModification(folderModification)
    , m_commandInterfaces(commandInterfaces)
    , m_events(events)
{}

Signal<MessageSignalData>& OstrelMessageSignals::UnrecognizedSignal()
{
    return m_libraryOwner.UnrecognizedSignal();
}

Signal<MessageSignalData>& OstrelMessageSignals::ErrorReplySignal()
{
    return m_libraryOwner.ErrorReplySignal();
}

Signal<MessageSignalData>& OstrelMessageSignals::RebootSignal()
{
    return m_libraryOwner.RebootSignal();
}

Signal<MessageSignalData>& OstrelMessageSignals::SetIPSignal()
{
    return m_libraryOwner.SetIPSignal();
}

Signal<MessageSignalData>& OstrelMessageSignals::BatchSignal()
{
    return m_libraryOwner.GetBatchSignalMap().BatchSignal();
}

Signal<MessageSignalData>& OstrelMessageSignals::DiscoSignal()
{
    return m_libraryOwner.DiscoSignal();
}

Signal<MessageSignalData>& OstrelMessageSignals::GoodbyeSignal()
{
    return m_libraryOwner.GoodbyeSignal();
}

} // namespace Ostrel3
