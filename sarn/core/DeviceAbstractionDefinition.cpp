#include "sarn/core/DeviceAbstractionDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OstValue.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

DeviceAbstractionDefinition::DeviceAbstractionDefinition() = default;

DeviceAbstractionDefinition::DeviceAbstractionDefinition(unsigned id, unsigned type, const OstString& name)
    : m_id(id)
    , m_type(type)
    , m_name(name)
{}

DeviceAbstractionDefinition::DeviceAbstractionDefinition(unsigned id, const OstString& typeName,
                                                         const OstString& name)
    : m_id(id)
    , m_name(name)
    , m_typeName(typeName)
{}

DeviceAbstractionDefinition::~DeviceAbstractionDefinition() = default;

OstValue DeviceAbstractionDefinition::getVariable(const OstString& name)
{
    if (name == idString) {
        return OstValue(m_id);
    }
    return DefinitionBase::getVariable(name);
}

bool DeviceAbstractionDefinition::hasVariable(const OstString& name)
{
    return name == idString;
}

void DeviceAbstractionDefinition::expand(OstObjectStructure& structure, ExpandInfo info,
                                         MemberInfo& memberInfo, bool reevaluate)
{
    if (skipped(structure, 1, reevaluate)) {
        return;
    }
    memberInfo.setName(MemberInfo::MEMBER, m_name);
    OstString name;
    memberInfo.getFullName(name);
    const unsigned id = m_id + info.da;
    structure.onDA(true, id, name, this);
    MemberInfo own = memberInfo;
    expandChildren(structure, info, own);
    structure.onDA(false, id, name, this);
}

void DeviceAbstractionDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    serializeFields(stream);
}

void DeviceAbstractionDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    deserializeFields(stream);
}

void DeviceAbstractionDefinition::serializeFields(OstStream& stream) const
{
    stream.writeOstULong(m_id);
    stream.writeOstULong(m_type);
    stream.writeOstString(m_name);
    stream.writeOstString(m_typeName);
}

void DeviceAbstractionDefinition::deserializeFields(OstStream& stream)
{
    const unsigned id = stream.readOstULong();
    const unsigned type = stream.readOstULong();
    OstString name;
    stream.readOstString(name);
    OstString typeName;
    stream.readOstString(typeName);
    m_id = id;
    m_type = type;
    m_name = std::move(name);
    m_typeName = std::move(typeName);
}

} // namespace Sarn
