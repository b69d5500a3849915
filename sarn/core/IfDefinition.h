#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// A conditional block: its members are expanded, with the offsets as received, only when its
// condition holds. Generated-name lookups ask the members whatever the condition.
class IfDefinition : public StructureMember
{
public:
    IfDefinition() = default;
    explicit IfDefinition(const OstString& condition) { setCondition(condition); }

    bool calculateSvInfo(unsigned short svId, MemberInfo& info) override;
    bool decodeName(const OstString& name, unsigned& svId) override;
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return IF_DEFINITION; }
    void serialize(OstStream& stream) const override { serializeMemberPart(stream); }
    void deserialize(OstStream& stream) override { deserializeMemberPart(stream); }
};

} // namespace Sarn
