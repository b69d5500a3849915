#pragma once

#include "sarn/core/ObjectCallbackContainer.h"

namespace Sarn {

// The order of an object's callbacks: by type (signed), then by SV id. Callbacks filed alike are
// equivalent and keep the order in which they were added.
struct CallbackCompare
{
    bool operator()(const ObjectCallbackContainer& a, const ObjectCallbackContainer& b) const
    {
        return a.type != b.type ? a.type < b.type : a.svId < b.svId;
    }
};

} // namespace Sarn
