#pragma once

#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/venue/StoreRecallMessage.h"

// Asks the device to recall an item. The one message class outside the library's namespace.
class RecallMsg final : public ostrellibrary::StoreRecallMessage<ostrellibrary::MessageIds::Recall>
{
public:
    RecallMsg(const ostrellibrary::OstrelAddress& source, const ostrellibrary::OstrelAddress& destination,
              unsigned char actionCode, unsigned short number, const ostrellibrary::STRING& text,
              unsigned char trailingByte)
        : StoreRecallMessage(source, destination, actionCode, number, text, trailingByte, 0)
    {}
    explicit RecallMsg(const ostrellibrary::ByteVector& bytes)
        : StoreRecallMessage(bytes)
    {}
};
