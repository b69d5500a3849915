/*
 * Starts the script manager before the factories and shuts it down after them, so each factory's
 * startup and shutdown falls between the script manager's own two calls.
 */
#include "sarn/runtime/Sarn.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/runtime/VDFactory.h"

namespace Sarn {

void startup()
{
    ScriptManager::getScriptManager()->startup();
    ControlLawFactory::startup();
    OstObjectFactory::startup();
    VDFactory::startup();
}

void shutdown()
{
    ControlLawFactory::shutdown();
    OstObjectFactory::shutdown();
    VDFactory::shutdown();
    ScriptManager::getScriptManager()->shutdown();
}

} // namespace Sarn
