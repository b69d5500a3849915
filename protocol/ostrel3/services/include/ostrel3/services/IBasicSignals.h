#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of the library owner's built-in messages "Unrecognized", "Error", "Reboot"
// and "SetIP".
class IBasicSignals
{
public:
    virtual ~IBasicSignals() = default;

    virtual Signal<MessageSignalData>& UnrecognizedSignal() = 0;
    virtual Signal<MessageSignalData>& ErrorReplySignal() = 0;
    virtual Signal<MessageSignalData>& RebootSignal() = 0;
    virtual Signal<MessageSignalData>& SetIPSignal() = 0;
};

} // namespace Ostrel3
