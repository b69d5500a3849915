#pragma once

#include "sarn/families/BrimelControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

// A percentage in hundredths of a percent ("%"): units = raw / 100 over the full range.
class BrimelPercentControlLaw : public BrimelControlLaw
{
public:
    BrimelPercentControlLaw()
        : BrimelControlLaw(unitsPercent(), FULL_MIN, FULL_MAX, HUNDREDTHS)
    {}
};

} // namespace Sarn
