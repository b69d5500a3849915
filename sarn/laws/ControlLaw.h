#pragma once

#include "sarn/core/OstTypeTraits.h"
#include "sarn/core/ValueConversions.h"
#include "sarn/laws/ControlLawBase.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>

namespace Sarn {

// The control law of state variables whose raw values have the type T; one template for all
// sixteen value types. A state variable calls the typed operations with its own minimum and
// maximum as bounds and its usesMinOut / usesMaxOut flags as the two out-value flags.
//
// Numeric types (every type but Long64, ULong64, String, Block and BigBlock):
//   - units = raw * slope + offset (toUnits), and back (fromUnits): a units value below the units
//     limit of the raw minimum gives the raw minimum, one above that of the raw maximum the raw
//     maximum, otherwise (units - offset) / slope converted to T (integers round half away from
//     zero and saturate at T's limits; Error truncates toward zero; Float32 rounds to single
//     precision);
//   - positions are linear in units between the units values of the caller's bounds, each bound
//     first clamped into the law's own raw range; the out values sit at positions 0 and 1;
//   - the text is the units value under a display format, scaled by a power of a thousand, with
//     the scale's unit name; or an enumeration text; or an out text. Reading a text takes the
//     number, the unit word after it (its scale) or an out text it contains.
// Non-numeric types convert text through their own text form, keep the value in the range check,
// give position 0 and return the caller's current value for any position; their units value is
// the offset, and fromUnits gives the raw minimum below the units limits, the raw maximum above
// them and the type's empty value between.
//
// toUnits, fromUnits, fromString, toString and rangeCheckValue are called through the virtual
// table inside the other operations, so a derived law's replacement takes effect in them. A
// derived law that replaces one overload of toUnits or toString brings the other back with
// "using ControlLaw<T>::toUnits;". A law with positions of another shape (logarithmic, a curve)
// replaces the protected position hooks rather than toNormalized and fromNormalized.
// No operation throws.
template <typename T>
class ControlLaw : public ControlLawBase
{
    static_assert(isOstValueType<T>, "a control law converts one of the sixteen value types");

public:
    // True when the template treats T as a number (range checks, positions, scaled texts).
    static constexpr bool NUMERIC = isNumericalCode(OstTypeTraits<T>::code);

    // A check that a law runs on a value about to be stored (snapping to a grid, keeping out of an
    // illegal range). Validators form a chain; each owns the next.
    class Validator
    {
    public:
        Validator() = default;
        Validator(const Validator&) = delete;
        Validator& operator=(const Validator&) = delete;
        virtual ~Validator() = default;

        // Changes the value where needed; true when it changed.
        virtual bool validate(const ControlLaw& law, const T& min, const T& max, bool useMinOut,
                              bool useMaxOut, T& value) const = 0;
        // This validator, then the law's range check, then the rest of the chain; all three run
        // whatever the earlier ones answered. True when any of them changed the value.
        virtual bool validateChain(const ControlLaw& law, const T& min, const T& max, bool useMinOut,
                                   bool useMaxOut, T& value) const;

        const Validator* getNext() const { return m_next.get(); }
        // Appends the validator at the end of the chain that starts here.
        void append(std::unique_ptr<Validator> validator);

    private:
        std::unique_ptr<Validator> m_next;
    };

    // The raw range (not checked: a minimum above the maximum is accepted) and the two out values.
    // The units limits are the raw minimum and maximum as numbers (the mapping is still the
    // identity), and stay so whatever later changes the mapping.
    ControlLaw(const UnitsFormatter& formatter, T min, T max, OutValue<T> minOut = OutValue<T>(),
               OutValue<T> maxOut = OutValue<T>());
    ~ControlLaw() override;

    OstDataType getOstDataType() const override { return OstTypeTraits<T>::code; }
    OstValue fromStringAsOstValue(const OstString& text) const override;
    double toUnits(const OstValue& value) const override;
    OstValue fromUnitsAsOstValue(double units) const override;
    void setLinearMappingMinMax(double unitsAtMin, double unitsAtMax) override;
    void addSuggestedScaleMark(const OstString& text) override;
    const OutValueBase& getMinOutValue() const override { return m_minOut; }
    const OutValueBase& getMaxOutValue() const override { return m_maxOut; }
    OstValue getMinValue() const override { return OstValue(m_min); }
    OstValue getMaxValue() const override { return OstValue(m_max); }

    // Numeric types: a value at or below min becomes min, or the minimum out value when useMinOut
    // is set and the law has one; a value (as passed in) at or above max becomes max, or the
    // maximum out value likewise; the upper rule wins when both apply. True when the value
    // changed; a NaN stays NaN and never counts as a change. Other types: false, value unchanged.
    virtual bool rangeCheckValue(const T& min, const T& max, bool useMinOut, bool useMaxOut, T& value) const;
    // Runs the validator chain; false without validators.
    virtual bool validateValue(const T& min, const T& max, bool useMinOut, bool useMaxOut, T& value) const;
    // Moves the value by whole units: fromUnits(toUnits(value) + steps). Bounds and flags unused.
    virtual void step(int steps, const T& min, const T& max, bool useMinOut, bool useMaxOut, T& value) const;
    // The text of a value of the law's type, or the value's own text for any other type.
    virtual OstString toString(const OstValue& value, const T& min, const T& max, bool useMinOut,
                               bool useMaxOut, const ControlLawStringFormat& format) const;
    // The text of a raw value: with the law's own format when the given one has "D"; an
    // enumeration text when there is one at the units value; the out text when the value is at or
    // beyond a bound whose out value is in use; else the scaled number and the unit name.
    virtual OstString toString(const T& value, const T& min, const T& max, bool useMinOut, bool useMaxOut,
                               const ControlLawStringFormat& format) const;
    virtual double toUnits(const T& value) const;
    // The position of a value between the bounds; not clamped, 0.0 for bounds of equal units.
    virtual double toNormalized(const T& value, const T& min, const T& max) const;
    // A text read back: "-inf" is minus infinity; otherwise the number and one unit word
    // ("12.5kHz" reads as 12.5 and "kHz"); a scaled word scales the number, otherwise a text that
    // contains an out value's text gives that out value. The result goes through fromUnits.
    virtual T fromString(const OstString& text) const;
    virtual T fromUnits(double units) const;
    // The value at a position (clamped to 0..1) between the bounds; fallback for non-numeric types.
    virtual T fromNormalized(double position, const T& min, const T& max, const T& fallback) const;

