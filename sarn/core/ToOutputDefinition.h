#pragma once

#include "sarn/core/PathPortDefinition.h"

namespace Sarn {

// A layout element: the end of a signal path at an output port of the object.
class ToOutputDefinition : public PathPortDefinition
{
public:
    ToOutputDefinition()
        : ToOutputDefinition(OstString(), 0)
    {}
    ToOutputDefinition(const OstString& name, unsigned portType)
        : PathPortDefinition("To output : ", name, portType)
    {}

    unsigned getMemberType() const override { return TO_OUTPUT_DEFINITION; }
};

} // namespace Sarn
