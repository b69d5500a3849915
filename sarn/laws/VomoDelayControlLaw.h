#pragma once

#include "sarn/laws/VomoFeetControlLaw.h"
#include "sarn/laws/VomoMcControlLaw.h"
#include "sarn/laws/VomoMetresControlLaw.h"

namespace Sarn {

// A delay: the raw value counts 10-microsecond ticks (0 to 100000, one second), the units value
// is in seconds (slope 0.00001). Its text shows the time and the distances sound travels in it:
// 1234 ticks show "12.34ms/13.91ft/4.23m", whatever format is asked for. It reads a time with
// units ("5 ms", "1s"), a distance in feet or metres ("10ft", "3 m"), or a whole text of its own
// (read through its first part). The units limits stay 0 and 100000, computed before the slope
// was set.
class VomoDelayControlLaw : public VomoMcControlLaw<float>
{
public:
    static constexpr double SECONDS_PER_TICK = 0.00001;

    VomoDelayControlLaw();

    using VomoMcControlLaw<float>::toString;

    OstString toString(const float& value, const float& min, const float& max, bool useMinOut, bool useMaxOut,
                       const ControlLawStringFormat& format) const override;
    float fromString(const OstString& text) const override;

private:
    VomoFeetControlLaw m_feet;
    VomoMetresControlLaw m_metres;
};

} // namespace Sarn
