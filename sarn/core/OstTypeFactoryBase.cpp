#include "sarn/core/OstTypeFactoryBase.h"

#include "sarn/core/OstTypeTraits.h"
#include "sarn/typed/OstTypeFactory.h"

namespace Sarn {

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
