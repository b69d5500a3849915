#include "sarn/core/ConfigDAInstance.h"

namespace Sarn {

OstStream& operator<<(OstStream& stream, const ConfigDAInstance& instance)
{
    return stream << static_cast<const PropertyMap&>(instance);
}

OstStream& operator>>(OstStream& stream, ConfigDAInstance& instance)
{
    return stream >> static_cast<PropertyMap&>(instance);
}

} // namespace Sarn
