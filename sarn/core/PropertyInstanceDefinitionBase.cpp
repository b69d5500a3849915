#include "sarn/core/PropertyInstanceDefinitionBase.h"

#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

void PropertyInstanceDefinitionBase::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_name);
    stream.writeOstUByte(m_isScript ? 1 : 0);
    stream.writeOstString(m_script);
}

void PropertyInstanceDefinitionBase::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    OstString name;
    stream.readOstString(name);
    const bool isScript = stream.readOstUByte() != 0;
    OstString script;
    stream.readOstString(script);
    m_name = std::move(name);
    m_isScript = isScript;
    m_script = std::move(script);
}

void PropertyInstanceDefinitionBase::serializeDefinition(OstStream& stream,
                                                         const PropertyInstanceDefinitionBase& definition)
{
    writeTypedMember(stream, definition);
}

std::unique_ptr<StructureMember> PropertyInstanceDefinitionBase::deserializeDefinition(OstStream& stream)
{
    return readTypedMember(stream, &OstTypeFactoryBase::createPropertyInstanceDefinition);
}

} // namespace Sarn
