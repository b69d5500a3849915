#pragma once

#include "sarn/laws/ControlLaw.h"
#include "sarn/laws/StepPoint.h"

#include <vector>

namespace Sarn {

// The general law of the signal-processing family. Besides the typed law's base mapping
// (units = raw * slope + offset, used by toUnits and fromUnits) it has a mapping of its own, the
// law mapping (law value = raw * lawSlope + lawIntercept), from which it shows texts, steps, snaps
// and places positions. Both are the identity unless the family's table sets them.
//
// Options, set by the table right after construction:
//   - step size: the step of step() when there is no step table (1 at first);
//   - step table (StepPoint rows, ascending thresholds): steps and display snapping by bands;
//   - curve: (law value, position) points through which positions are interpolated piecewise
//     linearly (the segments at either end are extended beyond the first and last point);
//   - logarithmic: positions follow the logarithm of the law value (before any curve);
//   - prefix: a text written before the number ("1:") and removed when reading.
template <typename T>
class VomoMcControlLaw : public ControlLaw<T>
{
public:
    struct CurvePoint
    {
        double lawValue;
        double position;
    };

    VomoMcControlLaw(const UnitsFormatter& formatter, T min, T max, OutValue<T> minOut = OutValue<T>(),
                     OutValue<T> maxOut = OutValue<T>());
    ~VomoMcControlLaw() override;

    void setStepSize(double stepSize) { m_stepSize = stepSize; }
    double getStepSize() const { return m_stepSize; }
    void setLawMapping(double slope, double intercept);
    double getLawSlope() const { return m_lawSlope; }
    double getLawIntercept() const { return m_lawIntercept; }
    void setPrefix(const OstString& prefix) { m_prefix = prefix; }
    const OstString& getPrefix() const { return m_prefix; }
    void addStepPoint(double threshold, double step, bool midpoint = false);
    const std::vector<StepPoint>& getStepPoints() const { return m_stepPoints; }
    void addCurvePoint(double lawValue, double position);
    const std::vector<CurvePoint>& getCurvePoints() const { return m_curve; }
    void setLogarithmic(bool logarithmic) { m_logarithmic = logarithmic; }
    bool isLogarithmic() const { return m_logarithmic; }

    // The law value of a raw value, in T (an 8-bit law truncates it toward zero).
    virtual T toMcUnits(const T& raw) const;
    // The raw value of a law value, first clamped into the law's units limits.
    virtual T fromMcUnits(double lawValue) const;

    using ControlLaw<T>::toString;

    // Moves by whole step sizes, or through the step table band by band (skipping midpoint rows;
    // at the bottom the first threshold holds), each result rounded to its step. Bounds, flags and
    // validators are not used.
    void step(int steps, const T& min, const T& max, bool useMinOut, bool useMaxOut, T& value) const override;
    // As the typed law's text, from the law value, with the prefix before the number.
    OstString toString(const T& value, const T& min, const T& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    // As the typed law's reader, after removing the prefix (from the start, when the text contains
    // it anywhere); an out value's text must match the whole text.
    T fromString(const OstString& text) const override;
    // The units value clamped into the units limits, then converted by the base mapping.
    T fromUnits(double units) const override;

protected:
    // Positions are placed on law values: logarithmically, through the curve, or linearly.
    double toPositionScale(const T& value) const override { return static_cast<double>(toMcUnits(value)); }
    T fromPositionScale(double lawValue) const override { return fromMcUnits(lawValue); }
    double scaleToPosition(double lawValue, double lo, double hi) const override;
    double positionToScale(double position, double lo, double hi) const override;

private:
    double m_stepSize = 1.0;
    double m_lawSlope = 1.0;
    double m_lawIntercept = 0.0;
    OstString m_prefix;
    std::vector<StepPoint> m_stepPoints;
    std::vector<CurvePoint> m_curve;
    bool m_logarithmic = false;
};

extern template class VomoMcControlLaw<float>;
extern template class VomoMcControlLaw<unsigned char>;

} // namespace Sarn
