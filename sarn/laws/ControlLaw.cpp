/*
 * Converts a raw value to and from units, text and a position between 0 and 1, and holds it within
 * a range. Text, steps and scale marks given in units pass through toUnits and fromUnits, so a
 * derived law that overrides this pair changes them too. Out values are special raw values with
 * their own text that can stand in for the ends of the range. For types that are not NUMERIC, text
 * is read and written directly, range checks change nothing and positions carry no information.
 */
#include "sarn/laws/ControlLaw.h"

#include "sarn/core/ValueText.h"
#include "sarn/laws/LawTextReader.h"
#include "sarn/laws/LinearPosition.h"

#include <cmath>
#include <limits>

namespace Sarn {

// Range checks after each validator, so the next one starts from a value within range: with a
// maximum of 10, a validator that moves 9 to 12 hands 10 on. The result is true if any step
// changed the value, even when a later step restored it.
template <typename T>
bool ControlLaw<T>::Validator::validateChain(const ControlLaw& law, const T& min, const T& max,
                                             bool useMinOut, bool useMaxOut, T& value) const
{
    bool changed = validate(law, min, max, useMinOut, useMaxOut, value);
    changed |= law.rangeCheckValue(min, max, useMinOut, useMaxOut, value);
    if (m_next) {
        changed |= m_next->validateChain(law, min, max, useMinOut, useMaxOut, value);
    }
    return changed;
}

// Takes ownership and adds at the end, so validators run in the order they were added.
template <typename T>
void ControlLaw<T>::Validator::append(std::unique_ptr<Validator> validator)
{
    Validator* last = this;
    while (last->m_next) {
        last = last->m_next.get();
    }
    last->m_next = std::move(validator);
}

template <typename T>
ControlLaw<T>::ControlLaw(const UnitsFormatter& formatter, T min, T max, OutValue<T> minOut,
                          OutValue<T> maxOut)
    : ControlLawBase(formatter)
    , m_min(std::move(min))
    , m_max(std::move(max))
    , m_minOut(std::move(minOut))
    , m_maxOut(std::move(maxOut))
{
    // The units limits with the identity mapping of a new law; a derived law's toUnits is not
    // asked, and later mappings leave them as they are.
    m_unitsMin = toDouble(m_min);
    m_unitsMax = toDouble(m_max);
}

template <typename T>
ControlLaw<T>::~ControlLaw() = default;

template <typename T>
OstValue ControlLaw<T>::fromStringAsOstValue(const OstString& text) const
{
    return OstValue(fromString(text));
}

template <typename T>
double ControlLaw<T>::toUnits(const OstValue& value) const
{
    // A value of another type is not converted but reads as 0 units, so get is called only with
    // the matching type.
    if (value.getOstDataType() != getOstDataType()) {
        return 0.0;
    }
    return toUnits(value.get<T>());
}

template <typename T>
OstValue ControlLaw<T>::fromUnitsAsOstValue(double units) const
{
    return OstValue(fromUnits(units));
}

template <typename T>
void ControlLaw<T>::setLinearMappingMinMax(double unitsAtMin, double unitsAtMax)
{
    // A range of one value has no slope, so the identity mapping is set instead.
    if (m_min == m_max) {
        setLinearMappingMC(1.0, 0.0);
        return;
    }
    const double min = toDouble(m_min);
    const double max = toDouble(m_max);
    const double span = max - min;
    // Ends that differ but convert to one number (texts, blocks), a NaN end or a span beyond the
    // range of a double have no slope: the mapping stays as it is.
    if (span == 0.0 || !std::isfinite(span)) {
        return;
    }
    // Raw 0 to 200 over -100 to 0 units gives slope 100 / 200 = 0.5 and offset 0 - 200 * 0.5 =
    // -100, so raw 100 is -50 units.
    const double slope = (unitsAtMax - unitsAtMin) / span;
    setLinearMappingMC(slope, unitsAtMax - max * slope);
}

template <typename T>
void ControlLaw<T>::addSuggestedScaleMark(const OstString& text)
{
    appendScaleMark(fromString(text));
}

template <typename T>
bool ControlLaw<T>::rangeCheckValue(const T& min, const T& max, bool useMinOut, bool useMaxOut,
                                    T& value) const
{
    if constexpr (!NUMERIC) {
        return false;
    } else {
        using detail::rawNumber;
        // Kept apart from value so that both tests see the original. With a range of 0 to 240 and
        // 255 as the minimum's out value, raw 0 becomes 255, and the second test must not take
        // that for a value above the maximum.
        T result = value;
        // The end itself counts as out: with a minimum of 10 and the out value in use, 10 is
        // replaced just as 5 is.
        if (rawNumber(value) <= rawNumber(min)) {
            result = useMinOut && hasMinOut() ? m_minOut.value : min;
        }
        if (rawNumber(value) >= rawNumber(max)) {
            result = useMaxOut && hasMaxOut() ? m_maxOut.value : max;
        }
        const bool changed = detail::valueChanged(value, result);
        value = result;
        return changed;
    }
}

template <typename T>
bool ControlLaw<T>::validateValue(const T& min, const T& max, bool useMinOut, bool useMaxOut, T& value) const
{
    // Without a validator the value stays as it is and not even its range is checked here;
    // rangeCheckValue has to be called for that.
    return m_validator ? m_validator->validateChain(*this, min, max, useMinOut, useMaxOut, value) : false;
}

// A step is one unit, not one raw count: at half a unit per count, one step moves raw 200 to 202.
// The bounds passed in are not used, so only the limits in fromUnits hold the result, and a
// narrower range needs its own range check.
template <typename T>
void ControlLaw<T>::step(int steps, const T&, const T&, bool, bool, T& value) const
{
    value = fromUnits(toUnits(value) + steps);
}

template <typename T>
OstString ControlLaw<T>::toString(const OstValue& value, const T& min, const T& max, bool useMinOut,
                                  bool useMaxOut, const ControlLawStringFormat& format) const
{
    if (value.getOstDataType() != getOstDataType()) {
        return value.toString();
    }
    return toString(value.get<T>(), min, max, useMinOut, useMaxOut, format);
}

template <typename T>
OstString ControlLaw<T>::toString(const T& value, const T& min, const T& max, bool useMinOut, bool useMaxOut,
                                  const ControlLawStringFormat& format) const
{
    const ControlLawStringFormat& effective = effectiveFormat(format);
    if constexpr (!NUMERIC) {
        return Sarn::toString(value, effective);
    } else {
        const double units = toUnits(value);
        // The order decides which text wins: an enum text comes before an out text, and a
        // formatted number is the last choice.
        if (const OstString* text = enumText(units)) {
            return *text;
        }
        if (const OstString* text = outText(value, min, max, useMinOut, useMaxOut)) {
            return *text;
        }
        return formatUnits(units, effective, std::is_same_v<T, float>);
    }
}

template <typename T>
double ControlLaw<T>::toUnits(const T& value) const
{
    return toDouble(value) * m_slope + m_offset;
}

template <typename T>
double ControlLaw<T>::toNormalized(const T& value, const T& min, const T& max) const
{
    if constexpr (!NUMERIC) {
        return 0.0;
    } else {
        // Tested before scaling, because an out value may lie anywhere among the raw values.
        // Equality alone decides here; there are no flags to turn the out values off.
        if (hasMinOut() && value == m_minOut.value) {
            return 0.0;
        }
        if (hasMaxOut() && value == m_maxOut.value) {
            return 1.0;
        }
        T lo = min;
        T hi = max;
        clampBounds(lo, hi);
        return scaleToPosition(toPositionScale(value), toPositionScale(lo), toPositionScale(hi));
    }
}

template <typename T>
T ControlLaw<T>::fromString(const OstString& text) const
{
    if constexpr (!NUMERIC) {
        T value{};
        Sarn::fromString(value, text);
        return value;
    } else {
        // The same text serves as number and as whole text, and an out text may be just a part of
        // it.
        return readUnitsText(text, text, false);
    }
}

template <typename T>
T ControlLaw<T>::fromUnits(double units) const
{
    // Limits are tested in units before the mapping is undone, so units beyond them give the exact
    // raw end without rounding.
    if (units < m_unitsMin) {
        return m_min;
    }
    if (units > m_unitsMax) {
        return m_max;
    }
    return detail::unitsToRaw<T>((units - m_offset) / m_slope);
}

template <typename T>
T ControlLaw<T>::fromNormalized(double position, const T& min, const T& max, const T& fallback) const
{
    if constexpr (!NUMERIC) {
        return fallback;
    } else {
        position = rangeCheckNormalized(position);
        // Only the exact end positions select an out value; any position between them goes through
        // the scale. This mirrors toNormalized.
        if (position == 0.0 && hasMinOut()) {
            return m_minOut.value;
        }
        if (position == 1.0 && hasMaxOut()) {
            return m_maxOut.value;
        }
        T lo = min;
        T hi = max;
        clampBounds(lo, hi);
        return fromPositionScale(positionToScale(position, toPositionScale(lo), toPositionScale(hi)));
    }
}

template <typename T>
void ControlLaw<T>::appendScaleMark(const T& value)
{
    m_suggestedScaleMarks.emplace_back(value);
}

template <typename T>
void ControlLaw<T>::addScaleMarksInUnits(std::initializer_list<double> marks)
{
    for (const double mark : marks) {
        // A mark beyond the units limits lands on the law's own end, and duplicates are kept.
        appendScaleMark(fromUnits(mark));
    }
}

template <typename T>
void ControlLaw<T>::addValidator(std::unique_ptr<Validator> validator)
{
    if (m_validator) {
        m_validator->append(std::move(validator));
    } else {
        m_validator = std::move(validator);
    }
}

// Cuts the caller's bounds to the law's own range: for a law of 0 to 240, bounds of 10 to 250
// become 10 to 240. The flags are false so that a bound never turns into an out value. The call
// reaches a derived law's rangeCheckValue, so bounds are compared the way that law reads them.
template <typename T>
void ControlLaw<T>::clampBounds(T& min, T& max) const
{
    rangeCheckValue(m_min, m_max, false, false, min);
    rangeCheckValue(m_min, m_max, false, false, max);
}

template <typename T>
double ControlLaw<T>::scaleToPosition(double number, double lo, double hi) const
{
    return linearPosition(number, lo, hi);
}

template <typename T>
double ControlLaw<T>::positionToScale(double position, double lo, double hi) const
{
    return linearUnits(position, lo, hi);
}

// Returns a pointer to the law's own text, valid while the law lives and its text is unchanged, or
// null when no out text applies.
template <typename T>
const OstString* ControlLaw<T>::outText(const T& value, const T& min, const T& max, bool useMinOut,
                                        bool useMaxOut) const
{
    if constexpr (!NUMERIC) {
        return nullptr;
    } else {
        using detail::rawNumber;
        T lo = min;
        T hi = max;
        clampBounds(lo, hi);
        if (useMinOut && hasMinOut() && rawNumber(value) <= rawNumber(lo)) {
            return &m_minOut.text;
        }
        if (useMaxOut && hasMaxOut() && rawNumber(value) >= rawNumber(hi)) {
            return &m_maxOut.text;
        }
        return nullptr;
    }
}

template <typename T>
T ControlLaw<T>::readUnitsText(const OstString& numberText, const OstString& wholeText,
                               bool exactOutText) const
{
    double number = 0.0;
    OstString word;
    // Taken whole and not given to the number reader; the text also serves as the word passed to
    // unitsOfNumber.
    if (wholeText == "-inf") {
        number = -std::numeric_limits<double>::infinity();
        word = wholeText;
    } else {
        LawTextReader reader(LawTextReader::separateUnit(numberText));
        reader.readNumber(number);
        reader.readWord(word);
    }
    bool scaled = false;
    const double units = unitsOfNumber(number, word, scaled);
    // A scaled number is final, so the out texts are not consulted for it.
    if (scaled) {
        return fromUnits(units);
    }
    // For an out text "Off", the exact comparison accepts only "Off", while the search also
    // accepts "Off dB".
    const auto matches = [&](const OutValueBase& out) {
        return out.enabled &&
               (exactOutText ? wholeText == out.text : wholeText.find(out.text) != OstString::npos);
    };
    // The minimum is tried first, so it wins when a text matches both out texts.
    if (matches(m_minOut)) {
        return m_minOut.value;
    }
    if (matches(m_maxOut)) {
        return m_maxOut.value;
    }
    return fromUnits(units);
}

// Uses the same limits as fromUnits but stays in units. A NaN fails both comparisons and is
// returned unchanged.
template <typename T>
double ControlLaw<T>::clampToUnitsLimits(double units) const
{
    if (units < m_unitsMin) {
        return m_unitsMin;
    }
    if (units > m_unitsMax) {
        return m_unitsMax;
    }
    return units;
}

// The member bodies are in this source file, so other translation units can link only against the
// types listed here; a law over a new raw type needs its own line.
template class ControlLaw<signed char>;
template class ControlLaw<unsigned char>;
template class ControlLaw<short>;
template class ControlLaw<unsigned short>;
template class ControlLaw<int>;
template class ControlLaw<unsigned int>;
template class ControlLaw<float>;
template class ControlLaw<double>;
template class ControlLaw<OstBlock>;
template class ControlLaw<OstString>;
template class ControlLaw<long long>;
template class ControlLaw<unsigned long long>;
template class ControlLaw<OstBigBlock>;
template class ControlLaw<OstUnits>;
template class ControlLaw<OstPercent>;
template class ControlLaw<OstError>;

} // namespace Sarn
