#include "sarn/typed/OstTypeFactory.h"

#include "sarn/core/OstValue.h"
#include "sarn/core/OstValueEntry.h"
#include "sarn/typed/Attribute.h"
#include "sarn/typed/AttributeDefinition.h"
#include "sarn/typed/DAParameter.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/DAParameterValueDefinition.h"
#include "sarn/typed/PropertyInstanceDefinition.h"
#include "sarn/typed/SVDefinition.h"

namespace Sarn {

template <typename T>
OstTypeFactory<T>::OstTypeFactory()
    : OstTypeFactoryBase(OstTypeTraits<T>::name)
{}

template <typename T>
std::unique_ptr<AttributeBase> OstTypeFactory<T>::createAttribute() const
{
    return std::make_unique<Attribute<T>>();
}

template <typename T>
std::unique_ptr<OstValueEntryBase> OstTypeFactory<T>::createValueEntry() const
{
    return std::make_unique<OstValueEntry<T>>();
}

template <typename T>
std::unique_ptr<AttributeDefinitionBase> OstTypeFactory<T>::createAttributeDefinition() const
{
    return std::make_unique<AttributeDefinition<T>>();
}

template <typename T>
std::unique_ptr<SVDefinitionBase> OstTypeFactory<T>::createSVDefinition() const
{
    return std::make_unique<SVDefinition<T>>();
}

template <typename T>
std::unique_ptr<DAParameterBase> OstTypeFactory<T>::createDAParameter() const
{
    return std::make_unique<DAParameter<T>>();
}

template <typename T>
std::unique_ptr<DAParameterDefinitionBase> OstTypeFactory<T>::createDAParameterDefinition() const
{
    return std::make_unique<DAParameterDefinition<T>>();
}

template <typename T>
std::unique_ptr<DAParameterValueDefinitionBase> OstTypeFactory<T>::createDAParameterValueDefinition() const
{
    return std::make_unique<DAParameterValueDefinition<T>>();
}

template <typename T>
std::unique_ptr<PropertyInstanceDefinitionBase> OstTypeFactory<T>::createPropertyInstanceDefinition() const
{
    return std::make_unique<PropertyInstanceDefinition<T>>();
}

template <typename T>
std::unique_ptr<AttributeBase> OstTypeFactory<T>::createAttribute(unsigned short id, const OstString& name,
                                                                  const OstValue& min, const OstValue& max,
                                                                  const OstValue& value) const
{
    return std::make_unique<Attribute<T>>(id, name, min.get<T>(), max.get<T>(), value.get<T>(), nullptr);
}

template <typename T>
std::unique_ptr<DAParameterBase>
OstTypeFactory<T>::createDAParameter(unsigned id, const OstString& name, unsigned flags, unsigned portType,
                                     const OstValue& min, const OstValue& max, const OstValue& defaultValue,
                                     unsigned width, unsigned height, const OstString& widthOption,
                                     const OstString& heightOption) const
{
    return std::make_unique<DAParameter<T>>(id, name, flags, portType, min.get<T>(), max.get<T>(),
                                            defaultValue.get<T>(), width, height, widthOption, heightOption);
}

template <typename T>
std::unique_ptr<DAParameterDefinitionBase> OstTypeFactory<T>::createDAParameterDefinition(
    unsigned id, const OstString& name, unsigned flags, const OstValue& min, const OstValue& max,
    const OstValue& defaultValue, unsigned width, unsigned height, const OstString& widthOption,
    const OstString& heightOption) const
{
    return std::make_unique<DAParameterDefinition<T>>(id, name, flags, min.get<T>(), max.get<T>(),
                                                      defaultValue.get<T>(), width, height, widthOption,
                                                      heightOption);
}

#define SARN_DEFINE_TYPE_FACTORY(T) template class OstTypeFactory<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_TYPE_FACTORY)
#undef SARN_DEFINE_TYPE_FACTORY

const OstTypeFactoryBase& getTypeFactory(OstDataType code)
{
    return dispatchDataType(
        code,
        [](auto tag) -> const OstTypeFactoryBase& {
            static const OstTypeFactory<typename decltype(tag)::type> factory;
            return factory;
        },
        []() -> const OstTypeFactoryBase& { throw UnknownTypeException(); });
}

} // namespace Sarn
