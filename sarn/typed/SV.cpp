/*
 * Holds one typed value and moves it between raw, units, normalised and text forms under the
 * owner's rights and the control law's limits. Setters for the other forms convert their input to
 * a raw T and end in setValue; the getters for those forms start from getValue. Limits, default
 * and enumeration texts come from the override once ensureOverride has built one, and from the
 * definition until then. The definition also leads to the law and the owner, so it must have its
 * owner before a value is read or set. deserializeSV bypasses this path and writes the stored
 * value directly.
 */
#include "sarn/typed/SV.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/laws/ControlLaw.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"
#include "sarn/typed/FastOstValue.h"

#include <cmath>

namespace Sarn {

namespace {

// The first stream version whose state variables carry the override flag.
constexpr unsigned OVERRIDE_VERSION = 10;

} // namespace

template <typename T>
SV<T>::SV(unsigned short svId, const ISVDefinition<T>& definition)
    : SVBase(svId, definition.getInstanceFlags())
    , m_value(definition.getDefaultValue())
    , m_definition(&definition)
{}

template <typename T>
SV<T>::~SV() = default;

template <typename T>
unsigned short SV<T>::getClassId() const
{
    return m_definition->getClassId();
}

template <typename T>
const ControlLaw<T>& SV<T>::getControlLaw() const
{
    return m_definition->getControlLaw();
}

template <typename T>
const OutValueBase& SV<T>::getMinOutValue() const
{
    return getControlLaw().getMinOutValue();
}

template <typename T>
const OutValueBase& SV<T>::getMaxOutValue() const
{
    return getControlLaw().getMaxOutValue();
}

template <typename T>
const std::vector<OstValue>& SV<T>::getSuggestedScaleMarks() const
{
    return getControlLaw().getSuggestedScaleMarks();
}

template <typename T>
OstObject& SV<T>::getParentObject() const
{
    return m_definition->getOwner();
}

template <typename T>
OstString SV<T>::getName() const
{
    return hasName() ? SVBase::getName() : m_definition->getSVName(getId());
}

template <typename T>
unsigned SV<T>::getFlags() const
{
    unsigned flags = m_definition->getFlags();
    getParentObject().adjustSVFlags(*this, flags);
    return flags;
}

// Compares with the default in force, the override's if there is one, and reads the raw value
// without a right check or a report. A floating-point NaN never counts as the default, since it is
// unequal to itself.
template <typename T>
bool SV<T>::isDefault() const
{
    return m_value == getDefaultValue();
}

// Works on a candidate copy, so an exception from a validator, the type check or the law leaves
// the stored value as it was. Refusal shows in two ways: a missing right throws, while a disabled
// or locked state variable returns silently.
template <typename T>
void SV<T>::setValue(const T& value, const GlobalAddress& caller, bool notify)
{
    OstObject& owner = getParentObject();
    if (!owner.checkSVPermissions(caller, getId(), OstObject::CHANGE_SV)) {
        throw SecurityException("user cannot set sv");
    }
    const bool validating = owner.isValidationEnabled();
    if (validating && !isEnabled()) {
        return;
    }
    // The validators may leave another type in this holder, hence the type check before getRef
    // takes a T out of it.
    FastOstValue<T> candidate(value);
    if (notify && validating && !isSensor()) {
        owner.validateSVChange(*this, candidate, caller);
    } else if (notify && !isSensor() && owner.isSVLocked(*this, caller)) {
        // Locks are observers that validation would ask; with validation off (queued console
        // lines being played, a scene being recalled) they still keep other callers out.
        return;
    }
    if (candidate.getOstDataType() != CODE) {
        throw OstValueTypeException();
    }
    T& proposed = candidate.template getRef<T>();
    // The law runs after the owner's validators, so what they wrote is still held to the limits.
    // With a maximum of 100 and a clamping law, a validator that turns 90 into 120 leads to 100
    // being stored.
    applyLaw(proposed);
    // IEEE inequality for the floating-point types: a NaN always counts as a change.
    const bool changed = !(m_value == proposed);
    // The comparison above has to come first: it needs the old value, and after the move a text or
    // block in proposed can no longer be relied on.
    m_value = std::move(proposed);
    if (notify) {
        owner.onSVChange(*this, changed, caller);
    }
}

// The caller's value is written only in the last line, so an exception on the way leaves it
// unchanged. What the validators write is not passed through the law again, unlike in setValue.
template <typename T>
void SV<T>::validateValue(T& value, const GlobalAddress& caller)
{
    OstObject& owner = getParentObject();
    if (!owner.checkSVPermissions(caller, getId(), OstObject::SEE_SV)) {
        return;
    }
    const bool validating = owner.isValidationEnabled();
    if (validating && !isEnabled()) {
        return;
    }
    FastOstValue<T> candidate(value);
    applyLaw(candidate.template getRef<T>());
    if (validating) {
        owner.validateSVChange(*this, candidate, caller);
    }
    if (candidate.getOstDataType() != CODE) {
        throw OstValueTypeException();
    }
    value = candidate.template get<T>();
}

template <typename T>
T SV<T>::getValue(const GlobalAddress& caller, bool notify) const
{
    OstObject& owner = getParentObject();
    if (!owner.checkSVPermissions(caller, getId(), OstObject::SEE_SV)) {
        throw SecurityException("user cannot read sv");
    }
    if (notify) {
        // The hook runs before the value is copied out, so an owner that refreshes the state
        // variable here hands the caller the fresh value. The cast is needed because reading is
        // const while the hook takes a non-const reference.
        owner.onSVRead(getId(), const_cast<SV&>(*this));
    }
    return m_value;
}

template <typename T>
void SV<T>::setValueFromUnits(double units, const GlobalAddress& caller, bool notify)
{
    setValue(getControlLaw().fromUnits(units), caller, notify);
}

// Needs both rights, as the getter checks for seeing and the setter for changing. At 3 units a
// delta of 2 sets the raw value the law gives for 5 units.
template <typename T>
void SV<T>::bumpValueFromUnits(double delta, const GlobalAddress& caller, bool notify)
{
    const double units = getValueAsUnits(caller, notify);
    setValue(getControlLaw().fromUnits(units + delta), caller, notify);
}

template <typename T>
double SV<T>::getValueAsUnits(const GlobalAddress& caller, bool notify) const
{
    return getControlLaw().toUnits(getValue(caller, notify));
}

template <typename T>
void SV<T>::setValueFromNormalized(double position, const GlobalAddress& caller, bool notify)
{
    setValue(getControlLaw().fromNormalized(position, getMinValue(), getMaxValue(), m_value), caller, notify);
}

template <typename T>
void SV<T>::bumpValueFromNormalized(double delta, const GlobalAddress& caller, bool notify)
{
    setValueFromNormalized(getValueAsNormalized(caller, notify) + delta, caller, notify);
}

template <typename T>
double SV<T>::getValueAsNormalized(const GlobalAddress& caller, bool notify) const
{
    return getControlLaw().toNormalized(getValue(caller, notify), getMinValue(), getMaxValue());
}

// Picks the path by the type carried: T goes in raw, units go through the law, and percent becomes
// a position, so 25 percent sets 0.25. Any other type travels as text, which for the numeric types
// may match an enumeration text first. The catch also covers a wrong type left by the owner's
// validators.
template <typename T>
void SV<T>::setValueFromOstValue(const OstValue& value, const GlobalAddress& caller, bool notify)
{
    try {
        const OstDataType type = value.getOstDataType();
        if (type == CODE) {
            setValue(value.get<T>(), caller, notify);
        } else if (type == OstDataType::Units) {
            setValueFromUnits(value.get<OstUnits>().value, caller, notify);
        } else if (type == OstDataType::Percent) {
            setValueFromNormalized(value.get<OstPercent>().value / 100.0, caller, notify);
        } else {
            setValueFromString(value.toString(), caller, notify);
        }
    } catch (const OstValueTypeException&) {
        throw BadSVTypeException(getId());
    }
}

template <typename T>
void SV<T>::bumpValueFromSteps(int steps, const GlobalAddress& caller, bool notify)
{
    T moved = m_value;
    getControlLaw().step(steps, getMinValue(), getMaxValue(), usesMinOut(), usesMaxOut(), moved);
    setValue(moved, caller, notify);
}

template <typename T>
void SV<T>::validateOstValue(OstValue& value, const GlobalAddress& caller)
{
    try {
        validateValue(value.getRef<T>(), caller);
    } catch (const OstValueTypeException&) {
        throw BadSVTypeException(getId());
    }
}

template <typename T>
OstValue SV<T>::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    return m_definition->getProperty(name, defaultValue);
}

