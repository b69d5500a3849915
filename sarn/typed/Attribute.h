#pragma once

#include "sarn/core/AttributeBase.h"
#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/ValueConversions.h"

namespace Sarn {

// The attribute of one value type T; one template for all sixteen types. It holds a minimum, a
// maximum and a value of T, the link to its definition (not owned) and its own properties.
//
// The types with an order (integers, floating point, Units, Percent, Error) keep the value within
// [min, max]: a value below min becomes min, else one above max becomes max (a NaN is stored as
// it is). Long64, ULong64, texts and blocks store any value. Numbers and texts cross over by the
// type's own rules: setValueFromDouble rounds integers half away from zero and keeps the low bits
// (a text or block becomes empty), setValueFromString reads by the type's text rules (integer
// texts keep the low bits, so "300" is 44 in a UByte before the clamp), and a value of another
// type arrives through its text form ("9.9" gives 9 in a Long).
template <typename T>
class Attribute : public AttributeBase
{
    static_assert(isOstValueType<T>, "an attribute holds one of the sixteen value types");

public:
    static constexpr OstDataType CODE = OstTypeTraits<T>::code;
    // True when setValue clamps into [min, max].
    static constexpr bool ORDERED = isNumericalCode(CODE);

    // Id 0, empty name, min, max and value zero (or empty), no definition; what a stream is read
    // into.
    Attribute();
    // Id 0, empty name, min = max = value = the value, no definition.
    explicit Attribute(const T& value);
    // All stored as given (the value is not clamped); no properties, no enumeration texts.
    Attribute(unsigned short id, const OstString& name, const T& min, const T& max, const T& value,
              const IAttributeDefinition* definition);
    ~Attribute() override;

    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;

    const IAttributeDefinition* getDefinition() const override { return m_definition; }
    OstDataType getOstDataType() const override { return CODE; }
    double getValueAsDouble() const override { return toDouble(m_value); }
    OstString getValueAsString() const override;
    OstValue getValueAsOstValue() const override { return OstValue(m_value); }
    double getMinAsDouble() const override { return toDouble(m_min); }
    double getMaxAsDouble() const override { return toDouble(m_max); }
    OstString getMinAsString() const override;
    OstString getMaxAsString() const override;
    OstValue getMinAsOstValue() const override { return OstValue(m_min); }
    OstValue getMaxAsOstValue() const override { return OstValue(m_max); }

    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;
    void serializeValue(OstStream& stream) const override;
    void deserializeValue(OstStream& stream) override;

    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const override;
    void getProperties(PropertyMap& properties) const override;
    void addProperty(const OstString& name, const OstValue& value) override;

    void setValueFromOstValue(const OstValue& value) override;
    void setValueFromDouble(double value) override;
    void setValueFromString(const OstString& text) override;

    // Stores the value, clamped into [min, max] for the ordered types.
    virtual void setValue(const T& value);

    const T& getValue() const { return m_value; }
    const T& getMin() const { return m_min; }
    const T& getMax() const { return m_max; }

private:
    T m_min{};
    T m_max{};
    T m_value{};
    const IAttributeDefinition* m_definition = nullptr;
    PropertyMap m_properties;
};

#define SARN_DECLARE_ATTRIBUTE(T) extern template class Attribute<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_ATTRIBUTE)
#undef SARN_DECLARE_ATTRIBUTE

} // namespace Sarn
