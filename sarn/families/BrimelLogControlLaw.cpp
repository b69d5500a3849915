/*
 * Replaces only the conversion between raw values and units with a logarithmic one; raw 301030 is
 * about 2 units.
 */
#include "sarn/families/BrimelLogControlLaw.h"

#include <cmath>
#include <limits>

namespace Sarn {

BrimelLogControlLaw::BrimelLogControlLaw(const UnitsFormatter& formatter, int min, int max,
                                         OutValue<int> minOut, OutValue<int> maxOut)
    : BrimelControlLaw(formatter, min, max, std::move(minOut), std::move(maxOut))
{}

double BrimelLogControlLaw::toUnits(const int& value) const
{
    return std::pow(10.0, value / RAW_PER_DECADE);
}

int BrimelLogControlLaw::fromUnits(double units) const
{
    return rawOfDecades(units);
}

int BrimelLogControlLaw::rawOfDecades(double units)
{
    // The negated test also catches NaN, for which every ordered comparison is false, before the
    // logarithm is taken.
    if (!(units > 0.0)) {
        return std::numeric_limits<int>::min();
    }
    return truncateToRaw(std::log10(units) * RAW_PER_DECADE);
}

} // namespace Sarn
