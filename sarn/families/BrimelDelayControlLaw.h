#pragma once

#include "sarn/families/BrimelControlLaw.h"

namespace Sarn {

// A delay in samples at 96 kHz shown in seconds (raw 960 reads "10ms"), raw 0 to 2147483647. One
// step is one sample whatever the range, followed by the range check.
class BrimelDelayControlLaw : public BrimelControlLaw
{
public:
    static constexpr double SAMPLES_PER_SECOND = 96000.0;

    BrimelDelayControlLaw();

    void step(int steps, const int& min, const int& max, bool useMinOut, bool useMaxOut,
              int& value) const override;
};

} // namespace Sarn
