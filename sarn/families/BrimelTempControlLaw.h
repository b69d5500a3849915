#pragma once

#include "sarn/families/BrimelControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

// A temperature in hundredths of a degree, without unit: units = raw / 100 over the full range.
class BrimelTempControlLaw : public BrimelControlLaw
{
public:
    BrimelTempControlLaw()
        : BrimelControlLaw(unitsNone(), FULL_MIN, FULL_MAX, HUNDREDTHS)
    {}
};

} // namespace Sarn
