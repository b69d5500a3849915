#pragma once

#include "sarn/core/OstValueKey.h"

#include <map>

namespace Sarn {

class OstStream;

// The permissions of one user as an object's instance settings give them: the object bits and
// extra bits per state variable, named by id or by name. A new entry grants nothing.
//
// Stream form: ULong object bits; ULong m; m entries in key order, each the key's stream form and
// ULong bits.
struct ObjectSecurityUserInstance
{
    unsigned objectPermissions = 0;
    std::map<OstValueKey, unsigned> svPermissions;
};

inline bool operator==(const ObjectSecurityUserInstance& a, const ObjectSecurityUserInstance& b)
{
    return a.objectPermissions == b.objectPermissions && a.svPermissions == b.svPermissions;
}

OstStream& operator<<(OstStream& stream, const ObjectSecurityUserInstance& instance);
// Replaces the instance; on failure it is unchanged.
OstStream& operator>>(OstStream& stream, ObjectSecurityUserInstance& instance);

} // namespace Sarn
