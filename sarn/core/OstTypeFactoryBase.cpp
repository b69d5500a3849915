#include "sarn/core/OstTypeFactoryBase.h"

#include "sarn/core/OstTypeTraits.h"

namespace Sarn {

const char* getDataTypeName(OstDataType code)
{
    return dispatchDataType(
        code, [](auto tag) -> const char* { return OstTypeTraits<typename decltype(tag)::type>::name; },
        []() -> const char* { return "UNKNOWN"; });
}

} // namespace Sarn
