#pragma once

#include "sarn/core/PathPortDefinition.h"

namespace Sarn {

// A layout element: the start of a signal path at an input port of the object.
class FromInputDefinition : public PathPortDefinition
{
public:
    FromInputDefinition()
        : FromInputDefinition(OstString(), 0)
    {}
    FromInputDefinition(const OstString& name, unsigned portType)
        : PathPortDefinition("From input : ", name, portType)
    {}

    unsigned getMemberType() const override { return FROM_INPUT_DEFINITION; }
};

} // namespace Sarn
