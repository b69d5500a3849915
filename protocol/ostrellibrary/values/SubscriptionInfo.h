/*
 * Keeps one subscription as an ordered set of typed fields, filled by the constructor and read
 * back by position through the getters, with the base's type list setting each field's width and
 * place.
 */
#pragma once

#include "ostrellibrary/codec/OstrelAddressImpl.h"
#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

namespace ostrellibrary {

// One subscription, 16 bytes: publisher SV id (UWord), subscription type (UByte), subscriber
// address (6 bytes), subscriber SV id (UWord), a reserved byte, a reserved word, rate (UWord).
class SubscriptionInfo
    : public FieldRecord<SubscriptionInfo, ValueGroup, unsigned short, unsigned char, OstrelAddressImpl,
                         unsigned short, unsigned char, unsigned short, unsigned short>
{
public:
    // Every argument has a default because ValueGroupsImpl::readOwnForm makes an empty record
    // first and then calls decode on it.
    SubscriptionInfo(unsigned short publisherSVId = 0, unsigned char subscriptionType = 0,
                     const OstrelAddressImpl& subscriberAddress = {}, unsigned short subscriberSVId = 0,
                     unsigned char reservedByte = 0, unsigned short reservedWord = 0, unsigned short rate = 0)
        : FieldRecord(publisherSVId, subscriptionType, subscriberAddress, subscriberSVId, reservedByte,
                      reservedWord, rate)
    {}
    // The indexes follow the base's type list, so a field inserted there shifts every later getter
    // and constructor argument.
    unsigned short getPublisherSVId() const { return field<0>(); }
    unsigned char getSubscriptionType() const { return field<1>(); }
    const OstrelAddressImpl& getSubscriberAddress() const { return field<2>(); }
    unsigned short getSubscriberSVId() const { return field<3>(); }
    unsigned char getReservedByte() const { return field<4>(); }
    unsigned short getReservedWord() const { return field<5>(); }
    // Starts at byte 14 of the record: 2 + 1 + 6 + 2 + 1 + 2.
    unsigned short getRate() const { return field<6>(); }
};

} // namespace ostrellibrary
