#pragma once

#include "sarn/core/DefinitionBase.h"

namespace Sarn {

// The common part of the input and output definitions: a port name pattern and the port type.
// The port made from the definition keeps it, and the state variables declared inside it are
// recorded in the port.
//
// Stream form after the member part: String name, ULong port type.
class PortDefinition : public DefinitionBase
{
public:
    const OstString& getName() const { return m_name; }
    unsigned getPortType() const { return m_portType; }

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

protected:
    PortDefinition(const OstString& name, unsigned portType)
        : m_name(name)
        , m_portType(portType)
    {}

    // The structure's handler of the port kind.
    virtual void onPort(OstObjectStructure& structure, bool entry, const OstString& name) = 0;
    virtual unsigned exclusionBit() const = 0;

private:
    OstString m_name;
    unsigned m_portType = 0;
};

} // namespace Sarn
