/*
 * Converts between units and position by interpolating between the log10 of the bounds, after
 * replacing bounds without a logarithm by the floor.
 */
#include "sarn/laws/LogarithmicPosition.h"

#include <cmath>

namespace Sarn {

double logarithmicPosition(double units, double lo, double hi, double floor)
{
    if (!(lo > 0.0)) {
        lo = floor;
        if (units < floor) {
            units = floor;
        }
    } else if (units <= 0.0) {
        units = floor;
    }
    if (!(hi > 0.0)) {
        hi = floor;
    }
    const double logLo = std::log10(lo);
    const double logHi = std::log10(hi);
    if (logHi == logLo) {
        return 0.0;
    }
    // From 20 to 20000, 200 gives (2.301 - 1.301) / (4.301 - 1.301), about 0.333.
    return (std::log10(units) - logLo) / (logHi - logLo);
}

double logarithmicUnits(double position, double lo, double hi, double floor)
{
    if (!(lo > 0.0)) {
        // Must come before lo is replaced, or a lower bound of 0 would come back as the floor.
        if (position == 0.0) {
            return lo;
        }
        lo = floor;
    }
    if (!(hi > 0.0)) {
        hi = floor;
    }
    const double logLo = std::log10(lo);
    return std::pow(10.0, position * (std::log10(hi) - logLo) + logLo);
}

} // namespace Sarn
