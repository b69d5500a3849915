#pragma once

namespace Sarn {

// Positions on a base-10 logarithmic scale between the units of two bounds.
//
// A bound of 0 or below has no logarithm; such a bound counts as floor instead (the smallest
// positive units value the law shows), so the scale always has finite ends: a lower bound of 0 or
// below takes floor, and every value below floor then sits at position 0; position 0 gives the
// lower bound's own units back. A value of 0 or below above a positive lower bound counts as
// floor too. Bounds of one logarithm give position 0.
double logarithmicPosition(double units, double lo, double hi, double floor);
double logarithmicUnits(double position, double lo, double hi, double floor);

} // namespace Sarn
