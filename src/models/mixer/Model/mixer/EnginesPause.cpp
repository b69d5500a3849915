/*
 * Splits one hook into a callback for each of the two steps, tagging each call with its step; an
 * empty hook clears both, and a later call replaces them.
 */
#include "Model/mixer/EnginesPause.h"

#include "Model/mixer/EffectsEngines.h"
#include "Model/mixer/MixerModel.h"

namespace Nestra {

void EnginesPause::set(MixerModel& mixer, Hook hook)
{
    EffectsEngines& engines = mixer.effectsEngines();
    if (!hook) {
        engines.m_pauseReported = nullptr;
        engines.m_pauseAdopting = nullptr;
        return;
    }
    engines.m_pauseReported = [hook](int slot) { hook(Reported, slot); };
    engines.m_pauseAdopting = [hook = std::move(hook)](int slot) { hook(Adopting, slot); };
}

} // namespace Nestra