template <typename T>
void SV<T>::getProperties(PropertyMap& properties) const
{
    m_definition->getProperties(properties);
}

// The order of writes is the stream format and must match deserializeSV item for item. The flag
// byte is written even without an override, since the reader of a current stream expects it.
template <typename T>
void SV<T>::serializeSV(OstStream& stream) const
{
    serialize(stream);
    OstTypeTraits<T>::write(stream, m_value);
    stream.writeOstUByte(m_override ? 1 : 0);
    if (m_override) {
        m_override->serialize(stream);
    }
}

template <typename T>
void SV<T>::deserializeSV(OstStream& stream)
{
    deserialize(stream);
    T value{};
    OstTypeTraits<T>::read(stream, value);
    m_value = std::move(value);
    // The version test must come first: an older stream has no flag byte, and reading one would
    // swallow the start of the next item. The override is built from the definition before its own
    // data is read into it.
    if (stream.getProperty(OstStreamProperties::VERSION) >= OVERRIDE_VERSION && stream.readOstByte() != 0) {
        ensureOverride().deserialize(stream);
    }
}

template <typename T>
void SV<T>::serializeValue(OstStream& stream) const
{
    stream << getValueAsOstValue(defaultInternalAddress(), true);
}

template <typename T>
void SV<T>::deserializeValue(OstStream& stream, const GlobalAddress& caller)
{
    OstValue value;
    stream >> value;
    setValue(value.get<T>(), caller, true);
}

