/*
 * Lets code that handles these messages reach one signal per message kind through an abstract
 * interface, without depending on the class that implements it.
 */
#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received subscription, publish, meter, sync and firmware-update-mode messages.
class ISubscriptionServiceSignals
{
public:
    virtual ~ISubscriptionServiceSignals() = default;

    // Returned by reference, so an implementation must have a signal to hand out even for a kind
    // it never raises.
    virtual Signal<MessageSignalData>& SubscribeSignal() = 0;
    virtual Signal<MessageSignalData>& UnsubscribeSignal() = 0;
    virtual Signal<MessageSignalData>& ListPublishersSignal() = 0;
    virtual Signal<MessageSignalData>& PublishSignal() = 0;
    virtual Signal<MessageSignalData>& AckSignal() = 0;
    virtual Signal<MessageSignalData>& ParameterSyncSignal() = 0;
    virtual Signal<MessageSignalData>& GetMetersSignal() = 0;
    virtual Signal<MessageSignalData>& JSONSyncSignal() = 0;
    virtual Signal<MessageSignalData>& FirmwareUpdateModeSignal() = 0;
};

} // namespace Ostrel3
