#include "sarn/runtime/Sarn.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstTypeTraits.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/typed/OstTypeFactory.h"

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

const OstTypeFactoryBase& getTypeFactory(OstDataType code)
{
    return dispatchDataType(
        code,
        [](auto tag) -> const OstTypeFactoryBase& {
            static const OstTypeFactory<typename decltype(tag)::type> factory;
            return factory;
        },
        []() -> const OstTypeFactoryBase& { throw UnknownTypeException(); });
}

const char* getDataTypeName(OstDataType code)
{
    try {
        return getTypeFactory(code).getTypeName();
    } catch (const UnknownTypeException&) {
        return "UNKNOWN";
    }
}

} // namespace Sarn
