#pragma once

#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/Signal.h"

namespace Ostrel3 {

// The signals of received folder commands.
class IFolderNavigatorSignals
{
public:
    virtual ~IFolderNavigatorSignals() = default;

    virtual Signal<MessageSignalData>& ListFolderSignal() = 0;
    virtual Signal<MessageSignalData>& RecurseFolderSignal() = 0;
    virtual Signal<MessageSignalData>& NavigateFolderSignal() = 0;
};

} // namespace Ostrel3
