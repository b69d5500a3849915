#pragma once

#include "ostrellibrary/values/FieldRecord.h"
#include "ostrellibrary/values/ValueGroup.h"

namespace ostrellibrary {

// One state variable of an SV list: SV id (UWord), class id (UWord); 4 bytes.
class SVListInfo : public FieldRecord<SVListInfo, ValueGroup, unsigned short, unsigned short>
{
public:
    SVListInfo(unsigned short svId = 0, unsigned short classId = 0)
        : FieldRecord(svId, classId)
    {}
    unsigned short getSVId() const { return field<0>(); }
    unsigned short getClassId() const { return field<1>(); }
};

} // namespace ostrellibrary
