/*
 * Adds to the base control law a linear map from raw to law values, a table of step sizes and a
 * choice of position scale. Stepping converts the raw value with toMcUnits, moves it among law
 * values and returns through fromMcUnits, which clamps; showing uses the same first conversion.
 * fromUnits instead uses the slope and offset of the base law, so a law with its own mapping has
 * to keep the two mappings in agreement.
 */
#include "sarn/laws/VomoMcControlLaw.h"

#include "sarn/core/ValueConversions.h"
#include "sarn/laws/LinearPosition.h"
#include "sarn/laws/LogarithmicPosition.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace Sarn {

namespace {

// The first row in table order, midpoints skipped, whose threshold is above the law value (or at
// it, moving down); rows.size() when none is.
std::size_t bandOf(const std::vector<StepPoint>& rows, double lawValue, bool down)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A value on a threshold belongs to the band above when moving up and to the one below
        // when moving down. With rows {2, 0.1} and {4, 0.2}, a value of 2 goes up by 0.2 but down
        // by 0.1.
        if (!rows[i].midpoint && (rows[i].threshold > lawValue || (down && rows[i].threshold == lawValue))) {
            return i;
        }
    }
    return rows.size();
}

// Piecewise linear interpolation through (x, y) points that ascend in both; the first and last
// segments extend beyond the ends.
template <typename Point, typename X, typename Y>
double interpolate(const std::vector<Point>& points, double x, X xOf, Y yOf)
{
    if (points.size() < 2) {
        return points.empty() ? 0.0 : yOf(points.front());
    }
    std::size_t i = 1;
    while (i + 1 < points.size() && xOf(points[i]) < x) {
        ++i;
    }
    const double x0 = xOf(points[i - 1]);
    const double x1 = xOf(points[i]);
    const double y0 = yOf(points[i - 1]);
    const double y1 = yOf(points[i]);
    // Two points with equal x would divide by zero, so the later point's y is taken.
    return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace

template <typename T>
VomoMcControlLaw<T>::VomoMcControlLaw(const UnitsFormatter& formatter, T min, T max, OutValue<T> minOut,
                                      OutValue<T> maxOut)
    : ControlLaw<T>(formatter, min, max, std::move(minOut), std::move(maxOut))
{}

template <typename T>
VomoMcControlLaw<T>::~VomoMcControlLaw() = default;

template <typename T>
void VomoMcControlLaw<T>::setLawMapping(double slope, double intercept)
{
    // The slope must not be zero, since fromMcUnits and step divide by it.
    m_lawSlope = slope;
    m_lawIntercept = intercept;
}

template <typename T>
void VomoMcControlLaw<T>::addStepPoint(double threshold, double step, bool midpoint)
{
    // Rows stay in the order they are added. step takes the first one as its floor and bandOf
    // stops at the first match, so they must be added with ascending thresholds.
    m_stepPoints.push_back(StepPoint{threshold, step, midpoint});
}

template <typename T>
void VomoMcControlLaw<T>::addCurvePoint(double lawValue, double position)
{
    // The curve is searched by law value in one direction and by position in the other, so both
    // must rise from point to point.
    m_curve.push_back(CurvePoint{lawValue, position});
}

template <typename T>
T VomoMcControlLaw<T>::toMcUnits(const T& raw) const
{
    const double lawValue = m_lawSlope * static_cast<double>(raw) + m_lawIntercept;
    if constexpr (std::is_floating_point_v<T>) {
        T value{};
        fromDouble(lawValue, value);
        return value;
    } else {
        // Truncated toward zero, the low bits kept.
        return detail::convertThrough<T, long long>(std::trunc(lawValue));
    }
}

template <typename T>
T VomoMcControlLaw<T>::fromMcUnits(double lawValue) const
{
    return detail::unitsToRaw<T>((this->clampToUnitsLimits(lawValue) - m_lawIntercept) / m_lawSlope);
}

template <typename T>
void VomoMcControlLaw<T>::step(int steps, const T&, const T&, bool, bool, T& value) const
{
    if (steps == 0) {
        return;
    }
    double lawValue = static_cast<double>(toMcUnits(value));
    if (m_stepPoints.empty()) {
        // The quantum takes the sign of the slope, so a positive count always raises the raw
        // value. With slope -1, intercept 10.1 and step 0.1, raw 3 is 7.1; one step up gives 7.0,
        // which is raw 3.1.
        const double quantum = m_stepSize * m_lawSlope;
        lawValue = Sarn::round((lawValue + steps * quantum) / quantum) * quantum;
    } else {
        const bool down = (steps < 0) != (m_lawSlope < 0);
        // The band is looked up again for each single step, so a larger count changes its step on
        // the way: with rows {2, 0.1} and {4, 0.2}, three steps up from 1.9 give 2.0, 2.2 and 2.4.
        for (int i = std::abs(steps); i > 0; --i) {
            const std::size_t band = bandOf(m_stepPoints, lawValue, down);
            const double step = band < m_stepPoints.size() ? m_stepPoints[band].step : 1.0;
            if (down) {
                lawValue -= step;
                if (lawValue < m_stepPoints.front().threshold) {
                    lawValue = m_stepPoints.front().threshold;
                }
            } else {
                lawValue += step;
                // The cap is the threshold of the row after the band's own, midpoint rows
                // included, so a step may pass the end of its band but not the end of the next
                // row.
                if (band + 1 < m_stepPoints.size() && lawValue > m_stepPoints[band + 1].threshold) {
                    lawValue = m_stepPoints[band + 1].threshold;
                }
            }
            // Aligns a value that began off the grid: 61 with step 5 becomes 66 and then 65.
            lawValue = Sarn::round(lawValue / (m_lawSlope * step)) * step * m_lawSlope;
        }
    }
    // The caller's limits are ignored; the result is bounded by the law's own units limits in
    // fromMcUnits.
    value = fromMcUnits(lawValue);
}

template <typename T>
OstString VomoMcControlLaw<T>::toString(const T& value, const T& min, const T& max, bool useMinOut,
                                        bool useMaxOut, const ControlLawStringFormat& format) const
{
    const double lawValue = static_cast<double>(toMcUnits(value));
    // An enum text, found by law value, takes precedence over an end text such as "Out", and a
    // number is formatted only when neither applies.
    if (const OstString* text = this->enumText(lawValue)) {
        return *text;
    }
    if (const OstString* text = this->outText(value, min, max, useMinOut, useMaxOut)) {
        return *text;
    }
    return this->formatUnits(lawValue, this->effectiveFormat(format), std::is_same_v<T, float>, m_prefix);
}

template <typename T>
T VomoMcControlLaw<T>::fromString(const OstString& text) const
{
    OstString numberText(text);
    if (!m_prefix.empty() && numberText.find(m_prefix) != OstString::npos) {
        numberText.erase(0, m_prefix.size());
    }
    return this->readUnitsText(numberText, text, true);
}

template <typename T>
T VomoMcControlLaw<T>::fromUnits(double units) const
{
    return detail::unitsToRaw<T>((this->clampToUnitsLimits(units) - this->m_offset) / this->m_slope);
}

template <typename T>
double VomoMcControlLaw<T>::scaleToPosition(double lawValue, double lo, double hi) const
{
    // The logarithmic flag wins over curve points. positionToScale tests in the same order, which
    // it must do to remain the inverse. With a curve, lo and hi play no part.
    if (m_logarithmic) {
        return logarithmicPosition(lawValue, lo, hi, this->getSmallestShownUnits());
    }
    if (m_curve.empty()) {
        return linearPosition(lawValue, lo, hi);
    }
    return interpolate(
        m_curve, lawValue, [](const CurvePoint& p) { return p.lawValue; },
        [](const CurvePoint& p) { return p.position; });
}

template <typename T>
double VomoMcControlLaw<T>::positionToScale(double position, double lo, double hi) const
{
    if (m_logarithmic) {
        return logarithmicUnits(position, lo, hi, this->getSmallestShownUnits());
    }
    if (m_curve.empty()) {
        return linearUnits(position, lo, hi);
    }
    // The same curve with the roles of x and y exchanged: on the KavrelLevelGain curve, position
    // 0.3125 leads back to -20.
    return interpolate(
        m_curve, position, [](const CurvePoint& p) { return p.position; },
        [](const CurvePoint& p) { return p.lawValue; });
}

// The member bodies are in this file, so a law over another value type needs its own instantiation
// here to link.
template class VomoMcControlLaw<float>;
template class VomoMcControlLaw<unsigned char>;

} // namespace Sarn
