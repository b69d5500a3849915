#include "sarn/core/AttributeBase.h"

#include "sarn/core/OstTypeFactoryBase.h"

namespace Sarn {

AttributeBase::AttributeBase(unsigned short id, const OstString& name)
    : m_id(id)
    , m_name(name)
{}

AttributeBase::~AttributeBase() = default;

void AttributeBase::setEnums(const std::vector<OstString>& texts)
{
    if (&texts != &m_enums) {
        m_enums = texts;
    }
}

OstString AttributeBase::getEnum(unsigned index) const
{
    return index < m_enums.size() ? m_enums[index] : OstString();
}

void AttributeBase::setIdentity(unsigned short id, const OstString& name)
{
    m_id = id;
    m_name = name;
}

void AttributeBase::serializeAttribute(OstStream& stream, const AttributeBase& attribute)
{
    writeTypedMember(stream, attribute);
}

std::unique_ptr<AttributeBase> AttributeBase::deserializeAttribute(OstStream& stream)
{
    return readTypedMember(stream, &OstTypeFactoryBase::createAttribute);
}

} // namespace Sarn
