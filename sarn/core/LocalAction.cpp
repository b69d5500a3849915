#include "sarn/core/LocalAction.h"

namespace Sarn {

const char* LocalAction::actionText(unsigned action)
{
    static const char* const texts[] = {"SVs Only", "Subscriptions Only", "Scene", "Snapshot", "Preset",
                                        "Venue",    "Do Nothing"};
    return action <= DO_NOTHING ? texts[action] : "Unknown !!";
}

} // namespace Sarn
