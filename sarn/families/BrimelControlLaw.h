#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// The control law of the networked signal-processor platform, whose state variables hold signed
// 32-bit raw values. Units = raw * slope + offset (1 and 0 here; the derived laws choose their
// coding), texts at precision 2 with trailing zeros stripped and the unit shown.
//
// Positions are linear in raw values over the intersection of the caller's range and the law's
// own (lo = the larger minimum, hi = the smaller maximum); the out values sit at positions 0 and
// 1. Positions are not clamped, and a range without span is at position 0.
//
// step: over a range whose span, taken as a 32-bit difference that wraps around, exceeds 99, one
// step moves 1/50 of the travel through the two position operations (and past an end lands on
// that end's out value); otherwise a step is one raw unit, followed by the range check. A range of
// 2^31 or more wraps to a negative span and therefore steps by raw units.
class BrimelControlLaw : public ControlLaw<int>
{
public:
    BrimelControlLaw(const UnitsFormatter& formatter, int min, int max,
                     OutValue<int> minOut = OutValue<int>(), OutValue<int> maxOut = OutValue<int>());

    using ControlLaw<int>::toString;
    using ControlLaw<int>::toUnits;
    void step(int steps, const int& min, const int& max, bool useMinOut, bool useMaxOut,
              int& value) const override;
    double toNormalized(const int& value, const int& min, const int& max) const override;
    int fromNormalized(double position, const int& min, const int& max, const int& current) const override;

    // The lowest raw value of the family's full ranges: the lowest 32-bit value plus one.
    static constexpr int FULL_MIN = -2147483647;
    static constexpr int FULL_MAX = 2147483647;
    // The slope of the laws that count hundredths of their unit.
    static constexpr double HUNDREDTHS = 0.01;

protected:
    // A law with the coding units = raw * slope.
    BrimelControlLaw(const UnitsFormatter& formatter, int min, int max, double slope,
                     OutValue<int> minOut = OutValue<int>(), OutValue<int> maxOut = OutValue<int>());

    // The value moved by whole raw units, then range-checked.
    void stepByRawUnits(int steps, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                        int& value) const;
    // The raw value a number of raw units away, saturating at the limits of the signed 32-bit
    // numbers (a law over unsigned numbers saturates at theirs).
    virtual int moveByRawUnits(int value, int steps) const;
    // A double truncated toward zero to a raw value; beyond the 32-bit range it saturates and a NaN
    // gives 0.
    static int truncateToRaw(double number);
};

} // namespace Sarn
