/*
 * Maps raw delay ticks to feet with no offset, so 1000 ticks give 1000 x 0.01127 = 11.27 feet.
 */
#include "sarn/laws/VomoFeetControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

VomoFeetControlLaw::VomoFeetControlLaw()
    : ControlLaw<float>(unitsFeet(), 0.0f, 10000.0f)
{
    setLinearMappingMC(FEET_PER_TICK, 0.0);
}

} // namespace Sarn