template <typename T>
OstValue SV<T>::getValueAsOstValue(const GlobalAddress& caller, bool notify) const
{
    return OstValue(getValue(caller, notify));
}

template <typename T>
OstValue SV<T>::getAttributeAsOstValue(unsigned short attributeId) const
{
    switch (attributeId) {
    case INSTANCE_FLAGS_ATTRIBUTE:
        return OstValue(getInstanceFlags());
    case 0:
        return OstValue(static_cast<unsigned char>(CODE));
    case 1:
        return OstValue(getName());
    case 2:
        return OstValue(getMinValue());
    case 3:
        return OstValue(getMaxValue());
    case 4:
        return OstValue(getClassId());
    case 5:
        return OstValue(static_cast<unsigned short>(getFlags() & 0xFFFFu));
    case 6:
        return OstValue(getDefaultValue());
    case 7:
        return OstValue(static_cast<unsigned char>(0));
    case 10:
        return OstValue(getByteAttribute());
    default:
        throw BadAttributeException(attributeId);
    }
}

template <typename T>
void SV<T>::setAttributeFromOstValue(unsigned short attributeId, const OstValue& value,
                                     const GlobalAddress& caller)
{
    const OstDataType type = value.getOstDataType();
    switch (attributeId) {
    case INSTANCE_FLAGS_ATTRIBUTE:
        if (type != OstDataType::UWord) {
            return;
        }
        replaceInstanceFlags(value.get<unsigned short>());
        break;
    case 1:
        if (type != OstDataType::String) {
            return;
        }
        setName(value.get<OstString>());
        break;
    case 2:
    case 3:
    case 6:
        if (type != CODE) {
            return;
        }
        if (attributeId == 2) {
            setMinValue(value.get<T>());
        } else if (attributeId == 3) {
            setMaxValue(value.get<T>());
        } else {
            setDefaultValue(value.get<T>());
        }
        break;
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
        return;
    case 10:
        if (type != OstDataType::UByte) {
            return;
        }
        setByteAttribute(value.get<unsigned char>());
        break;
    default:
        throw BadAttributeException(attributeId);
    }
    // Reached only by the cases that break, after the new attribute is in place; an ignored write
    // returns earlier and goes unreported.
    getParentObject().onSvAttributeChange(*this, attributeId, caller);
}

template <typename T>
std::size_t SV<T>::enumIndex(double units, std::size_t count)
{
    // Truncated toward zero to 64 bits and taken as an unsigned 32-bit index, so a negative units
    // value never selects a text. Units beyond 64 bits select none.
    if (!(units > -9.2e18 && units < 9.2e18)) {
        // The negated test also sends a NaN here, as both comparisons are false for it; converting
        // it to an integer would be undefined.
        return count;
    }
    // For example, 2.7 becomes 2, while -1.0 becomes 4294967295, which lies past the end of the
    // list and so gives the count.
    const auto index = static_cast<std::uint32_t>(static_cast<std::int64_t>(units));
    return index < count ? index : count;
}

