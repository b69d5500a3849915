#pragma once

#include "sarn/families/BrimelLogControlLaw.h"

namespace Sarn {

// A logarithmic time whose raw value codes milliseconds while its units are seconds: units =
// 10^(raw / 1000000) / 1000, raw = trunc(log10(units * 1000) * 1000000); units of 0 and below give
// -2147483648. Full range unless one is given.
class BrimelSpeedControlLaw : public BrimelLogControlLaw
{
public:
    BrimelSpeedControlLaw();
    BrimelSpeedControlLaw(int min, int max);

    using BrimelLogControlLaw::toUnits;
    double toUnits(const int& value) const override;
    int fromUnits(double units) const override;
};

} // namespace Sarn
