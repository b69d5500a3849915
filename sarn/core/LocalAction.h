#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

// What one VD does when a venue recall happens: recall a local scene, preset, snapshot or venue
// (named by a number or a text, as the venue table's recall data type says), send only values or
// only subscriptions, or nothing.
struct LocalAction
{
    enum LOCAL_ACTION_TYPE : unsigned
    {
        SVS_ONLY = 0,
        SUBSCRIPTIONS_ONLY = 1,
        SCENE = 2,
        SNAPSHOT = 3,
        PRESET = 4,
        VENUE = 5,
        DO_NOTHING = 6,
    };

    unsigned short localRecallId = 0;
    OstString recallText;
    unsigned char vdId = 0;
    LOCAL_ACTION_TYPE action = SVS_ONLY;

    // The print-out's text of an action value; "Unknown !!" above 6.
    static const char* actionText(unsigned action);

    bool operator==(const LocalAction& other) const
    {
        return localRecallId == other.localRecallId && recallText == other.recallText && vdId == other.vdId &&
               action == other.action;
    }
    bool operator!=(const LocalAction& other) const { return !(*this == other); }
};

} // namespace Sarn
