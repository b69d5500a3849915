#pragma once

#include "ostrel3/services/ListPresetsStruct.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <vector>

namespace Ostrel3 {

// Sends the device-level commands to a peer and answers them. Null texts leave their
// parameter out.
class IDeviceStateService
{
public:
    virtual ~IDeviceStateService() = default;

    virtual void SendGetDeviceState(ConnectionHandle connection) = 0;
    virtual void ReplyGetDeviceState(ConnectionHandle connection, const char* state) = 0;
    virtual void ReplyMute(ConnectionHandle connection, bool mute) = 0;
    virtual void SendSetMute(ConnectionHandle connection, bool mute) = 0;
    virtual void ReplyLocate(ConnectionHandle connection, bool locate) = 0;
    virtual void SendSetLocate(ConnectionHandle connection, bool locate) = 0;
    virtual void SendStorePreset(ConnectionHandle connection, const char* key, const char* description) = 0;
    virtual void ReplyStorePreset(ConnectionHandle connection, const char* key, const char* description) = 0;
    virtual void SendRecallPreset(ConnectionHandle connection, const char* key) = 0;
    virtual void ReplyRecallPreset(ConnectionHandle connection, const char* key) = 0;
    virtual void SendGetPreset(ConnectionHandle connection) = 0;
    virtual void ReplyGetPreset(ConnectionHandle connection, const char* key, const char* description,
                                bool dirty) = 0;
    virtual void SendListPresets(ConnectionHandle connection) = 0;
    virtual void ReplyListPresets(ConnectionHandle connection,
                                  const std::vector<ListPresetsStruct>& presets) = 0;
    virtual void SendClearPreset(ConnectionHandle connection, const char* key) = 0;
    virtual void ReplyClearPreset(ConnectionHandle connection, const char* key) = 0;
};

} // namespace Ostrel3
