#pragma once

#include "sarn/families/BrimelControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

// The gain of an input card in steps of 6: units = 6 * raw, raw 0 to 2147483647, no unit.
class BrimelInputGainControlLaw : public BrimelControlLaw
{
public:
    BrimelInputGainControlLaw()
        : BrimelControlLaw(unitsNone(), 0, FULL_MAX, 6.0)
    {}
};

} // namespace Sarn
