#pragma once

#include "sarn/core/OstTypeTraits.h"
#include "sarn/typed/ISVDefinition.h"

#include <vector>

namespace Sarn {

// A state variable's own minimum, maximum, default and enumeration texts, made the first time
// one of them changes for that state variable alone; it starts as a copy of the definition's
// four. From then on the state variable answers all four from here.
//
// Stream form: minimum, maximum and default in T's stream form; the texts are not written.
template <typename T>
class SVOverride
{
public:
    explicit SVOverride(const ISVDefinition<T>& definition)
        : m_min(definition.getMinValue())
        , m_max(definition.getMaxValue())
        , m_default(definition.getDefaultValue())
        , m_enums(definition.getEnums())
    {}
    virtual ~SVOverride() = default;

    SVOverride(const SVOverride&) = delete;
    SVOverride& operator=(const SVOverride&) = delete;

    virtual T getMinValue() const { return m_min; }
    virtual T getMaxValue() const { return m_max; }
    virtual T getDefaultValue() const { return m_default; }
    virtual const std::vector<OstString>& getEnums() const { return m_enums; }

    void setMinValue(const T& value) { m_min = value; }
    void setMaxValue(const T& value) { m_max = value; }
    void setDefaultValue(const T& value) { m_default = value; }
    void setEnums(const std::vector<OstString>& texts)
    {
        if (&texts != &m_enums) {
            m_enums = texts;
        }
    }

    virtual void serialize(OstStream& stream) const
    {
        OstTypeTraits<T>::write(stream, m_min);
        OstTypeTraits<T>::write(stream, m_max);
        OstTypeTraits<T>::write(stream, m_default);
    }

    // Reads the three values; on failure the override is unchanged.
    virtual void deserialize(OstStream& stream)
    {
        T min{};
        T max{};
        T defaultValue{};
        OstTypeTraits<T>::read(stream, min);
        OstTypeTraits<T>::read(stream, max);
        OstTypeTraits<T>::read(stream, defaultValue);
        m_min = std::move(min);
        m_max = std::move(max);
        m_default = std::move(defaultValue);
    }

private:
    T m_min;
    T m_max;
    T m_default;
    std::vector<OstString> m_enums;
};

} // namespace Sarn
