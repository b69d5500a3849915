/*
 * Describes one attribute of a class by its limits and default, streams that description and
 * builds the matching Attribute<T> from it. Each attribute built copies the three values but keeps
 * a plain pointer back here for property lookups.
 */
#include "sarn/typed/AttributeDefinition.h"

#include "sarn/streams/OstStream.h"
#include "sarn/typed/Attribute.h"

namespace Sarn {

template <typename T>
AttributeDefinition<T>::AttributeDefinition() = default;

template <typename T>
AttributeDefinition<T>::AttributeDefinition(unsigned short id, const OstString& name, const T& min,
                                            const T& max, const T& defaultValue)
    : AttributeDefinitionBase(id, name)
    , m_min(min)
    , m_max(max)
    , m_default(defaultValue)
{}

template <typename T>
AttributeDefinition<T>::~AttributeDefinition() = default;

template <typename T>
void AttributeDefinition<T>::serialize(OstStream& stream) const
{
    serializeDefinitionPart(stream);
    OstTypeTraits<T>::write(stream, m_min);
    OstTypeTraits<T>::write(stream, m_max);
    OstTypeTraits<T>::write(stream, m_default);
}

// Reads in the order serialize writes. Attributes created earlier hold copies and keep their old
// limits and value.
template <typename T>
void AttributeDefinition<T>::deserialize(OstStream& stream)
{
    deserializeDefinitionPart(stream);
    OstTypeTraits<T>::read(stream, m_min);
    OstTypeTraits<T>::read(stream, m_max);
    OstTypeTraits<T>::read(stream, m_default);
}

template <typename T>
std::unique_ptr<AttributeBase> AttributeDefinition<T>::createAttribute(unsigned short id,
                                                                       const OstString& name) const
{
    // The id and name are the caller's, not the definition's own. Passing this transfers no
    // ownership, so the definition must outlive the attributes it creates.
    return std::make_unique<Attribute<T>>(id, name, m_min, m_max, m_default, this);
}

template <typename T>
OstValue AttributeDefinition<T>::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    // The qualified name is essential: a plain getProperty call would find this override again and
    // recurse without end. The same holds for getProperties below.
    return StructureMember::getProperty(name, defaultValue);
}

template <typename T>
void AttributeDefinition<T>::getProperties(PropertyMap& properties) const
{
    StructureMember::getProperties(properties);
}

// Instantiates the template for every listed type, matching the extern declarations in the header.
#define SARN_DEFINE_ATTRIBUTE_DEFINITION(T) template class AttributeDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_ATTRIBUTE_DEFINITION)
#undef SARN_DEFINE_ATTRIBUTE_DEFINITION

} // namespace Sarn
