#include "sarn/typed/PropertyInstanceDefinition.h"

#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/core/ValueConversions.h"
#include "sarn/core/ValueText.h"

namespace Sarn {

template <typename T>
T PropertyInstanceDefinition<T>::evaluate()
{
    T value{};
    if constexpr (isNumericalCode(OstTypeTraits<T>::code)) {
        fromDouble(ScriptInterpreter::current().evaluate(getScript(), this, 0.0), value);
    } else {
        OstString text;
        ScriptInterpreter::current().evaluate(getScript(), this, text);
        fromString(value, text);
    }
    return value;
}

template <typename T>
void PropertyInstanceDefinition<T>::expand(OstObjectStructure& structure, ExpandInfo, MemberInfo&,
                                           bool reevaluate)
{
    if (skipped(structure, 17, reevaluate)) {
        return;
    }
    structure.onPropertyInstance(getName(), OstValue(evaluate()), this);
}

template <typename T>
void PropertyInstanceDefinition<T>::serialize(OstStream& stream) const
{
    PropertyInstanceDefinitionBase::serialize(stream);
    OstTypeTraits<T>::write(stream, m_value);
}

template <typename T>
void PropertyInstanceDefinition<T>::deserialize(OstStream& stream)
{
    PropertyInstanceDefinitionBase::deserialize(stream);
    T value{};
    OstTypeTraits<T>::read(stream, value);
    m_value = std::move(value);
}

#define SARN_DEFINE_PROPERTY_INSTANCE_DEFINITION(T) template class PropertyInstanceDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_PROPERTY_INSTANCE_DEFINITION)
#undef SARN_DEFINE_PROPERTY_INSTANCE_DEFINITION

} // namespace Sarn
