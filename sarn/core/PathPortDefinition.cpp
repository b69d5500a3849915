#include "sarn/core/PathPortDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/PortRecord.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

OstString PathPortDefinition::toString(const OstString& name, const DAParameterIndex&) const
{
    return OstString(m_label + name + " Type : " + std::to_string(m_portType));
}

void PathPortDefinition::expand(OstObjectStructure& structure, ExpandInfo, MemberInfo& memberInfo,
                                bool reevaluate)
{
    const bool fromInput = getMemberType() == FROM_INPUT_DEFINITION;
    if (skipped(structure, fromInput ? 9 : 10, reevaluate)) {
        return;
    }
    OstString name;
    memberInfo.getFullName(name, m_name);
    if (fromInput) {
        structure.onFromInput(name, this);
    } else {
        structure.onToOutput(name, this);
    }
}

void PathPortDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    writePortRecord(stream, m_name, m_portType);
}

void PathPortDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    readPortRecord(stream, m_name, m_portType);
}

} // namespace Sarn
