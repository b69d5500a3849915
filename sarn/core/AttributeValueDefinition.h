#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// A value for an attribute ("Min", "Max", "Default", ...) of the state variable being expanded:
// a number, a text or an expression, evaluated at expansion.
//
// Stream form after the member part: String attribute name, String value.
class AttributeValueDefinition : public StructureMember
{
public:
    AttributeValueDefinition() = default;
    AttributeValueDefinition(const OstString& name, const OstString& value)
        : m_name(name)
        , m_value(value)
    {}

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return ATTRIBUTE_VALUE_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    const OstString& getName() const { return m_name; }

private:
    OstString m_name;
    OstString m_value;
};

} // namespace Sarn
