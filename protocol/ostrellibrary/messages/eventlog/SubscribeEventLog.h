#pragma once

#include "ostrellibrary/messages/FieldsMessage.h"
#include "ostrellibrary/messages/MessageIds.h"

#include <cstdint>

namespace ostrellibrary {

// An event-log category: a 32-bit code of the device's, carried unchanged.
using Category = std::uint32_t;

// Subscribes to the device's new events of a category. Payload: a 16-bit word (0xFFFF as the
// library sends it), the category (ULong).
class SubscribeEventLog final : public FieldsMessage<OstrelMessage, unsigned short, Category>
{
public:
    static constexpr unsigned short OwnWord = 0xFFFF;

    SubscribeEventLog(const OstrelAddress& source, const OstrelAddress& destination, unsigned short word,
                      Category category)
        : FieldsMessage(MessageIds::SubscribeEventLog, 0, source, destination, word, category)
    {}
    explicit SubscribeEventLog(const ByteVector& bytes)
        : FieldsMessage(bytes)
    {}

    unsigned short getWord() const { return field<0>(); }
    Category getCategory() const { return field<1>(); }
};

} // namespace ostrellibrary
