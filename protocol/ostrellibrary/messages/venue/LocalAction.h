#pragma once

#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/STRING.h"

#include <cstdint>

namespace ostrellibrary {

// What a virtual device recalls locally for a venue recall.
enum LocalActionType : std::int32_t
{
    SVsOnly = 0,
    SubscriptionsOnly = 1,
    Scene = 2,
    Snapshot = 3,
    Preset = 4,
    Venue = 5,
    DoNothing = 6
};

// One local action of a venue table: the local recall by number (used when the table's recall
// data type is UWord) or by name (any other recall data type), the VD that performs it, and what
// it recalls. Equal when all four fields are.
struct LocalAction
{
    unsigned short localRecallId = 0;
    STRING localRecallString;
    unsigned char vdId = 0;
    LocalActionType localAction = SVsOnly;

    // Writes the action as one block of trace text: the local recall (by number when dataType is
    // UWord, else by name), the VD id and the local action's name.
    void print(DataType dataType) const;

    // The printed name of a local action code, with its line end ("Unknown !!\n" for other codes).
    static const char* actionText(std::int32_t code);

    friend bool operator==(const LocalAction& a, const LocalAction& b)
    {
        return a.localRecallId == b.localRecallId && a.localRecallString == b.localRecallString &&
               a.vdId == b.vdId && a.localAction == b.localAction;
    }
    friend bool operator!=(const LocalAction& a, const LocalAction& b) { return !(a == b); }
};

} // namespace ostrellibrary
