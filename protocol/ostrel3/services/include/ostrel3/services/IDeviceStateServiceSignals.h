#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received device-level requests.
class IDeviceStateServiceSignals
{
public:
    virtual ~IDeviceStateServiceSignals() = default;

    virtual Signal<MessageSignalData>& GetDeviceStateSignal() = 0;
    virtual Signal<MessageSignalData>& SetMuteSignal() = 0;
    virtual Signal<MessageSignalData>& SetLocateSignal() = 0;
    virtual Signal<MessageSignalData>& StorePresetSignal() = 0;
    virtual Signal<MessageSignalData>& RecallPresetSignal() = 0;
    virtual Signal<MessageSignalData>& GetPresetSignal() = 0;
    virtual Signal<MessageSignalData>& ListPresetsSignal() = 0;
    virtual Signal<MessageSignalData>& ClearPresetSignal() = 0;
};

} // namespace Ostrel3
