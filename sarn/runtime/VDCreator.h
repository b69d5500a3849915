#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstObjectStructure;
class VD;

// Lets a VD class id produce a subclass of VD. None is registered in the application.
class VDCreator
{
public:
    virtual ~VDCreator() = default;

    virtual VD* create(unsigned char vdId, unsigned short classId, const OstString& name,
                       const OstObjectStructure& structure) = 0;
    virtual VD* create(unsigned short classId) = 0;
};

} // namespace Sarn
