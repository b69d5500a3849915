#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// The device-level messages: state, mute, locate and presets. Parameter names in wire order.

struct GetDeviceStateDeclaration
{
    static constexpr const char* commandWord = "GetDeviceState";
    static constexpr const char* parameterNames[] = {"DeviceState", nullptr};
};
using GetDeviceState = DeclaredMessage<FixedOrderMessage, GetDeviceStateDeclaration>;

// "MuteParam" is "On" or "Off".
struct SetMuteDeclaration
{
    static constexpr const char* commandWord = "Mute";
    static constexpr const char* parameterNames[] = {"MuteParam", nullptr};
};
using SetMute = DeclaredMessage<FixedOrderMessage, SetMuteDeclaration>;

// "LocateState" is "600000" to start locating, "0" to stop.
struct SetLocateDeclaration
{
    static constexpr const char* commandWord = "Locate";
    static constexpr const char* parameterNames[] = {"LocateState", nullptr};
};
using SetLocate = DeclaredMessage<FixedOrderMessage, SetLocateDeclaration>;

struct StorePresetDeclaration
{
    static constexpr const char* commandWord = "StorePreset";
    static constexpr const char* parameterNames[] = {"PresetKey", "PresetDesc", nullptr};
};
using StorePreset = DeclaredMessage<FixedOrderMessage, StorePresetDeclaration>;

struct RecallPresetDeclaration
{
    static constexpr const char* commandWord = "RecallPreset";
    static constexpr const char* parameterNames[] = {"PresetKey", nullptr};
};
using RecallPreset = DeclaredMessage<FixedOrderMessage, RecallPresetDeclaration>;

// "Dirty" is "True" or "False".
struct GetPresetDeclaration
{
    static constexpr const char* commandWord = "GetPreset";
    static constexpr const char* parameterNames[] = {"PresetKey", "PresetDesc", "Dirty", nullptr};
};
using GetPreset = DeclaredMessage<FixedOrderMessage, GetPresetDeclaration>;

struct ClearPresetDeclaration
{
    static constexpr const char* commandWord = "ClearPreset";
    static constexpr const char* parameterNames[] = {"PresetKey", nullptr};
};
using ClearPreset = DeclaredMessage<FixedOrderMessage, ClearPresetDeclaration>;

} // namespace Ostrel3
