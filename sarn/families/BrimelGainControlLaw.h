#pragma once

#include "sarn/families/BrimelControlLaw.h"

namespace Sarn {

// The platform's gain in dB over raw -800000 to 300000: linear down to -10 dB (raw / 10000) and
// logarithmic below (-10 * 10^(|raw + 100000| / 200000): -100 dB at -300000). fromUnits truncates
// toward zero (-10 dB is -100000, -80 dB is -280617) and saturates at the 32-bit limits.
//
// Positions are linear in raw values over the caller's range itself, not intersected with the
// law's: below its minimum 0, above its maximum 1, and 0 when the range has no span. Position
// exactly 0 gives the minimum out value (the caller's minimum without one); any other position,
// not clamped, gives trunc(min + position * (max - min)), saturating. Steps, texts and reading
// are BrimelControlLaw's over this coding. Nine scale marks: +20, +10, -50, -30, -10, -20, -40,
// -60 and -70 dB.
class BrimelGainControlLaw : public BrimelControlLaw
{
public:
    explicit BrimelGainControlLaw(OutValue<int> minOut = OutValue<int>(),
                                  OutValue<int> maxOut = OutValue<int>());

    using BrimelControlLaw::toUnits;
    double toUnits(const int& value) const override;
    int fromUnits(double units) const override;
    double toNormalized(const int& value, const int& min, const int& max) const override;
    int fromNormalized(double position, const int& min, const int& max, const int& current) const override;
};

} // namespace Sarn
