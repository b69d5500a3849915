#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// A control law whose position is the linear position raised to a power (a fader that spreads
// its upper range): position = max(0, (u - ulo) / (uhi - ulo)) ^ power, with the bounds clamped
// into the law's raw range first and the out values at positions 0 and 1; a value below the lower
// bound sits at position 0. Back: u = ulo + (uhi - ulo) * position ^ (1 / power). Everything else
// is the typed law's.
template <typename T>
class PowerControlLaw : public ControlLaw<T>
{
public:
    PowerControlLaw(const UnitsFormatter& formatter, T min, T max, OutValue<T> minOut, OutValue<T> maxOut,
                    double power);

    double getPower() const { return m_power; }

protected:
    double scaleToPosition(double units, double lo, double hi) const override;
    double positionToScale(double position, double lo, double hi) const override;

private:
    double m_power;
};

extern template class PowerControlLaw<float>;

} // namespace Sarn
