#include "sarn/typed/DAParameterValueDefinition.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/DAParameter.h"

namespace Sarn {

template <typename T>
void DAParameterValueDefinition<T>::setParameter(DeviceAbstraction& da, unsigned parameterId,
                                                 const DAParameterIndex& index)
{
    if (hasScript()) {
        DAParameterValueDefinitionBase::setParameter(da, parameterId, index);
        return;
    }
    DAParameterBase& parameter = da.findParameter(parameterId);
    auto* typed = dynamic_cast<DAParameter<T>*>(&parameter);
    if (parameter.getOstDataType() != OstTypeTraits<T>::code || typed == nullptr) {
        throw BadDAParameterTypeException(parameterId);
    }
    const bool changed = typed->setValue(m_value, index);
    da.parameterHasBeenSet(parameter, index, changed);
}

template <typename T>
void DAParameterValueDefinition<T>::serialize(OstStream& stream) const
{
    serializeHead(stream);
    OstTypeTraits<T>::write(stream, m_value);
    serializeTail(stream);
}

template <typename T>
void DAParameterValueDefinition<T>::deserialize(OstStream& stream)
{
    deserializeHead(stream);
    T value{};
    OstTypeTraits<T>::read(stream, value);
    deserializeTail(stream);
    m_value = std::move(value);
}

#define SARN_DEFINE_DA_PARAMETER_VALUE_DEFINITION(T) template class DAParameterValueDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_DA_PARAMETER_VALUE_DEFINITION)
#undef SARN_DEFINE_DA_PARAMETER_VALUE_DEFINITION

} // namespace Sarn
