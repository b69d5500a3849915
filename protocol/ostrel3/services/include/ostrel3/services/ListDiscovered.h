#pragma once

#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/IListDiscoveredService.h"
#include "ostrel3/services/NETINFO_DISCO.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"

namespace Ostrel3 {

// Answers "List" "Discovered": one "Disco" reply for every connection this node knows
// ("OstrelVersion" "3") and one for every node the host's callback hands out
// ("OstrelVersion" "2"), framed as one batch.
class ListDiscovered : public ISignalObserver<MessageSignalData>,
                       public IListDiscoveredService,
                       public FolderLookup
{
public:
    // The release callback must be given whenever the list callback is.
    ListDiscovered(FolderModel* model, IOstrelLibrary* library, IConnectionContextProvider* provider,
                   DiscoveredListCallback listCallback, ReleaseCallback releaseCallback);
    ListDiscovered(IOstrelLibrary* library, IConnectionContextProvider* provider,
                   DiscoveredListCallback listCallback, ReleaseCallback releaseCallback);

    void SignalRaised(MessageSignalData& data) override;
    void SendListDiscovered(ConnectionHandle connection) override;

private:
    DiscoveredListCallback m_listCallback;
    ReleaseCallback m_releaseCallback;
};

} // namespace Ostrel3
