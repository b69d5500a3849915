#pragma once

#include "ostrel3/services/IBasicSignals.h"
#include "ostrel3/services/IBatchSignals.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/IDiscoverySignals.h"
#include "ostrel3/services/IJSONModeConverter.h"
#include "ostrel3/services/IOstrelLibraryOwnerService.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/services/IResponder.h"
#include "ostrel3/wire/NetworkInfo.h"

namespace Ostrel3 {

class IOstrelLibrary;

// The object between a transport library and the services of one protocol stack.
class IOstrelLibraryOwner : public IBasicSignals,
                            public IBatchSignals,
                            public IDiscoverySignals,
                            public ICombineMessageSignalMaps,
                            public IResponder,
                            public IJSONModeConverter,
                            public IOstrelLibraryOwnerService,
                            public IReportInterface
{
public:
    // Takes the transport's packets; the network information and the transport selector
    // are not used. False without a transport.
    virtual bool Start(const NetworkInfo& info, IOstrelLibrary* library, const char* transports) = 0;
    // Stops the transport and lets go of it.
    virtual void Stop() = 0;
};

} // namespace Ostrel3
