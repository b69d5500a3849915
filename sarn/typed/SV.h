#pragma once

#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/ValueConversions.h"
#include "sarn/laws/ControlLaw.h"
#include "sarn/typed/ISVDefinition.h"
#include "sarn/typed/SVOverride.h"

#include <cstddef>
#include <memory>

namespace Sarn {

// The state variable of one value type T; one template for all sixteen types. It holds its raw
// value and converts it through its control law (the definition's, or the type's default law) to
// a normalised position, display units and text, and back. Nothing derived from the definition is
// kept here: limits, default, texts, flags and law are asked for on every operation, from the
// override once the state variable has one.
//
// Every change ends in setValue: the caller's right to change the value (0x20000) is checked;
// a disabled state variable ignores it while the owner validates; with notify the owner's
// validators may rewrite the value (not for sensors); the law's range check and validator have
// the last word; the value is stored; with notify the owner hears of it, also when nothing
// changed. Every read starts in getValue, which needs the right to see the value (0x10000).
//
// The numeric types take their enumeration texts into account in the text forms (text i is the
// units value i); Long64, ULong64, texts and blocks never do, and their laws neither clamp nor
// place them on a fader.
//
// Stream form (serializeSV): the SVBase fields, the value in T's stream form, UByte 1 and the
// override, or UByte 0; the override flag is read from streams of version 10 on.
template <typename T>
class SV : public SVBase
{
    static_assert(isOstValueType<T>, "a state variable holds one of the sixteen value types");

public:
    static constexpr OstDataType CODE = OstTypeTraits<T>::code;
    static constexpr bool USES_ENUMS = isNumericalCode(CODE);

    // Instance flags from the definition, the definition's default as the value, no override. The
    // definition makes state variables (createSV) and outlives them.
    SV(unsigned short svId, const ISVDefinition<T>& definition);
    ~SV() override;

    unsigned short getClassId() const override;
    const ControlLaw<T>& getControlLaw() const override;
    // The control law's out values.
    const OutValueBase& getMinOutValue() const override;
    const OutValueBase& getMaxOutValue() const override;
    OstObject& getParentObject() const override;
    // The own name when one is set (also an empty one), else the name the owner gives the id.
    OstString getName() const override;
    OstDataType getOstDataType() const override { return CODE; }
    const ISVDefinition<T>& getDefinition() const override { return *m_definition; }
    // The definition's flags after the owner's hook.
    unsigned getFlags() const override;
    bool isDefault() const override;

