#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// A delay in 10-microsecond ticks shown as the distance sound travels in that time, in metres
// (343 metres per second: 0.00343 metres per tick). Raw range 0 to 10000 ticks; the units limits
// stay 0 and 10000, computed before the slope was set. Part of VomoDelayControlLaw.
class VomoMetresControlLaw : public ControlLaw<float>
{
public:
    static constexpr double METRES_PER_TICK = 0.00343;

    VomoMetresControlLaw();
};

} // namespace Sarn
