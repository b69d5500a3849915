#include "sarn/core/AttributeDefinitionBase.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

AttributeDefinitionBase::AttributeDefinitionBase() = default;

AttributeDefinitionBase::AttributeDefinitionBase(unsigned short id, const OstString& name)
    : m_id(id)
    , m_name(name)
{}

AttributeDefinitionBase::~AttributeDefinitionBase() = default;

void AttributeDefinitionBase::serializeDefinitionPart(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstULong(getDefinitionNumber());
    stream.writeOstUWord(m_id);
    stream.writeOstString(m_name);
}

void AttributeDefinitionBase::deserializeDefinitionPart(OstStream& stream)
{
    deserializeMemberPart(stream);
    setDefinitionNumber(stream.readOstULong());
    m_id = stream.readOstUWord();
    stream.readOstString(m_name);
}

void AttributeDefinitionBase::serializeDefinition(OstStream& stream,
                                                  const AttributeDefinitionBase& definition)
{
    writeTypedMember(stream, definition);
}

std::unique_ptr<AttributeDefinitionBase> AttributeDefinitionBase::deserializeDefinition(OstStream& stream)
{
    return readTypedMember(stream, &OstTypeFactoryBase::createAttributeDefinition);
}

void AttributeDefinitionBase::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                                     bool reevaluate)
{
    if (skipped(structure, 15, reevaluate)) {
        return;
    }
    memberInfo.setName(MemberInfo::MEMBER, m_name);
    OstString name;
    memberInfo.getFullName(name);
    const auto id = static_cast<unsigned short>(m_id + info.sv);
    structure.onAttribute(true, id, name, this);
    expandChildren(structure, info, memberInfo);
    structure.onAttribute(false, id, name, this);
}

} // namespace Sarn
