#include "sarn/core/PortDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/PortRecord.h"
#include "sarn/streams/OstStream.h"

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
    writePortRecord(stream, m_name, m_portType);
}

void PortDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    readPortRecord(stream, m_name, m_portType);
}

} // namespace Sarn
