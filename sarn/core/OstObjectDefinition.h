#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// A child processing object of the class: its class id and base name. The child is created when
// the member closes, with the next object id its virtual device does not use.
//
// Stream form after the member part: UWord class id, String name.
class OstObjectDefinition : public StructureMember
{
public:
    OstObjectDefinition() = default;
    OstObjectDefinition(unsigned short classId, const OstString& name)
        : m_classId(classId)
        , m_name(name)
    {}

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return OBJECT_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    unsigned short getClassID() const { return m_classId; }
    const OstString& getName() const { return m_name; }

private:
    unsigned short m_classId = 0;
    OstString m_name;
};

} // namespace Sarn
