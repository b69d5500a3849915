#pragma once

#include "sarn/core/PathDADefinition.h"

namespace Sarn {

// A layout element: the path passes through a device abstraction, in at its in-port and out at
// its out-port.
class LayoutDADefinition : public PathDADefinition
{
public:
    LayoutDADefinition()
        : LayoutDADefinition(OstString(), OstString(), OstString(), 0, 0, OstString(), OstString())
    {}
    LayoutDADefinition(const OstString& name, const OstString& inPort, const OstString& outPort,
                       unsigned inOffset, unsigned outOffset, const OstString& xScript,
                       const OstString& yScript)
        : PathDADefinition(HAS_IN_PORT | HAS_OUT_PORT, name, inPort, outPort, inOffset, outOffset, xScript,
                           yScript)
    {}

    unsigned getMemberType() const override { return LAYOUT_DA_DEFINITION; }
    // "Via DA : " name "(" in-port "[" x ", " y "]" out-port "[" x ", " y "])".
    OstString toString(const OstString& name, const DAParameterIndex& index) const override;
};

} // namespace Sarn
