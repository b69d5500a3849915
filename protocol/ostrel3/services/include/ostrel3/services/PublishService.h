#pragma once

#include "ostrel3/services/AckService.h"
#include "ostrel3/wire/SubscriptionMessages.h"

namespace Ostrel3 {

class Attribute;

// Sends the "Publish" messages of subscriptions. With acknowledgements on for a connection,
// at most one publish per path is outstanding; the waiting ones are thinned to the newest,
// whose value is read again when it finally goes (logic parameters are never thinned).
class PublishService : public AckService<Publish>
{
public:
    PublishService(IConnectionContextProvider* provider, IBuildSendMessages& sender, ILookupObjects* lookup);

    // The item's text is the subscriber's format.
    void PublishSend(ConnectionHandle connection, MessageItem<Publish> item, const Attribute& object);

    // The lower-cased "Path"; empty without one.
    std::string GetKey(const Message& message) const override;
    void DepopulateMessage(ConnectionHandle connection, Publish& message) override;
    bool RepopulateMessage(ConnectionHandle connection, MessageItem<Publish>& item) override;
    bool IsPosting(ConnectionHandle connection) override;
};

} // namespace Ostrel3
