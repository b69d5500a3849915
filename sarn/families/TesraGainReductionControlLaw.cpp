/*
 * Passes the dBFS formatter to the gain law and overrides no conversion.
 */
#include "sarn/families/TesraGainReductionControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

TesraGainReductionControlLaw::TesraGainReductionControlLaw()
    : TesraGainControlLaw(unitsDBFS())
{}

} // namespace Sarn
