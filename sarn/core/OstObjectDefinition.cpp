#include "sarn/core/OstObjectDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

constexpr unsigned EXCLUSION_BIT = 3;

} // namespace

void OstObjectDefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                                 bool reevaluate)
{
    if (skipped(structure, EXCLUSION_BIT, reevaluate)) {
        return;
    }
    memberInfo.setName(MemberInfo::MEMBER, m_name);
    OstString name;
    memberInfo.getFullName(name);
    structure.onPO(true, name, this);
    MemberInfo own = memberInfo;
    expandChildren(structure, info, own);
    structure.onPO(false, name, this);
}

void OstObjectDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstUWord(m_classId);
    stream.writeOstString(m_name);
}

void OstObjectDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    const unsigned short classId = stream.readOstUWord();
    OstString name;
    stream.readOstString(name);
    m_classId = classId;
    m_name = std::move(name);
}

} // namespace Sarn
