#pragma once

#include "sarn/core/SVDefinitionBase.h"
#include "sarn/typed/Attribute.h"
#include "sarn/typed/ISVDefinition.h"

namespace Sarn {

// The definition of one state variable of a class, of value type T; one template for all sixteen
// types. Besides the base's fields it holds the minimum and maximum (each as an attribute made
// from one value) and the default; it makes the SV<T> of every object expanded from the class,
// and each keeps this definition's ISVDefinition<T> view and asks it for its limits, default,
// flags, texts and law on every operation.
//
// The law: the one registered for the class id when it converts values of type T; otherwise (an
// unknown class id, or a law of another value type) the default law of T.
//
// Stream form: the definition part of SVDefinitionBase, the minimum and maximum attributes
// (Attribute<T> bodies), the default in T's stream form.
template <typename T>
class SVDefinition : public SVDefinitionBase, public ISVDefinition<T>
{
    static_assert(isOstValueType<T>, "a state-variable definition describes one of the sixteen value types");

public:
    static constexpr OstDataType CODE = OstTypeTraits<T>::code;

    // Flags 0x10000, instance flags 7, minimum, maximum and default zero (or empty), no law.
    SVDefinition();
    SVDefinition(unsigned short id, unsigned short classId, const OstString& name, const OstString& alias,
                 unsigned flags, unsigned short instanceFlags, const T& min, const T& max,
                 const T& defaultValue);
    ~SVDefinition() override;

    void serialize(OstStream& stream) const override;
    // Reads the definition and looks the law up again; a class id the factory does not know
    // leaves the definition on the type's default law.
    void deserialize(OstStream& stream) override;

    std::unique_ptr<SVBase> createSV(unsigned short svId, const OstString& name,
                                     const OstString& alias) override;
    std::unique_ptr<SVBase> createSV(unsigned short svId) override;
    OstDataType getOstDataType() const override { return CODE; }
    const ControlLawBase& getControlLawBase() const override;
    const ControlLaw<T>& getControlLaw() const override;

    unsigned getDefinitionNumber() const override { return DefinitionBase::getDefinitionNumber(); }
    unsigned short getId() const override { return SVDefinitionBase::getId(); }
    unsigned short getClassId() const override { return SVDefinitionBase::getClassId(); }
    OstString getName() const override { return SVDefinitionBase::getName(); }
    OstString getSVName(unsigned short svId) const override;
    OstString getAlias() const override { return SVDefinitionBase::getAlias(); }
    unsigned getFlags() const override { return SVDefinitionBase::getFlags(); }
    unsigned short getInstanceFlags() const override { return SVDefinitionBase::getInstanceFlags(); }
    const std::vector<OstString>& getEnums() const override;
    OstObject& getOwner() const override;
    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const override;
    void getProperties(PropertyMap& properties) const override;

    T getDefaultValue() const override { return m_default; }
    T getMinValue() const override { return m_min.getValue(); }
    T getMaxValue() const override { return m_max.getValue(); }
    // Replace the minimum (maximum) attribute by one made from the value. State variables without
    // an override see the new limit at once.
    void setMinValue(const T& value);
    void setMaxValue(const T& value);

private:
    void adoptControlLaw();

    Attribute<T> m_min;
    Attribute<T> m_max;
    T m_default{};
    // The registered law when it is a law over T, else none.
    const ControlLaw<T>* m_controlLaw = nullptr;
};

#define SARN_DECLARE_SV_DEFINITION(T) extern template class SVDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_SV_DEFINITION)
#undef SARN_DECLARE_SV_DEFINITION

} // namespace Sarn
