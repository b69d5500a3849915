#pragma once

#include <functional>

namespace Nestra {

class MixerModel;

// Where the window's thread may be held up on its way through the effects engines (a slow
// machine, for the tests): as a reported engine arrives, and in adopt once it has decided what
// the engine does, before it shows or sends anything.
class EnginesPause
{
public:
    enum Step
    {
        Reported,
        Adopting,
    };
    using Hook = std::function<void(Step step, int slot)>;

    // Holds up the effects engines of mixer with hook; an empty hook holds up nothing.
    static void set(MixerModel& mixer, Hook hook);
};

} // namespace Nestra
