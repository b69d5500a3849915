#include "sarn/typed/DAParameter.h"

#include "sarn/typed/DAParameterLimits.h"

#include "sarn/core/OstValue.h"
#include "sarn/core/ValueText.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

#include <type_traits>

namespace Sarn {

namespace {

// The fewest bytes one item of T takes on a stream; bounds the element count a record may claim.
template <typename T>
constexpr unsigned minimumStreamBytes()
{
    if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else if constexpr (std::is_same_v<T, OstUnits> || std::is_same_v<T, OstPercent>) {
        return 8;
    } else if constexpr (std::is_same_v<T, OstError>) {
        return 4;
    } else {
        // Texts and blocks carry at least a 16-bit length.
        return 2;
    }
}

} // namespace

template <typename T>
DAParameter<T>::DAParameter()
    : m_elements(1)
{}

template <typename T>
DAParameter<T>::DAParameter(unsigned id, const OstString& name, unsigned flags, unsigned portType,
                            const T& min, const T& max, const T& defaultValue, unsigned width,
                            unsigned height, const OstString& widthOption, const OstString& heightOption)
    : DAParameterBase(id, name, flags, portType, width, height, widthOption, heightOption)
    , m_min(min)
    , m_max(max)
    , m_default(defaultValue)
    , m_elements(getCount(), defaultValue)
{}

template <typename T>
DAParameter<T>::~DAParameter() = default;

template <typename T>
unsigned DAParameter<T>::checkedPosition(const DAParameterIndex& index) const
{
    const unsigned position = getIndex(index);
    if (position >= getCount()) {
        throw BadDAParameterIndexException(getId(), index);
    }
    return position;
}

template <typename T>
bool DAParameter<T>::setDimensions(unsigned width, unsigned height)
{
    const unsigned count = elementCount(getId(), width, height);
    if (count == getCount()) {
        resizeBase(width, height, count);
        return true;
    }
    m_elements.resize(count, m_default);
    resizeBase(width, height, count);
    return false;
}

template <typename T>
bool DAParameter<T>::setValue(const T& value, const DAParameterIndex& index)
{
    const unsigned position = checkedPosition(index);
    const T* stored = &value;
    if constexpr (ORDERED) {
        if (value < m_min) {
            stored = &m_min;
        } else if (m_max < value) {
            stored = &m_max;
        }
    }
    T& element = m_elements[position];
    const bool changed = !(element == *stored);
    element = *stored;
    if (!isSensor()) {
        setDirtyBit(position);
    }
    callListeners(index, changed);
    return changed;
}

template <typename T>
T DAParameter<T>::getValue(const DAParameterIndex& index) const
{
    return m_elements[checkedPosition(index)];
}

template <typename T>
bool DAParameter<T>::setValueFromDouble(double value, const DAParameterIndex& index)
{
    T converted{};
    if constexpr (!std::is_same_v<T, OstString> && !std::is_base_of_v<OstBlock, T>) {
        fromDouble(value, converted);
    }
    return setValue(converted, index);
}

template <typename T>
double DAParameter<T>::getValueAsDouble(const DAParameterIndex& index) const
{
    return toDouble(getValue(index));
}

template <typename T>
bool DAParameter<T>::setValueFromString(const OstString& text, const DAParameterIndex& index)
{
    T converted{};
    fromString(converted, text);
    return setValue(converted, index);
}

template <typename T>
OstString DAParameter<T>::getValueAsString(const DAParameterIndex& index) const
{
    return toString(getValue(index));
}

template <typename T>
OstValue DAParameter<T>::getValueAsOstValue(const DAParameterIndex& index) const
{
    return OstValue(getValue(index));
}

template <typename T>
bool DAParameter<T>::setValueFromOstValue(const OstValue& value, const DAParameterIndex& index)
{
    if (value.getOstDataType() != CODE) {
        throw BadDAParameterTypeException(getId());
    }
    return setValue(value.get<T>(), index);
}

template <typename T>
void DAParameter<T>::serializeParameter(OstStream& stream) const
{
    serialize(stream);
    DAParameterLimits<T>{m_min, m_max, m_default}.write(stream);
    stream.writeOstULong(static_cast<unsigned>(m_elements.size()));
    for (const T& element : m_elements) {
        OstTypeTraits<T>::write(stream, element);
    }
}

template <typename T>
void DAParameter<T>::deserializeParameter(OstStream& stream)
{
    BaseRecord base = readBase(stream);
    DAParameterLimits<T> limits = DAParameterLimits<T>::read(stream);
    // The elements must fill the array exactly: the index check relies on it.
    const unsigned count = stream.readOstULong();
    if (count != base.count) {
        throw OstStreamReadException();
    }
    stream.checkAvailable(count, minimumStreamBytes<T>());
    std::vector<T> elements(count);
    for (T& element : elements) {
        OstTypeTraits<T>::read(stream, element);
    }
    commitBase(std::move(base));
    m_min = std::move(limits.min);
    m_max = std::move(limits.max);
    m_default = std::move(limits.defaultValue);
    m_elements.swap(elements);
}

template <typename T>
void DAParameter<T>::serializeValue(OstStream& stream, const DAParameterIndex& index) const
{
    stream << getValueAsOstValue(index);
}

template <typename T>
void DAParameter<T>::deserializeValue(OstStream& stream, const DAParameterIndex& index)
{
    OstValue value;
    stream >> value;
    setValue(value.get<T>(), index);
}

#define SARN_DEFINE_DA_PARAMETER(T) template class DAParameter<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_DA_PARAMETER)
#undef SARN_DEFINE_DA_PARAMETER

} // namespace Sarn
