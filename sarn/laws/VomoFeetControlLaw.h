#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// A delay in 10-microsecond ticks shown as the distance sound travels in that time, in feet
// (1127 feet per second: 0.01127 feet per tick). Raw range 0 to 10000 ticks; the units limits stay
// 0 and 10000, computed before the slope was set. Part of VomoDelayControlLaw.
class VomoFeetControlLaw : public ControlLaw<float>
{
public:
    static constexpr double FEET_PER_TICK = 0.01127;

    VomoFeetControlLaw();
};

} // namespace Sarn
