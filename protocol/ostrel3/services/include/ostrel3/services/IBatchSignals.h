#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signal of received "Batch" messages.
class IBatchSignals
{
public:
    virtual ~IBatchSignals() = default;

    virtual Signal<MessageSignalData>& BatchSignal() = 0;
};

} // namespace Ostrel3
