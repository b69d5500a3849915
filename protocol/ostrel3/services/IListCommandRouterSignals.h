#pragma once

#include "ostrel3/core/MessageSignalData.h"
#include "ostrel3/core/Signal.h"

namespace Ostrel3 {

// The signal of received "List" requests.
class IListCommandRouterSignals
{
public:
    virtual ~IListCommandRouterSignals() = default;

    virtual Signal<MessageSignalData>& ListCommandSignal() = 0;
};

} // namespace Ostrel3
