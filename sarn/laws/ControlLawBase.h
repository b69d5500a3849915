#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/core/OstValue.h"
#include "sarn/laws/ControlLawStringFormat.h"
#include "sarn/laws/OutValue.h"
#include "sarn/laws/UnitsFormatter.h"

#include <vector>

namespace Sarn {

// The base of every control law. A control law converts the raw values of one class of state
// variables (their SV class id) to a normalised position between 0 and 1 (a fader), to a units
// value (a double in display units: dB, Hz, s ...) and to a text with the unit's name, and back.
// The typed law ControlLaw<T> does the conversions; this base holds what every law has whatever
// its value type:
//   - its own copy of a UnitsFormatter (the unit's names and scales);
//   - suggested scale marks (raw values a fader may label) and enumeration texts (choices such
//     as "Off", "On": text i is shown for the units value i);
//   - the linear mapping units = raw * slope + offset (1 and 0 at first);
//   - the units values of the raw minimum and maximum (the units limits), computed once when the
//     typed law is built and never again, whatever later changes the mapping;
//   - its own display format, ".6fZU[A]" at first.
//
// A law is built and configured once, registered with the ControlLawFactory and only read
// afterwards; every state variable of its class, on every device, shares it. Its operations keep
// no state between calls and take no lock, so any thread may call them once registration is done.
class ControlLawBase
{
public:
    using UnitsType = UnitsFormatter::UnitsType;

    explicit ControlLawBase(const UnitsFormatter& formatter);
    ControlLawBase(const ControlLawBase&) = delete;
    ControlLawBase& operator=(const ControlLawBase&) = delete;
    virtual ~ControlLawBase();

    // The code of the law's value type.
    virtual OstDataType getOstDataType() const = 0;
    // A text read as a raw value (ControlLaw<T>::fromString), held in an OstValue of the law's type.
    virtual OstValue fromStringAsOstValue(const OstString& text) const = 0;
    // The units value of a raw value held in an OstValue; 0.0 for a value of another type.
    virtual double toUnits(const OstValue& value) const = 0;
    // The raw value of a units value (ControlLaw<T>::fromUnits), as an OstValue of the law's type.
    virtual OstValue fromUnitsAsOstValue(double units) const = 0;

    const std::vector<OstValue>& getSuggestedScaleMarks() const { return m_suggestedScaleMarks; }
    const std::vector<OstString>& getEnums() const { return m_enums; }

    // Sets slope and offset so that the raw minimum shows unitsAtMin and the raw maximum
    // unitsAtMax. Equal raw ends give the identity mapping; ends that differ but convert to the
    // same number (texts, blocks) or to a span that is not a finite number leave the mapping as it
    // is. The units limits are not changed.
    virtual void setLinearMappingMinMax(double unitsAtMin, double unitsAtMax) = 0;
    // Reads the text as a raw value and appends it as one scale mark.
    virtual void addSuggestedScaleMark(const OstString& text) = 0;

    virtual const OutValueBase& getMinOutValue() const = 0;
    virtual const OutValueBase& getMaxOutValue() const = 0;
    bool hasMinOut() const { return getMinOutValue().enabled; }
    bool hasMaxOut() const { return getMaxOutValue().enabled; }

    // The raw minimum and maximum of the law, in OstValues of its type.
    virtual OstValue getMinValue() const = 0;
    virtual OstValue getMaxValue() const = 0;

    const UnitsFormatter& getUnitsFormatter() const { return m_unitsFormatter; }

    // Appends the marks in their order (no sorting, duplicates kept).
    void addSuggestedScaleMarks(const std::vector<OstValue>& marks);
    // Appends one enumeration text; the law counts as enumerated from then on.
    void addEnum(const OstString& text);
    // Replaces the enumeration texts; the law counts as enumerated, also for an empty list.
    void setEnums(const std::vector<OstString>& texts);
    bool areEnumsSet() const { return m_enumsSet; }

    // Sets the mapping units = raw * slope + offset; the units limits stay as they are.
    void setLinearMappingMC(double slope, double offset);
    double getSlope() const { return m_slope; }
    double getOffset() const { return m_offset; }
    // The units values of the raw minimum and maximum, as computed when the law was built.
    double getUnitsMin() const { return m_unitsMin; }
    double getUnitsMax() const { return m_unitsMax; }

    // The law's own display format; the code that builds a law sets it up through getFormat
    // before registering the law.
    ControlLawStringFormat& getFormat() { return m_format; }
    const ControlLawStringFormat& getFormat() const { return m_format; }
    // Sets the precision of the law's own format, and strips trailing zeros ("Z") or keeps them.
    void setDisplayPrecision(int precision, bool stripTrailingZeros = true);

    // The smallest positive units value the law's display format shows as other than zero: one
    // in the last place of the precision, in the finest scale the formatter offers. Logarithmic
    // mappings use it where a bound of 0 or below has no logarithm.
    virtual double getSmallestShownUnits() const;

    // 0.0 below 0.0, 1.0 above 1.0, otherwise the position itself (a NaN comes back as it is).
    static double rangeCheckNormalized(double position);

protected:
    // The format in force: the law's own when the caller's asks for it ("D").
    const ControlLawStringFormat& effectiveFormat(const ControlLawStringFormat& requested) const;
    // The enumeration text for a units value (truncated toward zero), or null when the law has no
    // text at that index.
    const OstString* enumText(double units) const;
    // The scale a units value is shown in: the format's when the formatter supports it, else
    // chosen by size among the supported scales (mega from 1000000, kilo from 1000, micro below
    // 0.001, milli below 1; the base unit for zero, NaN and everything else).
    UnitsType chooseScale(double units, UnitsType requested) const;
    // The units value scaled and written under the format, after the prefix, followed by the
    // scale's name when the format shows units. A law over single-precision values writes the
    // scaled number in single precision.
    OstString formatUnits(double units, const ControlLawStringFormat& format, bool singlePrecision,
                          const OstString& prefix = OstString()) const;
    // The units value of a number read with a unit word: scaled for a mega, kilo, milli or micro
    // name of the formatter. isScaled tells whether the word named such a scale.
    double unitsOfNumber(double number, const OstString& word, bool& isScaled) const;

    UnitsFormatter m_unitsFormatter;
    std::vector<OstValue> m_suggestedScaleMarks;
    bool m_enumsSet = false;
    std::vector<OstString> m_enums;
    double m_slope = 1.0;
    double m_offset = 0.0;
    double m_unitsMin = 0.0;
    double m_unitsMax = 0.0;
    ControlLawStringFormat m_format;
};

} // namespace Sarn
