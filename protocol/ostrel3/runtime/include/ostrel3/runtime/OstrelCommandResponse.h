#pragma once

#include "ostrel3/runtime/IOstrelCommandResponse.h"

namespace Ostrel3 {

class CommandQueue;
class IOstrelLibraryOwner;

// The command and response facade: forwards every operation unchanged to the service that
// owns it. The round-trip statistics are the command queue's (kept once per connection for
// the whole process). Owns nothing; the services must outlive it.
class OstrelCommandResponse : public IOstrelCommandResponse
{
public:
    OstrelCommandResponse(IDeviceStateService& deviceState, IFolderModificationService& folderModification,
                          CommandQueue& commandQueue, IFolderNavigatorService& folderNavigator,
                          IOstrelLibraryOwner& libraryOwner, IEventSubscriptionService& events,
                          ISubscriptionService& subscriptions, ICommandInterfaceService& commandInterfaces,
                          IListDiscoveredService& listDiscovered);

    void SendGetDeviceState(ConnectionHandle c) override { m_deviceState.SendGetDeviceState(c); }
    void ReplyGetDeviceState(ConnectionHandle c, const char* s) override
    {
        m_deviceState.ReplyGetDeviceState(c, s);
    }
    void ReplyMute(ConnectionHandle c, bool m) override { m_deviceState.ReplyMute(c, m); }
    void SendSetMute(ConnectionHandle c, bool m) override { m_deviceState.SendSetMute(c, m); }
    void ReplyLocate(ConnectionHandle c, bool l) override { m_deviceState.ReplyLocate(c, l); }
    void SendSetLocate(ConnectionHandle c, bool l) override { m_deviceState.SendSetLocate(c, l); }
    void SendStorePreset(ConnectionHandle c, const char* k, const char* d) override
    {
        m_deviceState.SendStorePreset(c, k, d);
    }
    void ReplyStorePreset(ConnectionHandle c, const char* k, const char* d) override
    {
        m_deviceState.ReplyStorePreset(c, k, d);
    }
    void SendRecallPreset(ConnectionHandle c, const char* k) override
    {
        m_deviceState.SendRecallPreset(c, k);
    }
    void ReplyRecallPreset(ConnectionHandle c, const char* k) override
    {
        m_deviceState.ReplyRecallPreset(c, k);
    }
    void SendGetPreset(ConnectionHandle c) override { m_deviceState.SendGetPreset(c); }
    void ReplyGetPreset(ConnectionHandle c, const char* k, const char* d, bool dirty) override
    {
        m_deviceState.ReplyGetPreset(c, k, d, dirty);
    }
    void SendListPresets(ConnectionHandle c) override { m_deviceState.SendListPresets(c); }
    void ReplyListPresets(ConnectionHandle c, const std::vector<ListPresetsStruct>& p) override
    {
        m_deviceState.ReplyListPresets(c, p);
    }
    void SendClearPreset(ConnectionHandle c, const char* k) override { m_deviceState.SendClearPreset(c, k); }
    void ReplyClearPreset(ConnectionHandle c, const char* k) override
    {
        m_deviceState.ReplyClearPreset(c, k);
    }

    void SendNavigateFolder(ConnectionHandle c, const char* p) override
    {
        m_folderNavigator.SendNavigateFolder(c, p);
    }
    void SendListFolder(ConnectionHandle c, const char* p) override
    {
        m_folderNavigator.SendListFolder(c, p);
    }
    void SendRecurseFolder(ConnectionHandle c, const char* p) override
    {
        m_folderNavigator.SendRecurseFolder(c, p);
    }

    void AddValue(ConnectionHandle c, VALUE_TYPE t, const char* p, const char* v, const char* f) override
    {
        m_folderModification.AddValue(c, t, p, v, f);
    }
    void RemoveValue(ConnectionHandle c, const char* p) override { m_folderModification.RemoveValue(c, p); }
    void SendGetValue(ConnectionHandle c, const char* p, const char* f) override
    {
        m_folderModification.SendGetValue(c, p, f);
    }
    void SendSetValue(ConnectionHandle c, const char* p, const char* v, const char* f) override
    {
        m_folderModification.SendSetValue(c, p, v, f);
    }
    void SendMultiGetValue(ConnectionHandle c, const char* p) override
    {
        m_folderModification.SendMultiGetValue(c, p);
    }
    void SendRecursiveMultiGetValue(ConnectionHandle c, const char* p) override
    {
        m_folderModification.SendRecursiveMultiGetValue(c, p);
    }
    void SendRawText(ConnectionHandle c, const char* t) override { m_folderModification.SendRawText(c, t); }
    void SendRawBinary(ConnectionHandle c, const ByteVector& b) override
    {
        m_folderModification.SendRawBinary(c, b);
    }

