#pragma once

#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

namespace ostrellibrary {

// One virtual device of a VD list: VD address (UByte), class id (UWord); 3 bytes.
class VDInfo : public FieldRecord<VDInfo, ValueGroup, unsigned char, unsigned short>
{
public:
    VDInfo(unsigned char vdAddress = 0, unsigned short classId = 0)
        : FieldRecord(vdAddress, classId)
    {}
    unsigned char getVDAddress() const { return field<0>(); }
    unsigned short getClassId() const { return field<1>(); }
};

} // namespace ostrellibrary
