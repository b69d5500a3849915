#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// One enumeration text of the state variable or attribute being expanded: the text itself, or
// what the text evaluates to as a script (empty when it fails).
//
// Stream form after the member part: String text, UByte is script.
class EnumDefinition : public StructureMember
{
public:
    EnumDefinition() = default;
    EnumDefinition(const OstString& text, bool isScript)
        : m_text(text)
        , m_isScript(isScript)
    {}

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return ENUM_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

private:
    OstString m_text;
    bool m_isScript = false;
};

} // namespace Sarn
