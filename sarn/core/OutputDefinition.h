#pragma once

#include "sarn/core/PortDefinition.h"

namespace Sarn {

// An output port of the class.
class OutputDefinition : public PortDefinition
{
public:
    OutputDefinition()
        : OutputDefinition(OstString(), 0)
    {}
    OutputDefinition(const OstString& name, unsigned portType)
        : PortDefinition(name, portType)
    {}

    unsigned getMemberType() const override { return OUTPUT_DEFINITION; }

protected:
    void onPort(OstObjectStructure& structure, bool entry, const OstString& name) override;
    unsigned exclusionBit() const override { return 7; }
};

} // namespace Sarn