    void SendDisco(ConnectionHandle c, const std::vector<DISCO_PARAM>& items) override;
    void SendGoodbye(ConnectionHandle c, GOODBYE_REASON reason) override;

    void ReplyEvent(ConnectionHandle c, const char* n) override { m_events.ReplyEvent(c, n); }
    void AddEvent(const char* n) override { m_events.AddEvent(n); }
    void RaiseEvent(const char* n, const char* d) override { m_events.RaiseEvent(n, d); }
    void SendSubscribeEvent(ConnectionHandle c, const char* n) override { m_events.SendSubscribeEvent(c, n); }
    void SendUnsubscribeEvent(ConnectionHandle c, const char* n) override
    {
        m_events.SendUnsubscribeEvent(c, n);
    }

    void SendSubscribe(ConnectionHandle c, const char* p, const char* f) override
    {
        m_subscriptions.SendSubscribe(c, p, f);
    }
    void SendUnsubscribe(ConnectionHandle c, const char* p) override
    {
        m_subscriptions.SendUnsubscribe(c, p);
    }
    void SendListPublishers(ConnectionHandle c) override { m_subscriptions.SendListPublishers(c); }
    void SendGetMeters(ConnectionHandle c) override { m_subscriptions.SendGetMeters(c); }
    void SetIsSlowMeters(bool s) override { m_subscriptions.SetIsSlowMeters(s); }
    void SetFaderUpdateInterval(int ms) override { m_subscriptions.SetFaderUpdateInterval(ms); }
    void SetMeterUpdateInterval(int ms) override { m_subscriptions.SetMeterUpdateInterval(ms); }
    void SetDiscoUpdateInterval(int s) override { m_subscriptions.SetDiscoUpdateInterval(s); }
    void SetKeepAliveTimeout(int s) override { m_subscriptions.SetKeepAliveTimeout(s); }
    void SendJSONSync(ConnectionHandle c, const char* j) override { m_subscriptions.SendJSONSync(c, j); }
    void SendFirmwareUpdateMode(ConnectionHandle c) override { m_subscriptions.SendFirmwareUpdateMode(c); }

    void SendAddAlias(ConnectionHandle c, const char* n, const char* v, const char* a, const char* d) override
    {
        m_commandInterfaces.SendAddAlias(c, n, v, a, d);
    }
    void SendRemoveAlias(ConnectionHandle c, const char* a) override
    {
        m_commandInterfaces.SendRemoveAlias(c, a);
    }
    void SendExecuteAlias(ConnectionHandle c, const char* a, const std::vector<std::string>& args) override
    {
        m_commandInterfaces.SendExecuteAlias(c, a, args);
    }
    void SendListAliases(ConnectionHandle c) override { m_commandInterfaces.SendListAliases(c); }
    void SendListInterfaces(ConnectionHandle c) override { m_commandInterfaces.SendListInterfaces(c); }

    void SendListDiscovered(ConnectionHandle c) override { m_listDiscovered.SendListDiscovered(c); }

    void ReplyArrived(ConnectionHandle c) override;
    void ConnectionClosed(ConnectionHandle c) override;
    bool GetRoundTripCount(ConnectionHandle c, unsigned long long& count) override;
    bool GetAvgRoundTripMS(ConnectionHandle c, unsigned long long& ms) override;
    bool GetMedRoundTripMS(ConnectionHandle c, unsigned long long& ms) override;
    bool GetMaxRoundTripMS(ConnectionHandle c, unsigned long long& ms) override;
    bool GetMinRoundTripMS(ConnectionHandle c, unsigned long long& ms) override;
    bool SetGatherStats(ConnectionHandle c, bool gather) override;
    void SetGatherStats(bool gather) override;

private:
    IDeviceStateService& m_deviceState;
    IFolderModificationService& m_folderModification;
    CommandQueue& m_commandQueue;
    IFolderNavigatorService& m_folderNavigator;
    IOstrelLibraryOwner& m_libraryOwner;
    IEventSubscriptionService& m_events;
    ISubscriptionService& m_subscriptions;
    ICommandInterfaceService& m_commandInterfaces;
    IListDiscoveredService& m_listDiscovered;
};

} // namespace Ostrel3