    void setValueFromUnits(double units, const GlobalAddress& caller, bool notify) override;
    void bumpValueFromUnits(double delta, const GlobalAddress& caller, bool notify) override;
    double getValueAsUnits(const GlobalAddress& caller, bool notify) const override;
    void setValueFromNormalized(double position, const GlobalAddress& caller, bool notify) override;
    // The sum is not limited to 0..1 here; the law limits it.
    void bumpValueFromNormalized(double delta, const GlobalAddress& caller, bool notify) override;
    double getValueAsNormalized(const GlobalAddress& caller, bool notify) const override;
    // An OstValueTypeException on the way becomes BadSVTypeException for the SV id.
    void setValueFromOstValue(const OstValue& value, const GlobalAddress& caller, bool notify) override;
    // Moves a copy of the value (read without a right) by the law's steps and sets it.
    void bumpValueFromSteps(int steps, const GlobalAddress& caller, bool notify) override;
    // BadSVTypeException for a value of another type.
    void validateOstValue(OstValue& value, const GlobalAddress& caller) override;
    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const override;
    void getProperties(PropertyMap& properties) const override;
    void serializeSV(OstStream& stream) const override;
    // Stores the value read as it is (no right, no check, no report).
    void deserializeSV(OstStream& stream) override;
    // The value read for the internal caller (a read is reported), as an OstValue record.
    void serializeValue(OstStream& stream) const override;
    // Sets an OstValue record of the type for the caller (notify true); OstValueTypeException for
    // another type.
    void deserializeValue(OstStream& stream, const GlobalAddress& caller) override;
    OstValue getValueAsOstValue(const GlobalAddress& caller, bool notify) const override;
    using SVBase::getAttributeAsOstValue;
    using SVBase::setAttributeFromOstValue;
    // 0xFFFF instance flags (UWord), 0 type code (UByte), 1 name (String), 2 minimum, 3 maximum,
    // 6 default (of T), 4 class id (UWord), 5 the low 16 bits of the flags (UWord), 7 a UByte 0,
    // 10 the byte attribute (UByte); any other id BadAttributeException.
    OstValue getAttributeAsOstValue(unsigned short attributeId) const override;
    // Ids 0xFFFF, 1, 2, 3, 6 and 10 take a value of the type read gives and report the change to
    // the owner (a value of another type is ignored); 4, 5, 7, 8 and 9 are ignored; 0 and any
    // other id BadAttributeException. Writing 2 or 3 clamps the value at once. No right is checked.
    void setAttributeFromOstValue(unsigned short attributeId, const OstValue& value,
                                  const GlobalAddress& caller) override;
    // An enumeration text (exact) sets its index as units; any other text goes to the law.
    void setValueFromString(const OstString& text, const GlobalAddress& caller, bool notify) override;
    void bumpValueFromString(const OstString& text, const GlobalAddress& caller, bool notify) override;
    // The enumeration text at the units value (truncated), or the law's text.
    OstString getValueAsString(const GlobalAddress& caller, const ControlLawStringFormat& format,
                               bool notify) const override;
    bool isAtMinOut() const override;
    bool isAtMaxOut() const override;
    const std::vector<OstString>& getEnums() const override;
    // A list equal to the definition's makes no override; any other replaces the override's.
    void setEnums(const std::vector<OstString>& texts) override;
    // Conversions of given values: no right checked, nothing reported; a value of another type
    // gives 0.0 or an empty text.
    double getNormalizedFromOstValue(const OstValue& value) const override;
    OstString getStringFromOstValue(const OstValue& value,
                                    const ControlLawStringFormat& format) const override;
    double getUnitsFromOstValue(const OstValue& value) const override;
    OstValue getOstValueFromNormalized(double position) const override;
    OstValue getOstValueFromUnits(double units) const override;
    OstValue getOstValueFromString(const OstString& text) const override;
    // The control law's.
    const std::vector<OstValue>& getSuggestedScaleMarks() const override;
    void revalidate(const GlobalAddress& caller) override;
    unsigned getMemoryUsage() const override;

    virtual void setValue(const T& value, const GlobalAddress& caller, bool notify);
    // Clamps and validates a value without storing it: the law first, then the owner's
    // validators. Without the right to see the value, or while disabled, nothing happens.
    virtual void validateValue(T& value, const GlobalAddress& caller);
    virtual T getValue(const GlobalAddress& caller, bool notify) const;
    virtual T getMinValue() const;
    virtual T getMaxValue() const;
    virtual T getDefaultValue() const;
    // Override the limit and check the value against it at once (reported with the internal caller
    // when it changes).
    virtual void setMinValue(const T& value);
    virtual void setMaxValue(const T& value);
    // Override the default; the value stays as it is.
    virtual void setDefaultValue(const T& value);
    // The law's out value when it has one, else the limit; the uses flags play no part.
    virtual T getLowestValue() const;
    virtual T getHighestValue() const;

    bool hasOverride() const { return m_override != nullptr; }

private:
    SVOverride<T>& ensureOverride();
    // The law's range check, then its validator, with the limits and out flags in force; true
    // when either changed the value.
    bool applyLaw(T& value) const;
    // The index of the enumeration text shown for a units value, or the texts' count when none.
    static std::size_t enumIndex(double units, std::size_t count);
    // The index of the enumeration text equal to the text, or the texts' count.
    std::size_t findEnum(const OstString& text) const;

    T m_value;
    const ISVDefinition<T>* m_definition;
    std::unique_ptr<SVOverride<T>> m_override;
};

#define SARN_DECLARE_SV(T) extern template class SV<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_SV)
#undef SARN_DECLARE_SV

} // namespace Sarn
