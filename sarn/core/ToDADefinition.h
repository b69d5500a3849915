#pragma once

#include "sarn/core/PathDADefinition.h"

namespace Sarn {

// A layout element: the path enters a device abstraction at its in-port.
class ToDADefinition : public PathDADefinition
{
public:
    ToDADefinition()
        : ToDADefinition(OstString(), OstString(), 0, OstString(), OstString())
    {}
    ToDADefinition(const OstString& name, const OstString& inPort, unsigned inOffset,
                   const OstString& xScript, const OstString& yScript)
        : PathDADefinition(HAS_IN_PORT, name, inPort, OstString(), inOffset, 0, xScript, yScript)
    {}

    unsigned getMemberType() const override { return TO_DA_DEFINITION; }
    // "To DA : " name "(" in-port "[" x ", " y "])".
    OstString toString(const OstString& name, const DAParameterIndex& index) const override;
};

} // namespace Sarn
