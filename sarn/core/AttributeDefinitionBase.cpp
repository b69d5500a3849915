#include "sarn/core/AttributeDefinitionBase.h"

#include "sarn/runtime/OstStream.h"
#include "sarn/typed/AttributeBase.h"
#include "sarn/typed/OstTypeFactoryBase.h"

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

} // namespace Sarn
