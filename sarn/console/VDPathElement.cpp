#include "sarn/console/VDPathElement.h"

#include "sarn/console/ConsolePath.h"

namespace Sarn {

void VDPathElement::addToPath(ConsolePath& path) const
{
    path.addVD(getDeviceId(), getAddress(), getName());
}

} // namespace Sarn
