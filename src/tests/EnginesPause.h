#pragma once

#include "Model/mixer/EffectsEngines.h"
#include "Model/mixer/MixerModel.h"

#include <functional>
#include <utility>

// Where the window's thread may be held up on its way through the effects engines of a mixer model
// (a slow machine, for the tests): as a reported engine arrives, and in adopt once it has decided
// what the engine does, before it shows or sends anything. Holds up nothing once it is gone.
class EnginesPause : public Nestra::EffectsEngines::Pause
{
public:
    enum Step
    {
        Reported,
        Adopting,
    };
    using Hook = std::function<void(Step step, int slot)>;

    explicit EnginesPause(Nestra::MixerModel& mixer)
        : m_engines(mixer.effectsEngines())
    {
        m_engines.setPause(this);
    }
    ~EnginesPause() override { m_engines.setPause(nullptr); }
    EnginesPause(const EnginesPause&) = delete;
    EnginesPause& operator=(const EnginesPause&) = delete;

    // Holds up the engines with hook from now on; an empty hook holds up nothing.
    void set(Hook hook) { m_hook = std::move(hook); }

    void reported(int slot) override { call(Reported, slot); }
    void adopting(int slot) override { call(Adopting, slot); }

private:
    void call(Step step, int slot)
    {
        // A copy: the hook may set another one.
        if (const Hook hook = m_hook) {
            hook(step, slot);
        }
    }

    Nestra::EffectsEngines& m_engines;
    Hook m_hook;
};
