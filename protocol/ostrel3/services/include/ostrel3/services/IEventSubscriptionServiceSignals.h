#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received event messages.
class IEventSubscriptionServiceSignals
{
public:
    virtual ~IEventSubscriptionServiceSignals() = default;

    virtual Signal<MessageSignalData>& EventSignal() = 0;
    virtual Signal<MessageSignalData>& SubscribeEventSignal() = 0;
    virtual Signal<MessageSignalData>& UnsubscribeEventSignal() = 0;
};

} // namespace Ostrel3
