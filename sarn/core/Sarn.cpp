#include "sarn/core/Sarn.h"

#include "sarn/laws/ControlLawFactory.h"

namespace Sarn {

void startup()
{
    // The script manager, processing-object and VD factories join here, in the order of the
    // header, as they are built.
    ControlLawFactory::startup();
}

void shutdown()
{
    ControlLawFactory::shutdown();
}

} // namespace Sarn
