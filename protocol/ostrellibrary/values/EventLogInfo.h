#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

#include <cstdint>

namespace ostrellibrary {

// One event of a device's event log, carried without being read: two UWords, a UByte, a ULong,
// three STRINGs and a BLOCK, in that order.
class EventLogInfo : public FieldRecord<EventLogInfo, ValueGroup, unsigned short, unsigned short,
                                        unsigned char, std::uint32_t, STRING, STRING, STRING, BLOCK>
{
public:
    EventLogInfo(unsigned short firstWord = 0, unsigned short secondWord = 0, unsigned char byte = 0,
                 std::uint32_t longValue = 0, const STRING& firstText = {}, const STRING& secondText = {},
                 const STRING& thirdText = {}, const BLOCK& block = {})
        : FieldRecord(firstWord, secondWord, byte, longValue, firstText, secondText, thirdText, block)
    {}
    unsigned short getFirstWord() const { return field<0>(); }
    unsigned short getSecondWord() const { return field<1>(); }
    unsigned char getByte() const { return field<2>(); }
    std::uint32_t getLong() const { return field<3>(); }
    const STRING& getFirstText() const { return field<4>(); }
    const STRING& getSecondText() const { return field<5>(); }
    const STRING& getThirdText() const { return field<6>(); }
    const BLOCK& getBlock() const { return field<7>(); }
};

} // namespace ostrellibrary
