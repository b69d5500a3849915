#include "sarn/families/BrimelSpeedControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000.0;

} // namespace

BrimelSpeedControlLaw::BrimelSpeedControlLaw()
    : BrimelSpeedControlLaw(FULL_MIN, FULL_MAX)
{}

BrimelSpeedControlLaw::BrimelSpeedControlLaw(int min, int max)
    : BrimelLogControlLaw(unitsSeconds(), min, max)
{}

double BrimelSpeedControlLaw::toUnits(const int& value) const
{
    return BrimelLogControlLaw::toUnits(value) / MILLISECONDS_PER_SECOND;
}

int BrimelSpeedControlLaw::fromUnits(double units) const
{
    return rawOfDecades(units * MILLISECONDS_PER_SECOND);
}

} // namespace Sarn
