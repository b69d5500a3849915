#pragma once

#include "ostrel3/services/BuildSendMessage.h"
#include "ostrel3/services/IDeviceStateService.h"
#include "ostrel3/services/IDeviceStateServiceSignals.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

namespace Ostrel3 {

// The device-level commands: state, mute, locate, and storing, recalling, reading, listing
// and clearing presets. It raises received requests on its signals and answers none itself;
// whoever observes them answers with the reply operations. Commands go through the command
// queue; replies, and the batch markers of a preset list, are written at once.
class DeviceStateService : public ISignalObserver<MessageSignalData>,
                           public IGiveMessageMapToMessageReceiver,
                           public IDeviceStateServiceSignals,
                           public IDeviceStateService,
                           public BuildSendMessage
{
public:
    explicit DeviceStateService(IOstrelLibrary* library);
    ~DeviceStateService() override;

    void SignalRaised(MessageSignalData&) override {}
    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;

    Signal<MessageSignalData>& GetDeviceStateSignal() override { return m_getDeviceStateSignal; }
    Signal<MessageSignalData>& SetMuteSignal() override { return m_setMuteSignal; }
    Signal<MessageSignalData>& SetLocateSignal() override { return m_setLocateSignal; }
    Signal<MessageSignalData>& StorePresetSignal() override { return m_storePresetSignal; }
    Signal<MessageSignalData>& RecallPresetSignal() override { return m_recallPresetSignal; }
    Signal<MessageSignalData>& GetPresetSignal() override { return m_getPresetSignal; }
    Signal<MessageSignalData>& ListPresetsSignal() override { return m_listPresetsSignal; }
    Signal<MessageSignalData>& ClearPresetSignal() override { return m_clearPresetSignal; }

    void SendGetDeviceState(ConnectionHandle connection) override;
    void ReplyGetDeviceState(ConnectionHandle connection, const char* state) override;
    void ReplyMute(ConnectionHandle connection, bool mute) override;
    void SendSetMute(ConnectionHandle connection, bool mute) override;
    void ReplyLocate(ConnectionHandle connection, bool locate) override;
    void SendSetLocate(ConnectionHandle connection, bool locate) override;
    void SendStorePreset(ConnectionHandle connection, const char* key, const char* description) override;
    void ReplyStorePreset(ConnectionHandle connection, const char* key, const char* description) override;
    void SendRecallPreset(ConnectionHandle connection, const char* key) override;
    void ReplyRecallPreset(ConnectionHandle connection, const char* key) override;
    void SendGetPreset(ConnectionHandle connection) override;
    void ReplyGetPreset(ConnectionHandle connection, const char* key, const char* description,
                        bool dirty) override;
    void SendListPresets(ConnectionHandle connection) override;
    void ReplyListPresets(ConnectionHandle connection,
                          const std::vector<ListPresetsStruct>& presets) override;
    void SendClearPreset(ConnectionHandle connection, const char* key) override;
    void ReplyClearPreset(ConnectionHandle connection, const char* key) override;

private:
    Signal<MessageSignalData> m_getDeviceStateSignal;
    Signal<MessageSignalData> m_setMuteSignal;
    Signal<MessageSignalData> m_setLocateSignal;
    Signal<MessageSignalData> m_storePresetSignal;
    Signal<MessageSignalData> m_recallPresetSignal;
    Signal<MessageSignalData> m_getPresetSignal;
    Signal<MessageSignalData> m_listPresetsSignal;
    Signal<MessageSignalData> m_clearPresetSignal;
    MessageSignalMap m_map;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
