#pragma once

namespace Nestra {

// How many loudspeakers are ticked for the next firmware update: one count shared by every
// firmware page and the loudspeaker system, which unticks a loudspeaker that goes away during
// an update. GUI thread only.
class FirmwareCheckCount
{
public:
    static int value() { return s_count; }
    static void set(int count) { s_count = count; }

private:
    static inline int s_count = 0;
};

} // namespace Nestra
