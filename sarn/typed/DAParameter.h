#pragma once

#include "sarn/core/DAParameterBase.h"
#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/ValueConversions.h"

#include <vector>

namespace Sarn {

// The device-abstraction parameter of one value type T; one template for all sixteen types. It
// holds a minimum, a maximum, a default and width x height elements of T in flat order.
//
// setValue is the one typed setter: it checks the index, limits the value to [min, max] for the
// ordered types (Long64, ULong64, texts and blocks store any value; a NaN passes both tests),
// stores it, marks the element dirty unless the parameter is a sensor (also when nothing changed),
// tells every listener and returns whether the element changed. The other setters convert by T's
// rules (a double rounds half away from zero into an integer; a text or block takes no number and
// becomes empty; a text reads by T's text rules) and end in it.
//
// Stream form: the base part, then min, max and default with T's stream item, ULong element count
// and each element.
template <typename T>
class DAParameter : public DAParameterBase
{
    static_assert(isOstValueType<T>, "a parameter holds one of the sixteen value types");

public:
    static constexpr OstDataType CODE = OstTypeTraits<T>::code;
    static constexpr bool ORDERED = isNumericalCode(CODE);

    // 1 x 1, id 0, min, max, default and the element zero (or empty); what a stream is read into.
    DAParameter();
    DAParameter(unsigned id, const OstString& name, unsigned flags, unsigned portType, const T& min,
                const T& max, const T& defaultValue, unsigned width, unsigned height,
                const OstString& widthOption, const OstString& heightOption);
    ~DAParameter() override;

    bool setDimensions(unsigned width, unsigned height) override;
    bool setValueFromDouble(double value, const DAParameterIndex& index) override;
    double getValueAsDouble(const DAParameterIndex& index) const override;
    bool setValueFromString(const OstString& text, const DAParameterIndex& index) override;
    OstString getValueAsString(const DAParameterIndex& index) const override;
    OstValue getValueAsOstValue(const DAParameterIndex& index) const override;
    bool setValueFromOstValue(const OstValue& value, const DAParameterIndex& index) override;
    OstDataType getOstDataType() const override { return CODE; }
    void serializeParameter(OstStream& stream) const override;
    void deserializeParameter(OstStream& stream) override;
    void serializeValue(OstStream& stream, const DAParameterIndex& index) const override;
    void deserializeValue(OstStream& stream, const DAParameterIndex& index) override;

    // BadDAParameterIndexException for an index outside the array; nothing changes then.
    virtual bool setValue(const T& value, const DAParameterIndex& index);
    virtual T getValue(const DAParameterIndex& index) const;

    const T& getMin() const { return m_min; }
    const T& getMax() const { return m_max; }
    const T& getDefault() const { return m_default; }

private:
    unsigned checkedPosition(const DAParameterIndex& index) const;

    T m_min{};
    T m_max{};
    T m_default{};
    std::vector<T> m_elements;
};

#define SARN_DECLARE_DA_PARAMETER(T) extern template class DAParameter<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_DA_PARAMETER)
#undef SARN_DECLARE_DA_PARAMETER

} // namespace Sarn
