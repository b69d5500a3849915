#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received alias requests.
class ICommandInterfaceSignals
{
public:
    virtual ~ICommandInterfaceSignals() = default;

    virtual Signal<MessageSignalData>& AddAliasSignal() = 0;
    virtual Signal<MessageSignalData>& RemoveAliasSignal() = 0;
    virtual Signal<MessageSignalData>& ExecuteAliasSignal() = 0;
    virtual Signal<MessageSignalData>& ListAliasesSignal() = 0;
    virtual Signal<MessageSignalData>& ListInterfacesSignal() = 0;
};

} // namespace Ostrel3
