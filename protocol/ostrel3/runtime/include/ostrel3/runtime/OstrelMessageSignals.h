#pragma once

#include "ostrel3/services/IOstrelMessageSignals.h"

namespace Ostrel3 {

class IOstrelLibraryOwner;

// The message signals facade: each accessor returns the signal of the object that owns it.
// Owns no signal; the sources must outlive it, and observers attached through it stay
// attached to the sources.
class OstrelMessageSignals : public IOstrelMessageSignals
{
public:
    OstrelMessageSignals(IOstrelLibraryOwner& libraryOwner, IFolderNavigatorSignals& folderNavigator,
                         ISubscriptionServiceSignals& subscriptions, IDeviceStateServiceSignals& deviceState,
                         IOstrelSignals& transport, IFolderModificationServiceSignals& folderModification,
                         ICommandInterfaceSignals& commandInterfaces,
                         IEventSubscriptionServiceSignals& events);

    Signal<MessageSignalData>& UnrecognizedSignal() override;
    Signal<MessageSignalData>& ErrorReplySignal() override;
    Signal<MessageSignalData>& RebootSignal() override;
    Signal<MessageSignalData>& SetIPSignal() override;
    // The owner's batch signal map's.
    Signal<MessageSignalData>& BatchSignal() override;
    Signal<MessageSignalData>& DiscoSignal() override;
    Signal<MessageSignalData>& GoodbyeSignal() override;

    Signal<MessageSignalData>& ListFolderSignal() override { return m_folderNavigator.ListFolderSignal(); }
    Signal<MessageSignalData>& RecurseFolderSignal() override
    {
        return m_folderNavigator.RecurseFolderSignal();
    }
    Signal<MessageSignalData>& NavigateFolderSignal() override
    {
        return m_folderNavigator.NavigateFolderSignal();
    }

    Signal<MessageSignalData>& SubscribeSignal() override { return m_subscriptions.SubscribeSignal(); }
    Signal<MessageSignalData>& UnsubscribeSignal() override { return m_subscriptions.UnsubscribeSignal(); }
    Signal<MessageSignalData>& ListPublishersSignal() override
    {
        return m_subscriptions.ListPublishersSignal();
    }
    Signal<MessageSignalData>& PublishSignal() override { return m_subscriptions.PublishSignal(); }
    Signal<MessageSignalData>& AckSignal() override { return m_subscriptions.AckSignal(); }
    Signal<MessageSignalData>& ParameterSyncSignal() override
    {
        return m_subscriptions.ParameterSyncSignal();
    }
    Signal<MessageSignalData>& GetMetersSignal() override { return m_subscriptions.GetMetersSignal(); }
    Signal<MessageSignalData>& JSONSyncSignal() override { return m_subscriptions.JSONSyncSignal(); }
    Signal<MessageSignalData>& FirmwareUpdateModeSignal() override
    {
        return m_subscriptions.FirmwareUpdateModeSignal();
    }

    Signal<Packet>& GetMessageReceivedSignal() override { return m_transport.GetMessageReceivedSignal(); }
    Signal<ConnectionResult>& GetConnectionSignal() override { return m_transport.GetConnectionSignal(); }

    Signal<MessageSignalData>& GetValueSignal() override { return m_folderModification.GetValueSignal(); }
    Signal<MessageSignalData>& SetValueSignal() override { return m_folderModification.SetValueSignal(); }
    Signal<MessageSignalData>& MultiGetValueSignal() override
    {
        return m_folderModification.MultiGetValueSignal();
    }
    Signal<MessageSignalData>& RecursiveMultiGetSignal() override
    {
        return m_folderModification.RecursiveMultiGetSignal();
    }
    Signal<MessageSignalData>& AddAttributeSignal() override
    {
        return m_folderModification.AddAttributeSignal();
    }
    Signal<MessageSignalData>& RemoveAttributeSignal() override
    {
        return m_folderModification.RemoveAttributeSignal();
    }
    Signal<MessageSignalData>& RawTextSignal() override { return m_folderModification.RawTextSignal(); }
    Signal<MessageSignalData>& RawBinarySignal() override { return m_folderModification.RawBinarySignal(); }

    Signal<MessageSignalData>& AddAliasSignal() override { return m_commandInterfaces.AddAliasSignal(); }
    Signal<MessageSignalData>& RemoveAliasSignal() override
    {
        return m_commandInterfaces.RemoveAliasSignal();
    }
    Signal<MessageSignalData>& ExecuteAliasSignal() override
    {
        return m_commandInterfaces.ExecuteAliasSignal();
    }
    Signal<MessageSignalData>& ListAliasesSignal() override
    {
        return m_commandInterfaces.ListAliasesSignal();
    }
    Signal<MessageSignalData>& ListInterfacesSignal() override
    {
        return m_commandInterfaces.ListInterfacesSignal();
    }

    Signal<MessageSignalData>& GetDeviceStateSignal() override
    {
        return m_deviceState.GetDeviceStateSignal();
    }
    Signal<MessageSignalData>& SetMuteSignal() override { return m_deviceState.SetMuteSignal(); }
    Signal<MessageSignalData>& SetLocateSignal() override { return m_deviceState.SetLocateSignal(); }
    Signal<MessageSignalData>& StorePresetSignal() override { return m_deviceState.StorePresetSignal(); }
    Signal<MessageSignalData>& RecallPresetSignal() override { return m_deviceState.RecallPresetSignal(); }
    Signal<MessageSignalData>& GetPresetSignal() override { return m_deviceState.GetPresetSignal(); }
    Signal<MessageSignalData>& ListPresetsSignal() override { return m_deviceState.ListPresetsSignal(); }
    Signal<MessageSignalData>& ClearPresetSignal() override { return m_deviceState.ClearPresetSignal(); }

    Signal<MessageSignalData>& EventSignal() override { return m_events.EventSignal(); }
    Signal<MessageSignalData>& SubscribeEventSignal() override { return m_events.SubscribeEventSignal(); }
    Signal<MessageSignalData>& UnsubscribeEventSignal() override { return m_events.UnsubscribeEventSignal(); }

private:
    IOstrelLibraryOwner& m_libraryOwner;
    IFolderNavigatorSignals& m_folderNavigator;
    ISubscriptionServiceSignals& m_subscriptions;
    IDeviceStateServiceSignals& m_deviceState;
    IOstrelSignals& m_transport;
    IFolderModificationServiceSignals& m_folderModification;
    ICommandInterfaceSignals& m_commandInterfaces;
    IEventSubscriptionServiceSignals& m_events;
};

} // namespace Ostrel3
