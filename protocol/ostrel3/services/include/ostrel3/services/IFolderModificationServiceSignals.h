#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received value, attribute and block requests.
class IFolderModificationServiceSignals
{
public:
    virtual ~IFolderModificationServiceSignals() = default;

    virtual Signal<MessageSignalData>& GetValueSignal() = 0;
    virtual Signal<MessageSignalData>& SetValueSignal() = 0;
    virtual Signal<MessageSignalData>& MultiGetValueSignal() = 0;
    virtual Signal<MessageSignalData>& RecursiveMultiGetSignal() = 0;
    virtual Signal<MessageSignalData>& AddAttributeSignal() = 0;
    virtual Signal<MessageSignalData>& RemoveAttributeSignal() = 0;
    virtual Signal<MessageSignalData>& RawTextSignal() = 0;
    virtual Signal<MessageSignalData>& RawBinarySignal() = 0;
};

} // namespace Ostrel3
