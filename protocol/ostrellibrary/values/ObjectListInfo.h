#pragma once

#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

#include <cstdint>

namespace ostrellibrary {

// One object of an object list: object address (ULong), class id (UWord); 6 bytes.
class ObjectListInfo : public FieldRecord<ObjectListInfo, ValueGroup, std::uint32_t, unsigned short>
{
public:
    ObjectListInfo(std::uint32_t objectAddress = 0, unsigned short classId = 0)
        : FieldRecord(objectAddress, classId)
    {}
    std::uint32_t getObjectAddress() const { return field<0>(); }
    unsigned short getClassId() const { return field<1>(); }
};

} // namespace ostrellibrary
