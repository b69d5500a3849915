#pragma once

#include "sarn/core/OstValue.h"

#include <map>

namespace Sarn {

// Named values: the properties of attributes, class-structure members and objects, ordered by
// name (byte-wise).
using PropertyMap = std::map<OstString, OstValue>;

// Stream form: ULong count, then per entry in name order a String name and the OstValue record.
OstStream& operator<<(OstStream& stream, const PropertyMap& properties);
// Replaces the map by the entries read (a later entry of the same name replaces an earlier one);
// on failure the map is unchanged.
OstStream& operator>>(OstStream& stream, PropertyMap& properties);

} // namespace Sarn
