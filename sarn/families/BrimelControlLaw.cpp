/*
 * Implements stepping and the mapping between raw values and positions that the platform's laws
 * share. A step over a wide range goes through toNormalized and fromNormalized, both virtual, so a
 * derived law that changes its positions also changes its steps. A step over a narrow range goes
 * through moveByRawUnits, also virtual, and then the range check.
 */
#include "sarn/families/BrimelControlLaw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Sarn {

namespace {

constexpr int DISPLAY_PRECISION = 2;
// A range wider than this many raw units steps by a fiftieth of its travel.
constexpr int RAW_STEP_SPAN = 99;
constexpr double STEPS_PER_TRAVEL = 50.0;

// max - min as the device computes it: a 32-bit difference that wraps around.
std::int32_t wrappingSpan(int min, int max)
{
    // Unsigned subtraction is defined to wrap, where a signed overflow is not. From -2147483647 to
    // 2147483647 the difference is 4294967294, which becomes -2 and so selects raw steps.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
}

} // namespace

BrimelControlLaw::BrimelControlLaw(const UnitsFormatter& formatter, int min, int max, OutValue<int> minOut,
                                   OutValue<int> maxOut)
    : ControlLaw<int>(formatter, min, max, std::move(minOut), std::move(maxOut))
{
    getFormat().precision = DISPLAY_PRECISION;
}

BrimelControlLaw::BrimelControlLaw(const UnitsFormatter& formatter, int min, int max, double slope,
                                   OutValue<int> minOut, OutValue<int> maxOut)
    : BrimelControlLaw(formatter, min, max, std::move(minOut), std::move(maxOut))
{
    // The delegated constructor has already set the range and the precision; only the coding is
    // added here.
    setLinearMappingMC(slope, 0.0);
}

void BrimelControlLaw::step(int steps, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                            int& value) const
{
    // This branch ignores useMinOut and useMaxOut. Over 0 to 1000 one step adds 0.02 to the
    // position, about 20 raw units.
    if (wrappingSpan(min, max) > RAW_STEP_SPAN) {
        value = fromNormalized(toNormalized(value, min, max) + steps / STEPS_PER_TRAVEL, min, max, value);
        return;
    }
    stepByRawUnits(steps, min, max, useMinOut, useMaxOut, value);
}

double BrimelControlLaw::toNormalized(const int& value, const int& min, const int& max) const
{
    // Out values may lie outside the numeric range, so they are matched before the linear formula.
    if (hasMinOut() && value == m_minOut.value) {
        return 0.0;
    }
    if (hasMaxOut() && value == m_maxOut.value) {
        return 1.0;
    }
    const int lo = std::max(min, m_min);
    const int hi = std::min(max, m_max);
    if (hi == lo) {
        return 0.0;
    }
    // Both differences are taken as doubles because an int would overflow over the full range.
    return (static_cast<double>(value) - lo) / (static_cast<double>(hi) - lo);
}

int BrimelControlLaw::fromNormalized(double position, const int& min, const int& max, const int&) const
{
    position = rangeCheckNormalized(position);
    if (position == 0.0 && hasMinOut()) {
        return m_minOut.value;
    }
    if (position == 1.0 && hasMaxOut()) {
        return m_maxOut.value;
    }
    const double lo = std::max(min, m_min);
    const double hi = std::min(max, m_max);
    return detail::unitsToRaw<int>(lo + position * (hi - lo));
}

void BrimelControlLaw::stepByRawUnits(int steps, const int& min, const int& max, bool useMinOut,
                                      bool useMaxOut, int& value) const
{
    value = moveByRawUnits(value, steps);
    rangeCheckValue(min, max, useMinOut, useMaxOut, value);
}

int BrimelControlLaw::moveByRawUnits(int value, int steps) const
{
    // The sum of two ints always fits in a long long, so it can be clamped afterwards: 2147483647
    // plus 1 stays 2147483647.
    const long long moved = static_cast<long long>(value) + steps;
    return static_cast<int>(
        std::clamp<long long>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int BrimelControlLaw::truncateToRaw(double number)
{
    return detail::unitsToRaw<int>(std::trunc(number));
}

} // namespace Sarn
