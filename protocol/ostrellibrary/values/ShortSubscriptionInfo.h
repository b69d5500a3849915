#pragma once

#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

namespace ostrellibrary {

// A subscription by SV ids only: publisher SV id (UWord), subscriber SV id (UWord); 4 bytes.
class ShortSubscriptionInfo
    : public FieldRecord<ShortSubscriptionInfo, ValueGroup, unsigned short, unsigned short>
{
public:
    ShortSubscriptionInfo(unsigned short publisherSVId = 0, unsigned short subscriberSVId = 0)
        : FieldRecord(publisherSVId, subscriberSVId)
    {}
    unsigned short getPublisherSVId() const { return field<0>(); }
    unsigned short getSubscriberSVId() const { return field<1>(); }
};

} // namespace ostrellibrary
