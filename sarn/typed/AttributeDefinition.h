#pragma once

#include "sarn/core/AttributeDefinitionBase.h"
#include "sarn/core/IAttributeDefinition.h"
#include "sarn/core/OstTypeTraits.h"

namespace Sarn {

// The definition of one attribute of a class, of value type T; one template for all sixteen
// types. It makes the Attribute<T> of every object built from the class, and every such attribute
// keeps its IAttributeDefinition view to reach the definition's properties.
//
// Stream form: the definition part of AttributeDefinitionBase, then min, max and default in T's
// stream form.
template <typename T>
class AttributeDefinition : public AttributeDefinitionBase, public IAttributeDefinition
{
    static_assert(isOstValueType<T>, "an attribute definition describes one of the sixteen value types");

public:
    static constexpr OstDataType CODE = OstTypeTraits<T>::code;

    // Id 0, empty name, min, max and default zero (or empty).
    AttributeDefinition();
    AttributeDefinition(unsigned short id, const OstString& name, const T& min, const T& max,
                        const T& defaultValue);
    ~AttributeDefinition() override;

    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    // id, name, the definition's min and max, its default as the value (not clamped), and this
    // definition as the attribute's definition.
    std::unique_ptr<AttributeBase> createAttribute(unsigned short id, const OstString& name) const override;
    OstDataType getOstDataType() const override { return CODE; }

    unsigned getDefinitionNumber() const override { return DefinitionBase::getDefinitionNumber(); }
    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const override;
    void getProperties(PropertyMap& properties) const override;

    const T& getMin() const { return m_min; }
    const T& getMax() const { return m_max; }
    const T& getDefault() const { return m_default; }

private:
    T m_min{};
    T m_max{};
    T m_default{};
};

#define SARN_DECLARE_ATTRIBUTE_DEFINITION(T) extern template class AttributeDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_ATTRIBUTE_DEFINITION)
#undef SARN_DECLARE_ATTRIBUTE_DEFINITION

} // namespace Sarn
