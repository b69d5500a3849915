#include "sarn/core/Sarn.h"

namespace Sarn {

void startup()
{
    // The registries join here as they are built.
}

void shutdown() {}

} // namespace Sarn
