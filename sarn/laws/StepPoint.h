#pragma once

namespace Sarn {

// One row of a law's step table. A row applies to the band from the previous row's threshold
// (inclusive) up to its own threshold (exclusive), where values move in steps of step (law
// values). A midpoint row is no band: stepping skips it, and display snapping takes its threshold
// as the changeover between the thresholds of its neighbours.
struct StepPoint
{
    double threshold = 0.0;
    double step = 0.0;
    bool midpoint = false;
};

} // namespace Sarn
