#pragma once

#include "ostrel3/services/ICommandInterfaceService.h"
#include "ostrel3/services/IDeviceStateService.h"
#include "ostrel3/services/IEventSubscriptionService.h"
#include "ostrel3/services/IFolderModificationService.h"
#include "ostrel3/services/IFolderNavigatorService.h"
#include "ostrel3/services/IListDiscoveredService.h"
#include "ostrel3/services/IOstrelLibraryOwnerService.h"
#include "ostrel3/services/ISubscriptionService.h"
#include "ostrel3/wire/IReplyArrived.h"

namespace Ostrel3 {

// The producer side of the protocol library: everything the host sends to its peers goes
// through this one interface, which gathers the sending interfaces of all services, and the
// round-trip statistics of its connections. Text arguments are zero-terminated byte strings.
class IOstrelCommandResponse : public IDeviceStateService,
                               public IFolderNavigatorService,
                               public IFolderModificationService,
                               public IOstrelLibraryOwnerService,
                               public IEventSubscriptionService,
                               public ISubscriptionService,
                               public ICommandInterfaceService,
                               public IListDiscoveredService,
                               public IReplyArrived
{};

} // namespace Ostrel3
