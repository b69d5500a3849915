#pragma once

#include "sarn/core/PortDefinition.h"

namespace Sarn {

// An input port of the class.
class InputDefinition : public PortDefinition
{
public:
    InputDefinition()
        : InputDefinition(OstString(), 0)
    {}
    InputDefinition(const OstString& name, unsigned portType)
        : PortDefinition(name, portType)
    {}

    unsigned getMemberType() const override { return INPUT_DEFINITION; }

protected:
    void onPort(OstObjectStructure& structure, bool entry, const OstString& name) override;
    unsigned exclusionBit() const override { return 6; }
};

} // namespace Sarn