// Searches from the front, so the first of two equal texts wins. An empty list gives 0, which
// equals its size and so reads as not found.
template <typename T>
std::size_t SV<T>::findEnum(const OstString& text) const
{
    const std::vector<OstString>& texts = getEnums();
    std::size_t index = 0;
    while (index < texts.size() && texts[index] != text) {
        ++index;
    }
    return index;
}

// With the texts Off and On, the text On has index 1 and sets 1.0 units through the law. The list
// is searched first, so an entry that also looks like a number is taken as an entry, not as that
// number.
template <typename T>
void SV<T>::setValueFromString(const OstString& text, const GlobalAddress& caller, bool notify)
{
    if constexpr (USES_ENUMS) {
        const std::size_t index = findEnum(text);
        if (index < getEnums().size()) {
            setValueFromUnits(static_cast<double>(index), caller, notify);
            return;
        }
    }
    setValue(getControlLaw().fromString(text), caller, notify);
}

// Takes the text as an amount, not as a target: a text the law reads as 2 units moves 5 units to
// 7. Enumeration texts are not looked up here.
template <typename T>
void SV<T>::bumpValueFromString(const OstString& text, const GlobalAddress& caller, bool notify)
{
    const ControlLaw<T>& law = getControlLaw();
    const double delta = law.toUnits(law.fromString(text));
    setValueFromUnits(getValueAsUnits(caller, notify) + delta, caller, notify);
}

template <typename T>
OstString SV<T>::getValueAsString(const GlobalAddress& caller, const ControlLawStringFormat& format,
                                  bool notify) const
{
    const T value = getValue(caller, notify);
    if constexpr (USES_ENUMS) {
        const std::vector<OstString>& texts = getEnums();
        if (!texts.empty()) {
            const std::size_t index = enumIndex(getValueAsUnits(caller, notify), texts.size());
            if (index < texts.size()) {
                return texts[index];
            }
        }
    }
    return getControlLaw().toString(value, getMinValue(), getMaxValue(), usesMinOut(), usesMaxOut(), format);
}

// The test for an out value comes first, so a law without one causes no read and no report to the
// owner. The match is exact, with no tolerance.
template <typename T>
bool SV<T>::isAtMinOut() const
{
    const ControlLaw<T>& law = getControlLaw();
    return law.hasMinOut() && getValue(defaultInternalAddress(), true) == law.getMinOut().value;
}

template <typename T>
bool SV<T>::isAtMaxOut() const
{
    const ControlLaw<T>& law = getControlLaw();
    return law.hasMaxOut() && getValue(defaultInternalAddress(), true) == law.getMaxOut().value;
}

template <typename T>
const std::vector<OstString>& SV<T>::getEnums() const
{
    return m_override ? m_override->getEnums() : m_definition->getEnums();
}

template <typename T>
void SV<T>::setEnums(const std::vector<OstString>& texts)
{
    // The shortcut holds only while there is no override. Once one exists its list is the one in
    // force, so even the definition's own texts must be written into it to replace the earlier
    // list.
    if (!m_override && texts == m_definition->getEnums()) {
        return;
    }
    ensureOverride().setEnums(texts);
}

template <typename T>
double SV<T>::getNormalizedFromOstValue(const OstValue& value) const
{
    const ControlLaw<T>& law = getControlLaw();
    if (value.getOstDataType() != law.getOstDataType()) {
        return 0.0;
    }
    return law.toNormalized(value.get<T>(), getMinValue(), getMaxValue());
}

template <typename T>
OstString SV<T>::getStringFromOstValue(const OstValue& value, const ControlLawStringFormat& format) const
{
    const ControlLaw<T>& law = getControlLaw();
    if (value.getOstDataType() != law.getOstDataType()) {
        return OstString();
    }
    if constexpr (USES_ENUMS) {
        const std::vector<OstString>& texts = getEnums();
        const std::size_t index = enumIndex(value.toDouble(), texts.size());
        if (index < texts.size()) {
            return texts[index];
        }
    }
    return law.toString(value, getMinValue(), getMaxValue(), usesMinOut(), usesMaxOut(), format);
}

