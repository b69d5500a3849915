#pragma once

#include "sarn/core/InternalAddress.h"

namespace Sarn {

// The caller under which code inside the application calls into the device model: the object
// layer's lookups, a state variable's own reads and writes of its value, the setting of a new
// state variable to its default, the facade, object expansion, the console and the design reader.
// An InternalAddress of user 1, which every permission check grants. Made on first use and never
// changed, so any thread may read it.
const InternalAddress& defaultInternalAddress();

} // namespace Sarn
