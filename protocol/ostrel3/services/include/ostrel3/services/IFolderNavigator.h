#pragma once

#include "ostrel3/services/IFolderNavigatorService.h"
#include "ostrel3/services/IFolderNavigatorSignals.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"

namespace Ostrel3 {

// The folder commands: their senders, signals and command words.
class IFolderNavigator : public IFolderNavigatorService,
                         public IFolderNavigatorSignals,
                         public IGiveMessageMapToMessageReceiver
{};

} // namespace Ostrel3
