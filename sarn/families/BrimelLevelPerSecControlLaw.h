#pragma once

#include "sarn/families/BrimelControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

// A rate of level change in hundredths of a dB per second ("dB/s"): units = raw / 100 over the full range.
class BrimelLevelPerSecControlLaw : public BrimelControlLaw
{
public:
    BrimelLevelPerSecControlLaw()
        : BrimelControlLaw(unitsDBPerSecond(), FULL_MIN, FULL_MAX, HUNDREDTHS)
    {}
};

} // namespace Sarn
