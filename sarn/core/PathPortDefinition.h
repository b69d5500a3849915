#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// The common part of the two signal-path members that name a port of the object: the start of a
// path at an input (FromInputDefinition) and its end at an output (ToOutputDefinition). Fields: a
// name pattern and the port type mask the path carries.
//
// Stream form after the member part: String name, ULong port type.
class PathPortDefinition : public StructureMember
{
public:
    const OstString& getName() const { return m_name; }
    unsigned getPortType() const { return m_portType; }

    // Skipped by exclusion bit 9 (from input) or 10 (to output); else the element goes to the
    // structure's layout under its decorated name.
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    // label, the name, " Type : " and the port type.
    OstString toString(const OstString& name, const DAParameterIndex& index) const override;
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

protected:
    PathPortDefinition(const char* label, const OstString& name, unsigned portType)
        : m_label(label)
        , m_name(name)
        , m_portType(portType)
    {}

private:
    const char* m_label;
    OstString m_name;
    unsigned m_portType = 0;
};

} // namespace Sarn