template <typename T>
double SV<T>::getUnitsFromOstValue(const OstValue& value) const
{
    const ControlLaw<T>& law = getControlLaw();
    if (value.getOstDataType() != law.getOstDataType()) {
        return 0.0;
    }
    return law.toUnits(value);
}

template <typename T>
OstValue SV<T>::getOstValueFromNormalized(double position) const
{
    return OstValue(
        getControlLaw().fromNormalized(position, getMinValue(), getMaxValue(), getDefaultValue()));
}

template <typename T>
OstValue SV<T>::getOstValueFromUnits(double units) const
{
    return OstValue(getControlLaw().fromUnits(units));
}

template <typename T>
OstValue SV<T>::getOstValueFromString(const OstString& text) const
{
    if constexpr (USES_ENUMS) {
        const std::size_t index = findEnum(text);
        if (index < getEnums().size()) {
            return getOstValueFromUnits(static_cast<double>(index));
        }
    }
    return OstValue(getControlLaw().fromString(text));
}

template <typename T>
bool SV<T>::applyLaw(T& value) const
{
    const ControlLaw<T>& law = getControlLaw();
    const T min = getMinValue();
    const T max = getMaxValue();
    const bool clamped = law.rangeCheckValue(min, max, usesMinOut(), usesMaxOut(), value);
    // Kept as a separate statement: joined to the range check by a short-circuiting operator, the
    // validator would be skipped for every clamped value.
    const bool validated = law.validateValue(min, max, usesMinOut(), usesMaxOut(), value);
    return clamped || validated;
}

// Calls setValue only when the law would alter the value, so a value already in range needs no
// right and causes no report. Lowering the maximum to 50 under a clamping law turns a stored 80
// into 50.
template <typename T>
void SV<T>::revalidate(const GlobalAddress& caller)
{
    T checked = m_value;
    if (applyLaw(checked)) {
        setValue(checked, caller, true);
    }
}

template <typename T>
unsigned SV<T>::getMemoryUsage() const
{
    std::size_t bytes = sizeof(SV);
    if (hasName()) {
        bytes += SVBase::getName().size() + 1;
    }
    if (m_override) {
        bytes += sizeof(SVOverride<T>);
    }
    return static_cast<unsigned>(bytes);
}

template <typename T>
T SV<T>::getMinValue() const
{
    return m_override ? m_override->getMinValue() : m_definition->getMinValue();
}

template <typename T>
T SV<T>::getMaxValue() const
{
    return m_override ? m_override->getMaxValue() : m_definition->getMaxValue();
}

template <typename T>
T SV<T>::getDefaultValue() const
{
    return m_override ? m_override->getDefaultValue() : m_definition->getDefaultValue();
}

template <typename T>
void SV<T>::setMinValue(const T& value)
{
    ensureOverride().setMinValue(value);
    revalidate(defaultInternalAddress());
}

template <typename T>
void SV<T>::setMaxValue(const T& value)
{
    ensureOverride().setMaxValue(value);
    revalidate(defaultInternalAddress());
}

template <typename T>
void SV<T>::setDefaultValue(const T& value)
{
    ensureOverride().setDefaultValue(value);
}

template <typename T>
T SV<T>::getLowestValue() const
{
    const ControlLaw<T>& law = getControlLaw();
    return law.hasMinOut() ? law.getMinOut().value : getMinValue();
}

template <typename T>
T SV<T>::getHighestValue() const
{
    const ControlLaw<T>& law = getControlLaw();
    return law.hasMaxOut() ? law.getMaxOut().value : getMaxValue();
}

// Building it from the definition matters because its existence redirects both limits, the default
// and the texts at once, even if only one of them is being set. Nothing in this class removes it
// again.
template <typename T>
SVOverride<T>& SV<T>::ensureOverride()
{
    if (!m_override) {
        m_override = std::make_unique<SVOverride<T>>(*m_definition);
    }
    return *m_override;
}

// The header declares these instantiations extern and the member bodies exist only here, so a type
// missing from the list would fail to link.
#define SARN_DEFINE_SV(T) template class SV<T>;
SARN_FOR_EACH_OST_VALUE_TYPE(SARN_DEFINE_SV)
#undef SARN_DEFINE_SV

} // namespace Sarn
