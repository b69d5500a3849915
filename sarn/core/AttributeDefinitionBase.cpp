#include "sarn/core/AttributeDefinitionBase.h"

#include "sarn/core/Sarn.h"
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
    stream.writeOstUByte(static_cast<unsigned char>(definition.getOstDataType()));
    definition.serialize(stream);
}

std::unique_ptr<AttributeDefinitionBase> AttributeDefinitionBase::deserializeDefinition(OstStream& stream)
{
    const auto code = static_cast<OstDataType>(stream.readOstUByte());
    if (!isKnownDataType(code)) {
        throw OstStreamReadException();
    }
    std::unique_ptr<AttributeDefinitionBase> definition = getTypeFactory(code).createAttributeDefinition();
    definition->deserialize(stream);
    return definition;
}

} // namespace Sarn
