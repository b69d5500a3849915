#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signal of received "List" requests.
class IListCommandRouterSignals
{
public:
    virtual ~IListCommandRouterSignals() = default;

    virtual Signal<MessageSignalData>& ListCommandSignal() = 0;
};

} // namespace Ostrel3
