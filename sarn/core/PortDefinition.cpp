#include "sarn/core/PortDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/runtime/OstStream.h"

namespace Sarn {

void PortDefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                            bool reevaluate)
{
    if (skipped(structure, exclusionBit(), reevaluate)) {
        return;
    }
    OstString name;
    memberInfo.getFullName(name, m_name);
    onPort(structure, true, name);
    MemberInfo own = memberInfo;
    expandChildren(structure, info, own);
    onPort(structure, false, name);
}

void PortDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_name);
    stream.writeOstULong(m_portType);
}

void PortDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    OstString name;
    stream.readOstString(name);
    m_portType = stream.readOstULong();
    m_name = std::move(name);
}

} // namespace Sarn