    // Appends the raw value as one scale mark.
    void appendScaleMark(const T& value);
    // Appends one scale mark per units value, at the raw value fromUnits gives for it.
    void addScaleMarksInUnits(std::initializer_list<double> marks);
    // Appends a validator at the end of the law's chain; the law owns it.
    void addValidator(std::unique_ptr<Validator> validator);
    const Validator* getValidator() const { return m_validator.get(); }

    const T& getMin() const { return m_min; }
    const T& getMax() const { return m_max; }
    const OutValue<T>& getMinOut() const { return m_minOut; }
    const OutValue<T>& getMaxOut() const { return m_maxOut; }

protected:
    // Copies of the bounds clamped into the law's own raw range (rangeCheckValue, no out values).
    void clampBounds(T& min, T& max) const;

    // How toNormalized and fromNormalized place values, for laws with another scale to replace:
    // the number of a value on the scale of positions (its units value) and back (fromUnits), and
    // the position of a number between the numbers of the two bounds (linear) and back. The bounds
    // come clamped into the law's raw range; out values never reach these.
    virtual double toPositionScale(const T& value) const { return toUnits(value); }
    virtual T fromPositionScale(double number) const { return fromUnits(number); }
    virtual double scaleToPosition(double number, double lo, double hi) const;
    virtual double positionToScale(double position, double lo, double hi) const;
    // The out text when the value is at or beyond a bound whose out value is in use, else null.
    const OstString* outText(const T& value, const T& min, const T& max, bool useMinOut,
                             bool useMaxOut) const;
    // The reading of fromString: the number and unit word of numberText (the whole text is
    // "-inf": minus infinity); a scaled word gives fromUnits of the scaled number; otherwise an
    // out value whose text the whole text contains (or equals, with exactOutText) gives that out
    // value, else fromUnits of the number.
    T readUnitsText(const OstString& numberText, const OstString& wholeText, bool exactOutText) const;
    // The units value clamped into the units limits (a NaN stays NaN).
    double clampToUnitsLimits(double units) const;

    T m_min;
    T m_max;
    OutValue<T> m_minOut;
    OutValue<T> m_maxOut;
    std::unique_ptr<Validator> m_validator;
};

namespace detail {

// The number inside a numeric raw value (the value itself, the double of Units and Percent, the
// code of Error), for comparisons.
template <typename T>
auto rawNumber(const T& value)
{
    if constexpr (std::is_same_v<T, OstUnits> || std::is_same_v<T, OstPercent>) {
        return value.value;
    } else if constexpr (std::is_same_v<T, OstError>) {
        return value.code;
    } else {
        return value;
    }
}

// Whether a check turned before into after; a NaN that stays a NaN is no change.
template <typename T>
bool valueChanged(const T& before, const T& after)
{
    if constexpr (std::is_floating_point_v<decltype(rawNumber(before))>) {
        const auto a = rawNumber(before);
        const auto b = rawNumber(after);
        return !(a == b) && !(a != a && b != b);
    } else {
        return !(before == after);
    }
}

// A double converted to T for fromUnits: integers round half away from zero and saturate at T's
// limits (NaN gives 0); Error truncates toward zero and saturates at 0 and 4294967295; the other
// types as fromDouble.
template <typename T>
T unitsToRaw(double raw)
{
    T value{};
    if constexpr (std::is_integral_v<T>) {
        if (std::isnan(raw)) {
            return 0;
        }
        const double rounded = Sarn::round(raw);
        if (rounded <= static_cast<double>(std::numeric_limits<T>::lowest())) {
            return std::numeric_limits<T>::lowest();
        }
        // max() + 1 is a power of two, exact as a double.
        if (rounded >= 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1)) {
            return std::numeric_limits<T>::max();
        }
        return static_cast<T>(rounded);
    } else if constexpr (std::is_same_v<T, OstError>) {
        value.code = unitsToRaw<unsigned int>(std::trunc(raw));
        return value;
    } else {
        fromDouble(raw, value);
        return value;
    }
}

} // namespace detail

extern template class ControlLaw<signed char>;
extern template class ControlLaw<unsigned char>;
extern template class ControlLaw<short>;
extern template class ControlLaw<unsigned short>;
extern template class ControlLaw<int>;
extern template class ControlLaw<unsigned int>;
extern template class ControlLaw<float>;
extern template class ControlLaw<double>;
extern template class ControlLaw<OstBlock>;
extern template class ControlLaw<OstString>;
extern template class ControlLaw<long long>;
extern template class ControlLaw<unsigned long long>;
extern template class ControlLaw<OstBigBlock>;
extern template class ControlLaw<OstUnits>;
extern template class ControlLaw<OstPercent>;
extern template class ControlLaw<OstError>;

} // namespace Sarn
