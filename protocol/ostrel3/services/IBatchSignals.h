#pragma once

#include "ostrel3/core/MessageSignalData.h"
#include "ostrel3/core/Signal.h"

namespace Ostrel3 {

// The signal of received "Batch" messages.
class IBatchSignals
{
public:
    virtual ~IBatchSignals() = default;

    virtual Signal<MessageSignalData>& BatchSignal() = 0;
};

} // namespace Ostrel3
