#pragma once

#include "sarn/core/PathDADefinition.h"

namespace Sarn {

// A layout element: the path leaves a device abstraction at its out-port.
class FromDADefinition : public PathDADefinition
{
public:
    FromDADefinition()
        : FromDADefinition(OstString(), OstString(), 0, OstString(), OstString())
    {}
    FromDADefinition(const OstString& name, const OstString& outPort, unsigned outOffset,
                     const OstString& xScript, const OstString& yScript)
        : PathDADefinition(HAS_OUT_PORT, name, OstString(), outPort, 0, outOffset, xScript, yScript)
    {}

    unsigned getMemberType() const override { return FROM_DA_DEFINITION; }
    // "From DA : " name "(" out-port "[" x "," y "])".
    OstString toString(const OstString& name, const DAParameterIndex& index) const override;
};

} // namespace Sarn
