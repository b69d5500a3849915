/*
 * Converts gain between raw values and dB with two formulas that meet at -10 dB, and maps
 * positions over the caller's range. Both conversions to raw end in truncateToRaw, which handles
 * overflow and NaN.
 */
#include "sarn/families/BrimelGainControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

#include <cmath>

namespace Sarn {

namespace {

constexpr int GAIN_MIN = -800000;
constexpr int GAIN_MAX = 300000;
// Raw units per dB on the linear part, which ends at -10 dB.
constexpr double RAW_PER_DB = 10000.0;
constexpr double KNEE_DB = -10.0;
constexpr double KNEE_RAW = -100000.0;
// Raw units per decade of the logarithmic part.
constexpr double RAW_PER_DECADE = 200000.0;

} // namespace

BrimelGainControlLaw::BrimelGainControlLaw(OutValue<int> minOut, OutValue<int> maxOut)
    : BrimelControlLaw(unitsDecibels(), GAIN_MIN, GAIN_MAX, std::move(minOut), std::move(maxOut))
{
    appendScaleMark(200000);
    addScaleMarksInUnits({10, -50, -30, -10, -20, -40, -60, -70});
}

double BrimelGainControlLaw::toUnits(const int& value) const
{
    if (value >= KNEE_RAW) {
        return value / RAW_PER_DB;
    }
    // Raw -200000 is 100000 from the knee, half a decade, and gives about -31.6 dB.
    return KNEE_DB * std::pow(10.0, std::fabs(value - KNEE_RAW) / RAW_PER_DECADE);
}

int BrimelGainControlLaw::fromUnits(double units) const
{
    if (units < KNEE_DB) {
        // For -80 dB the ratio is 8, its logarithm times -200000 truncates to -180617, and the
        // knee brings it to -280617.
        return truncateToRaw(std::trunc(std::log10(std::fabs(units / KNEE_DB)) * -RAW_PER_DECADE) + KNEE_RAW);
    }
    return truncateToRaw(units * RAW_PER_DB);
}

double BrimelGainControlLaw::toNormalized(const int& value, const int& min, const int& max) const
{
    if (value < min) {
        return 0.0;
    }
    if (value > max) {
        return 1.0;
    }
    // Only a value equal to both limits gets here, and it would divide zero by zero below.
    if (max == min) {
        return 0.0;
    }
    return (static_cast<double>(value) - min) / (static_cast<double>(max) - min);
}

int BrimelGainControlLaw::fromNormalized(double position, const int& min, const int& max, const int&) const
{
    // Position 1 has no such case: it gives the caller's maximum even when the law has a maximum
    // out value.
    if (position == 0.0) {
        return hasMinOut() ? m_minOut.value : min;
    }
    return truncateToRaw((static_cast<double>(max) - min) * position + min);
}

} // namespace Sarn
