#pragma once

#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/messages/venue/StoreRecallMessage.h"

namespace ostrellibrary {

// Asks the device to store an item, and the information form of that request.
class StoreBase : public StoreRecallMessage<MessageIds::Store>
{
protected:
    using StoreRecallMessage::StoreRecallMessage;
};

class Store final : public StoreBase
{
public:
    Store(const OstrelAddress& source, const OstrelAddress& destination, unsigned char actionCode,
          unsigned short number, const STRING& text, unsigned char trailingByte)
        : StoreBase(source, destination, actionCode, number, text, trailingByte, 0)
    {}
    explicit Store(const ByteVector& bytes)
        : StoreBase(bytes)
    {}
};

class StoreInformation final : public StoreBase
{
public:
    StoreInformation(const OstrelAddress& source, const OstrelAddress& destination, unsigned char actionCode,
                     unsigned short number, const STRING& text, unsigned char trailingByte)
        : StoreBase(source, destination, actionCode, number, text, trailingByte,
                    MessageHeader::InformationFlag)
    {}
    explicit StoreInformation(const ByteVector& bytes)
        : StoreBase(bytes)
    {}
};

} // namespace ostrellibrary
