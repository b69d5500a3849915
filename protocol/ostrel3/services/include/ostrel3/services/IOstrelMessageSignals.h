#pragma once

#include "ostrel3/services/IBasicSignals.h"
#include "ostrel3/services/IBatchSignals.h"
#include "ostrel3/services/ICommandInterfaceSignals.h"
#include "ostrel3/services/IDeviceStateServiceSignals.h"
#include "ostrel3/services/IDiscoverySignals.h"
#include "ostrel3/services/IEventSubscriptionServiceSignals.h"
#include "ostrel3/services/IFolderModificationServiceSignals.h"
#include "ostrel3/services/IFolderNavigatorSignals.h"
#include "ostrel3/services/ISubscriptionServiceSignals.h"
#include "ostrel3/wire/IOstrelSignals.h"

namespace Ostrel3 {

// The consumer side of the protocol library: the signal of every kind of incoming message
// and connection event, whichever service owns it.
class IOstrelMessageSignals : public IBasicSignals,
                              public IBatchSignals,
                              public IDiscoverySignals,
                              public IFolderNavigatorSignals,
                              public ISubscriptionServiceSignals,
                              public IOstrelSignals,
                              public IFolderModificationServiceSignals,
                              public ICommandInterfaceSignals,
                              public IDeviceStateServiceSignals,
                              public IEventSubscriptionServiceSignals
{};

} // namespace Ostrel3
