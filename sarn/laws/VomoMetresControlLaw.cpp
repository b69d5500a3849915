/*
 * Builds the law by giving the base class a pure slope with no offset.
 */
#include "sarn/laws/VomoMetresControlLaw.h"

#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

VomoMetresControlLaw::VomoMetresControlLaw()
    : ControlLaw<float>(unitsMetres(), 0.0f, 10000.0f)
{
    setLinearMappingMC(METRES_PER_TICK, 0.0);
}

} // namespace Sarn
