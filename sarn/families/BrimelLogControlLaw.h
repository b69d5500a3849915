#pragma once

#include "sarn/families/BrimelControlLaw.h"

namespace Sarn {

// A platform law whose raw value is a millionth of a decade: units = 10^(raw / 1000000), raw =
// trunc(log10(units) * 1000000) (a frequency of 1 kHz is raw 3000000). Units of 0 and below, or
// not a number, give -2147483648, which the state variable's range check brings to its minimum.
// Positions stay linear in raw values, and so logarithmic in units.
class BrimelLogControlLaw : public BrimelControlLaw
{
public:
    static constexpr double RAW_PER_DECADE = 1000000.0;

    BrimelLogControlLaw(const UnitsFormatter& formatter, int min, int max,
                        OutValue<int> minOut = OutValue<int>(), OutValue<int> maxOut = OutValue<int>());

    using BrimelControlLaw::toUnits;
    double toUnits(const int& value) const override;
    int fromUnits(double units) const override;

protected:
    // The raw value of units that are a power of ten: trunc(log10(units) * 1000000), or
    // -2147483648 for units of 0 and below.
    static int rawOfDecades(double units);
};

} // namespace Sarn
