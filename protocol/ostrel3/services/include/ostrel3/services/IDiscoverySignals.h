#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received "Disco" and "Goodbye" messages.
class IDiscoverySignals
{
public:
    virtual ~IDiscoverySignals() = default;

    virtual Signal<MessageSignalData>& DiscoSignal() = 0;
    virtual Signal<MessageSignalData>& GoodbyeSignal() = 0;
};

} // namespace Ostrel3
