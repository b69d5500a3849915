#pragma once

#include "ostrel3/core/MessageSignalData.h"
#include "ostrel3/core/Signal.h"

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
