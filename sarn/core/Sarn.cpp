#include "sarn/core/Sarn.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstTypeTraits.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/typed/OstTypeFactory.h"

namespace Sarn {

void startup()
{
    // The script manager, processing-object and VD factories join here, in the order of the
    // header, as they are built.
    ControlLawFactory::startup();
    OstObjectFactory::startup();
}

void shutdown()
{
    ControlLawFactory::shutdown();
    OstObjectFactory::shutdown();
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
