#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// A control law whose positions follow the logarithm of the units value (frequencies, long
// times): position = (log10 u - log10 ulo) / (log10 uhi - log10 ulo), with the bounds clamped into
// the law's raw range first and the out values at positions 0 and 1. Everything else is the
// typed law's. A bound of 0 or below counts as the smallest value the law shows (see
// LogarithmicPosition.h), so no position and no value is ever NaN.
template <typename T>
class LogControlLaw : public ControlLaw<T>
{
public:
    using ControlLaw<T>::ControlLaw;

protected:
    double scaleToPosition(double units, double lo, double hi) const override;
    double positionToScale(double position, double lo, double hi) const override;
};

extern template class LogControlLaw<float>;

} // namespace Sarn
