#include "sarn/typed/DAParameterDefinition.h"

#include "sarn/typed/DAParameterLimits.h"

#include "sarn/typed/DAParameter.h"

namespace Sarn {

template <typename T>
DAParameterDefinition<T>::DAParameterDefinition() = default;

template <typename T>
DAParameterDefinition<T>::DAParameterDefinition(unsigned id, const OstString& name, unsigned flags,
                                                const T& min, const T& max, const T& defaultValue,
                                                unsigned width, unsigned height, const OstString& widthOption,
                                                const OstString& heightOption)
    : DAParameterDefinitionBase(id, name, flags, width, height, widthOption, heightOption)
    , m_min(min)
    , m_max(max)
    , m_default(defaultValue)
{}

template <typename T>
DAParameterDefinition<T>::~DAParameterDefinition() = default;

template <typename T>
std::unique_ptr<DAParameterBase> DAParameterDefinition<T>::createParameter() const
{
    return std::make_unique<DAParameter<T>>(getId(), getName(), getFlags(), getPortType(), m_min, m_max,
                                            m_default, getWidth(), getHeight(), getWidthOption(),
                                            getHeightOption());
}

template <typename T>
void DAParameterDefinition<T>::serialize(OstStream& stream) const
{
    DAParameterDefinitionBase::serialize(stream);
    DAParameterLimits<T>{m_min, m_max, m_default}.write(stream);
}

template <typename T>
void DAParameterDefinition<T>::deserialize(OstStream& stream)
{
    BaseRecord base = readBase(stream);
    DAParameterLimits<T> limits = DAParameterLimits<T>::read(stream);
    commitBase(std::move(base));
    m_min = std::move(limits.min);
    m_max = std::move(limits.max);
    m_default = std::move(limits.defaultValue);
}

#define SARN_DEFINE_DA_PARAMETER_DEFINITION(T) template class DAParameterDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_DA_PARAMETER_DEFINITION)
#undef SARN_DEFINE_DA_PARAMETER_DEFINITION

} // namespace Sarn
