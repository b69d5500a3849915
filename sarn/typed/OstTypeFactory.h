#pragma once

#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/OstTypeTraits.h"

namespace Sarn {

// The factory of the value type T; one template for all sixteen types.
template <typename T>
class OstTypeFactory final : public OstTypeFactoryBase
{
    static_assert(isOstValueType<T>, "a type factory makes the members of one of the sixteen value types");

public:
    OstTypeFactory();

    // An Attribute<T>.
    std::unique_ptr<AttributeBase> createAttribute() const override;
    // An OstValueEntry<T> holding T's zero (or empty value).
    std::unique_ptr<OstValueEntryBase> createValueEntry() const override;
    // An AttributeDefinition<T>.
    std::unique_ptr<AttributeDefinitionBase> createAttributeDefinition() const override;
    // An SVDefinition<T>: flags 0x10000, instance flags 7, no enumeration texts, no control law.
    std::unique_ptr<SVDefinitionBase> createSVDefinition() const override;
    // A 1 x 1 DAParameter<T>.
    std::unique_ptr<DAParameterBase> createDAParameter() const override;
    // An empty DAParameterDefinition<T>.
    std::unique_ptr<DAParameterDefinitionBase> createDAParameterDefinition() const override;
    // Empty members of the class structure: a parameter value and a property instance of T.
    std::unique_ptr<DAParameterValueDefinitionBase> createDAParameterValueDefinition() const override;
    std::unique_ptr<PropertyInstanceDefinitionBase> createPropertyInstanceDefinition() const override;

    // An Attribute<T> without a definition, a DAParameter<T> and a DAParameterDefinition<T>, filled.
    std::unique_ptr<AttributeBase> createAttribute(unsigned short id, const OstString& name,
                                                   const OstValue& min, const OstValue& max,
                                                   const OstValue& value) const override;
    std::unique_ptr<DAParameterBase> createDAParameter(unsigned id, const OstString& name, unsigned flags,
                                                       unsigned portType, const OstValue& min,
                                                       const OstValue& max, const OstValue& defaultValue,
                                                       unsigned width, unsigned height,
                                                       const OstString& widthOption,
                                                       const OstString& heightOption) const override;
    std::unique_ptr<DAParameterDefinitionBase>
    createDAParameterDefinition(unsigned id, const OstString& name, unsigned flags, const OstValue& min,
                                const OstValue& max, const OstValue& defaultValue, unsigned width,
                                unsigned height, const OstString& widthOption,
                                const OstString& heightOption) const override;
};

#define SARN_DECLARE_TYPE_FACTORY(T) extern template class OstTypeFactory<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_TYPE_FACTORY)
#undef SARN_DECLARE_TYPE_FACTORY

} // namespace Sarn
