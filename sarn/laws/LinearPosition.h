#pragma once

#include <cmath>

namespace Sarn {

// The linear position of units between the units of two bounds; 0.0 when the bounds have the
// same units. Bounds further apart than the largest double are handled without overflow.
inline double linearPosition(double units, double lo, double hi)
{
    if (hi == lo) {
        return 0.0;
    }
    const double span = hi - lo;
    if (std::isfinite(span)) {
        return (units - lo) / span;
    }
    return (units / 2.0 - lo / 2.0) / (hi / 2.0 - lo / 2.0);
}

// The units at a position between the units of two bounds: lo + position * (hi - lo), or, for
// bounds further apart than the largest double, the same without overflow.
inline double linearUnits(double position, double lo, double hi)
{
    const double span = hi - lo;
    if (std::isfinite(span)) {
        return lo + position * span;
    }
    return lo * (1.0 - position) + hi * position;
}

} // namespace Sarn
