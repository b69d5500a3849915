#include "sarn/core/PathPortDefinition.h"

#include "sarn/runtime/OstStream.h"

namespace Sarn {

OstString PathPortDefinition::toString(const OstString& name, const DAParameterIndex&) const
{
    return OstString(m_label + name + " Type : " + std::to_string(m_portType));
}

void PathPortDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstString(m_name);
    stream.writeOstULong(m_portType);
}

void PathPortDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    OstString name;
    stream.readOstString(name);
    m_portType = stream.readOstULong();
    m_name = std::move(name);
}

} // namespace Sarn
