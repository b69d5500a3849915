/*
 * Expands a borrowed device abstraction into an id, its own full name and the name it refers to,
 * and reports all three to the structure. The reference is either a name pattern, resolved through
 * the same MemberInfo as the name, or a script whose text result is used directly.
 */
#include "sarn/core/DAReferenceDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

void DAReferenceDefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                                   bool reevaluate)
{
    if (skipped(structure, 2, reevaluate)) {
        return;
    }
    // The running offset keeps repeated expansions apart: id 3 with offset 2 becomes 5.
    const unsigned id = getId() + info.da;
    memberInfo.setName(MemberInfo::MEMBER, getName());
    OstString name;
    // Must come before the reference is resolved, because the pattern branch below overwrites the
    // same MEMBER entry.
    memberInfo.getFullName(name);
    OstString reference;
    if (m_isScript) {
        ScriptInterpreter::current().evaluate(m_reference, this, reference);
    } else {
        memberInfo.setName(MemberInfo::MEMBER, m_reference);
        memberInfo.getFullName(reference);
    }
    structure.onDAReference(id, name, reference, this);
}

void DAReferenceDefinition::serialize(OstStream& stream) const
{
    DeviceAbstractionDefinition::serialize(stream);
    stream.writeOstString(m_reference);
    stream.writeOstUByte(m_isScript ? 1 : 0);
}

void DAReferenceDefinition::deserialize(OstStream& stream)
{
    DeviceAbstractionDefinition::deserialize(stream);
    OstString reference;
    stream.readOstString(reference);
    // The flag is assigned after both reads, so a throw here changes neither it nor the reference.
    m_isScript = stream.readOstUByte() != 0;
    m_reference = std::move(reference);
}

} // namespace Sarn
