#pragma once

#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/eventlog/SubscribeEventLog.h"

namespace ostrellibrary {

// Ends the subscription to a category of the device's events. Payload: the category (ULong).
class UnSubscribeEventLog final : public FieldsMessage<OstrelMessage, Category>
{
public:
    UnSubscribeEventLog(const OstrelAddress& source, const OstrelAddress& destination, Category category)
        : FieldsMessage(MessageIds::UnSubscribeEventLog, 0, source, destination, category)
    {}
    explicit UnSubscribeEventLog(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    Category getCategory() const { return field<0>(); }
};

} // namespace ostrellibrary
