#pragma once

#include "sarn/families/BrimelControlLaw.h"

namespace Sarn {

// A fixed-point platform law: units = raw / 10000 (raw 40000 is 4.0), for decibels, octaves,
// degrees and ratios. fromUnits clamps only beyond the raw numbers of the law's range (its units
// limits are those numbers), so keeping a value in range is the state variable's range check.
class BrimelScalarControlLaw : public BrimelControlLaw
{
public:
    static constexpr double SLOPE = 0.0001;

    BrimelScalarControlLaw(const UnitsFormatter& formatter, int min, int max,
                           OutValue<int> minOut = OutValue<int>(), OutValue<int> maxOut = OutValue<int>())
        : BrimelControlLaw(formatter, min, max, SLOPE, std::move(minOut), std::move(maxOut))
    {}
};

} // namespace Sarn
