#include "ostrel3/services/DeviceStateService.h"

#include "ostrel3/services/BatchService.h"
#include "ostrel3/services/DeviceStateMessages.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/ListMessages.h"

namespace Ostrel3 {

namespace {

template <typename MessageType>
MessageType withParameters(std::initializer_list<std::pair<const char*, const char*>> parameters)
{
    MessageType message;
    for (const auto& parameter : parameters) {
        message.SetParameter(parameter.first, parameter.second);
    }
    return message;
}

const char* onOff(bool on)
{
    return on ? "On" : "Off";
}

const char* locateState(bool locate)
{
    return locate ? "600000" : "0";
}

const char* trueFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

DeviceStateService::DeviceStateService(IOstrelLibrary* library)
    : BuildSendMessage(library)
{
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("GetDeviceState", &m_getDeviceStateSignal, &GetDeviceState::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Mute", &m_setMuteSignal, &SetMute::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Locate", &m_setLocateSignal, &SetLocate::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("StorePreset", &m_storePresetSignal, &StorePreset::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("RecallPreset", &m_recallPresetSignal, &RecallPreset::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("GetPreset", &m_getPresetSignal, &GetPreset::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("ClearPreset", &m_clearPresetSignal, &ClearPreset::Create));
    for (Signal<MessageSignalData>* signal :
         {&m_getDeviceStateSignal, &m_setMuteSignal, &m_setLocateSignal, &m_storePresetSignal,
          &m_recallPresetSignal, &m_getPresetSignal, &m_listPresetsSignal, &m_clearPresetSignal}) {
        m_attachments.Attach(*signal, static_cast<ISignalObserver<MessageSignalData>*>(this));
    }
}

DeviceStateService::~DeviceStateService() = default;

void DeviceStateService::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
}

void DeviceStateService::SendGetDeviceState(ConnectionHandle connection)
{
    BuildAndSendMessage(connection, GetDeviceState(), true);
}

void DeviceStateService::ReplyGetDeviceState(ConnectionHandle connection, const char* state)
{
    BuildAndSendMessage(connection, withParameters<GetDeviceState>({{"DeviceState", state}}), false);
}

void DeviceStateService::ReplyMute(ConnectionHandle connection, bool mute)
{
    BuildAndSendMessage(connection, withParameters<SetMute>({{"MuteParam", onOff(mute)}}), false);
}

void DeviceStateService::SendSetMute(ConnectionHandle connection, bool mute)
{
    BuildAndSendMessage(connection, withParameters<SetMute>({{"MuteParam", onOff(mute)}}), true);
}

void DeviceStateService::ReplyLocate(ConnectionHandle connection, bool locate)
{
    BuildAndSendMessage(connection, withParameters<SetLocate>({{"LocateState", locateState(locate)}}), false);
}

void DeviceStateService::SendSetLocate(ConnectionHandle connection, bool locate)
{
    BuildAndSendMessage(connection, withParameters<SetLocate>({{"LocateState", locateState(locate)}}), true);
}

void DeviceStateService::SendStorePreset(ConnectionHandle connection, const char* key,
                                         const char* description)
{
    BuildAndSendMessage(connection,
                        withParameters<StorePreset>({{"PresetKey", key}, {"PresetDesc", description}}), true);
}

void DeviceStateService::ReplyStorePreset(ConnectionHandle connection, const char* key,
                                          const char* description)
{
    BuildAndSendMessage(
        connection, withParameters<StorePreset>({{"PresetKey", key}, {"PresetDesc", description}}), false);
}

void DeviceStateService::SendRecallPreset(ConnectionHandle connection, const char* key)
{
    BuildAndSendMessage(connection, withParameters<RecallPreset>({{"PresetKey", key}}), true);
}

void DeviceStateService::ReplyRecallPreset(ConnectionHandle connection, const char* key)
{
    BuildAndSendMessage(connection, withParameters<RecallPreset>({{"PresetKey", key}}), false);
}

void DeviceStateService::SendGetPreset(ConnectionHandle connection)
{
    BuildAndSendMessage(connection, GetPreset(), true);
}

void DeviceStateService::ReplyGetPreset(ConnectionHandle connection, const char* key, const char* description,
                                        bool dirty)
{
    BuildAndSendMessage(connection,
                        withParameters<GetPreset>(
                            {{"PresetKey", key}, {"PresetDesc", description}, {"Dirty", trueFalse(dirty)}}),
                        false);
}

void DeviceStateService::SendListPresets(ConnectionHandle connection)
{
    BuildAndSendMessage(connection, withParameters<ListPresets>({{"ListParam", "Presets"}}), true);
}

void DeviceStateService::ReplyListPresets(ConnectionHandle connection,
                                          const std::vector<ListPresetsStruct>& presets)
{
    Batch header = BatchService::CreateBatchHeader();
    SendUnqueued(connection, header, true);
    for (const ListPresetsStruct& preset : presets) {
        BuildAndSendMessage(connection,
                            withParameters<ListPresets>({{"ListParam", "Presets"},
                                                         {"PresetKey", preset.presetKey.c_str()},
                                                         {"PresetDesc", preset.presetDesc.c_str()},
                                                         {"Dirty", trueFalse(preset.dirty)}}),
                            false);
    }
    header.SetParameter("Marker", "End");
    SendUnqueued(connection, header, true);
}

void DeviceStateService::SendClearPreset(ConnectionHandle connection, const char* key)
{
    BuildAndSendMessage(connection, withParameters<ClearPreset>({{"PresetKey", key}}), true);
}

void DeviceStateService::ReplyClearPreset(ConnectionHandle connection, const char* key)
{
    BuildAndSendMessage(connection, withParameters<ClearPreset>({{"PresetKey", key}}), false);
}

} // namespace Ostrel3
