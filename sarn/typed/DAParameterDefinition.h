#pragma once

#include "sarn/core/DAParameterDefinitionBase.h"
#include "sarn/core/OstTypeTraits.h"

namespace Sarn {

// The parameter definition of one value type T; one template for all sixteen types. It adds the
// bounds and the default of T and creates DAParameter<T> (a width or height of 0 counting as 1,
// every element the default, every dirty bit clean). Later changes of the definition do not reach
// parameters already created.
template <typename T>
class DAParameterDefinition : public DAParameterDefinitionBase
{
    static_assert(isOstValueType<T>, "a parameter definition describes one of the sixteen value types");

public:
    // Id 0, empty texts, 1 x 1, zero (or empty) bounds and default; what a stream is read into.
    DAParameterDefinition();
    DAParameterDefinition(unsigned id, const OstString& name, unsigned flags, const T& min, const T& max,
                          const T& defaultValue, unsigned width, unsigned height,
                          const OstString& widthOption, const OstString& heightOption);
    ~DAParameterDefinition() override;

    std::unique_ptr<DAParameterBase> createParameter() const override;
    OstDataType getOstDataType() const override { return OstTypeTraits<T>::code; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    const T& getMin() const { return m_min; }
    const T& getMax() const { return m_max; }
    const T& getDefault() const { return m_default; }

private:
    T m_min{};
    T m_max{};
    T m_default{};
};

#define SARN_DECLARE_DA_PARAMETER_DEFINITION(T) extern template class DAParameterDefinition<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DECLARE_DA_PARAMETER_DEFINITION)
#undef SARN_DECLARE_DA_PARAMETER_DEFINITION

} // namespace Sarn
