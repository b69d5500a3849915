#pragma once

#include "sarn/core/PropertyMap.h"

namespace Sarn {

// The properties of one device-abstraction instance in a configuration.
// Stream form: the property map (ULong count, then String name and OstValue in name order);
// reading replaces the whole map.
class ConfigDAInstance : public PropertyMap
{
public:
    using PropertyMap::PropertyMap;
};

OstStream& operator<<(OstStream& stream, const ConfigDAInstance& instance);
OstStream& operator>>(OstStream& stream, ConfigDAInstance& instance);

} // namespace Sarn
