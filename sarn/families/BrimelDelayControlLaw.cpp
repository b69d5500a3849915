/*
 * Steps by single samples even over wide ranges, where the base class would move a fiftieth of the
 * travel: 1920 samples over 0 to 96000.
 */
#include "sarn/families/BrimelDelayControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

BrimelDelayControlLaw::BrimelDelayControlLaw()
    : BrimelControlLaw(unitsSeconds(), 0, FULL_MAX, 1.0 / SAMPLES_PER_SECOND)
{}

void BrimelDelayControlLaw::step(int steps, const int& min, const int& max, bool useMinOut, bool useMaxOut,
                                 int& value) const
{
    stepByRawUnits(steps, min, max, useMinOut, useMaxOut, value);
}

} // namespace Sarn
