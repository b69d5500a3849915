#pragma once

#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/PropertyInstanceDefinitionBase.h"

namespace Sarn {

// The scripted property of one value type T; one template for all sixteen types. At expansion
// (unless exclusion bit 17 is set or the condition fails) the script is evaluated, whatever the
// script flag says: as a number for the ordered types (a failure gives 0; integers take the
// nearest integer, halves away from zero, and keep the low bits), as a text for Long64, ULong64,
// String, Block and BigBlock (converted by the type's text rules). The structure stores the
// result.
//
// Stream form: the base's, then the value with T's stream item (carried only).
template <typename T>
class PropertyInstanceDefinition : public PropertyInstanceDefinitionBase
{
    static_assert(isOstValueType<T>, "a property instance holds one of the sixteen value types");

public:
    PropertyInstanceDefinition() = default;
    PropertyInstanceDefinition(const OstString& name, bool isScript, const OstString& script)
        : PropertyInstanceDefinitionBase(name, isScript, script)
    {}

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    OstDataType getOstDataType() const override { return OstTypeTraits<T>::code; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    // What the script gives now, converted to T.
    T evaluate();

private:
    T m_value{};
};

#define SARN_DECLARE_PROPERTY_INSTANCE_DEFINITION(T) extern template class PropertyInstanceDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_PROPERTY_INSTANCE_DEFINITION)
#undef SARN_DECLARE_PROPERTY_INSTANCE_DEFINITION

} // namespace Sarn
