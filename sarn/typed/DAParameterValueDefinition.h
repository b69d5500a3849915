#pragma once

#include "sarn/core/DAParameterValueDefinitionBase.h"
#include "sarn/core/OstTypeTraits.h"

namespace Sarn {

// The parameter preset of one value type T; one template for all sixteen types. Without a script
// it writes its value into the parameter (which must be of T, else BadDAParameterTypeException)
// with the parameter's own clamping, then tells the device abstraction (parameterHasBeenSet).
//
// Stream form: the base's head, the value with T's stream item, UByte has script, String script.
template <typename T>
class DAParameterValueDefinition : public DAParameterValueDefinitionBase
{
    static_assert(isOstValueType<T>, "a parameter value holds one of the sixteen value types");

public:
    DAParameterValueDefinition() = default;
    DAParameterValueDefinition(const OstString& daName, const OstString& parameter,
                               const DAParameterIndex& index, const T& value)
        : DAParameterValueDefinitionBase(daName, parameter, index)
        , m_value(value)
    {}
    DAParameterValueDefinition(const OstString& daName, const OstString& parameter,
                               const DAParameterIndex& index, const Script& script)
        : DAParameterValueDefinitionBase(daName, parameter, index, script.text)
    {}

    OstDataType getOstDataType() const override { return OstTypeTraits<T>::code; }
    void setParameter(DeviceAbstraction& da, unsigned parameterId, const DAParameterIndex& index) override;
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    const T& getValue() const { return m_value; }

private:
    T m_value{};
};

#define SARN_DECLARE_DA_PARAMETER_VALUE_DEFINITION(T) extern template class DAParameterValueDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_DA_PARAMETER_VALUE_DEFINITION)
#undef SARN_DECLARE_DA_PARAMETER_VALUE_DEFINITION

} // namespace Sarn
