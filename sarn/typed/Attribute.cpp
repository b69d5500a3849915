/*
 * Holds the bodies of the typed attribute: conversion, clamping, streaming and property lookup.
 * The setters from a double, a text or an OstValue first make a T and end in the virtual setValue,
 * where ordered types are clamped. Reading a whole attribute with deserialize bypasses setValue
 * and takes limits and value as they stand in the stream. Properties come from two layers, with
 * the attribute's own ones ahead of those of its definition.
 */
#include "sarn/typed/Attribute.h"

#include "sarn/core/ValueText.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

#include <type_traits>

namespace Sarn {

namespace {

// The first stream version whose attributes carry their properties.
constexpr unsigned PROPERTIES_VERSION = 9;

} // namespace

template <typename T>
Attribute<T>::Attribute()
    : AttributeBase(0, OstString())
{}

// With min equal to max, an ordered attribute is pinned to a single number: built from 5, it turns
// both 4 and 7 back into 5.
template <typename T>
Attribute<T>::Attribute(const T& value)
    : AttributeBase(0, OstString())
    , m_min(value)
    , m_max(value)
    , m_value(value)
{}

template <typename T>
Attribute<T>::Attribute(unsigned short id, const OstString& name, const T& min, const T& max, const T& value,
                        const IAttributeDefinition* definition)
    : AttributeBase(id, name)
    , m_min(min)
    , m_max(max)
    , m_value(value)
    , m_definition(definition)
{}

template <typename T>
Attribute<T>::~Attribute() = default;

template <typename T>
OstString Attribute<T>::getValueAsString() const
{
    return toString(m_value);
}

template <typename T>
OstString Attribute<T>::getMinAsString() const
{
    return toString(m_min);
}

template <typename T>
OstString Attribute<T>::getMaxAsString() const
{
    return toString(m_max);
}

// The field order is the stream format and must match deserialize. The definition link is not
// written.
template <typename T>
void Attribute<T>::serialize(OstStream& stream) const
{
    stream.writeOstUWord(getId());
    stream.writeOstString(getName());
    OstTypeTraits<T>::write(stream, m_min);
    OstTypeTraits<T>::write(stream, m_max);
    OstTypeTraits<T>::write(stream, m_value);
    stream << enums();
    stream << m_properties;
}

template <typename T>
void Attribute<T>::deserialize(OstStream& stream)
{
    // Everything is read into locals first, so a read that throws leaves the attribute as it was.
    // The definition link is kept.
    const unsigned short id = stream.readOstUWord();
    OstString name;
    stream.readOstString(name);
    T min{};
    T max{};
    T value{};
    OstTypeTraits<T>::read(stream, min);
    OstTypeTraits<T>::read(stream, max);
    OstTypeTraits<T>::read(stream, value);
    std::vector<OstString> texts;
    stream >> texts;
    // Starts as a copy so that a stream below version 9, which carries no properties, leaves the
    // present ones in place after the swap.
    PropertyMap properties = m_properties;
    if (stream.getProperty(OstStreamProperties::VERSION) >= PROPERTIES_VERSION) {
        stream >> properties;
    }
    setIdentity(id, name);
    m_min = std::move(min);
    m_max = std::move(max);
    m_value = std::move(value);
    enums().swap(texts);
    m_properties.swap(properties);
}

template <typename T>
void Attribute<T>::serializeValue(OstStream& stream) const
{
    stream << getValueAsOstValue();
}

template <typename T>
void Attribute<T>::deserializeValue(OstStream& stream)
{
    try {
        OstValue value;
        stream >> value;
        // Goes through the converting setter, so a value of another type is accepted and ordered
        // types are clamped, unlike in deserialize.
        setValueFromOstValue(value);
    } catch (const OstValueTypeException&) {
        // Replaces the general type error with one that names this attribute's id.
        throw BadAttributeTypeException(getId());
    }
}

template <typename T>
OstValue Attribute<T>::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    const auto own = m_properties.find(name);
    if (own != m_properties.end()) {
        return own->second;
    }
    if (m_definition != nullptr) {
        return m_definition->getProperty(name, defaultValue);
    }
    return defaultValue;
}

template <typename T>
void Attribute<T>::getProperties(PropertyMap& properties) const
{
    // Given its own map, the code below would let the definition write into it and then assign to
    // it while iterating over it.
    if (&properties == &m_properties) {
        return;
    }
    if (m_definition == nullptr) {
        properties = m_properties;
        return;
    }
    // The definition goes first so that own properties win: with A=1, B=2 from the definition and
    // an own B=3, the result is A=1, B=3.
    m_definition->getProperties(properties);
    for (const auto& [name, value] : m_properties) {
        properties.insert_or_assign(name, value);
    }
}

template <typename T>
void Attribute<T>::addProperty(const OstString& name, const OstValue& value)
{
    m_properties.insert_or_assign(name, value);
}

template <typename T>
void Attribute<T>::setValueFromOstValue(const OstValue& value)
{
    // A matching type is stored directly and avoids the detour through text.
    if (value.getOstDataType() == CODE) {
        setValue(value.get<T>());
    } else {
        setValueFromString(value.toString());
    }
}

template <typename T>
void Attribute<T>::setValueFromDouble(double value)
{
    T converted{};
    // The branch is discarded at compile time for texts and blocks, so these types need no
    // fromDouble.
    if constexpr (!std::is_same_v<T, OstString> && !std::is_base_of_v<OstBlock, T>) {
        fromDouble(value, converted);
    }
    // A text or a block has no number; it becomes empty.
    setValue(converted);
}

template <typename T>
void Attribute<T>::setValueFromString(const OstString& text)
{
    T converted{};
    fromString(converted, text);
    setValue(converted);
}

template <typename T>
void Attribute<T>::setValue(const T& value)
{
    // Types without an order skip this branch at compile time and need no operator<. The limits
    // are compared with < alone, and min is tested first.
    if constexpr (ORDERED) {
        if (value < m_min) {
            m_value = m_min;
        } else if (m_max < value) {
            m_value = m_max;
        } else {
            m_value = value;
        }
    } else {
        m_value = value;
    }
}

// The bodies live in this source file and the header declares the instantiations extern, so a type
// must be in this list for its attribute to link.
#define SARN_DEFINE_ATTRIBUTE(T) template class Attribute<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_ATTRIBUTE)
#undef SARN_DEFINE_ATTRIBUTE

} // namespace Sarn
