#include "Model/mixer/EnginesPause.h"

#include "Model/mixer/EffectsEngines.h"
#include "Model/mixer/MixerModel.h"

namespace Nestra {

void EnginesPause::set(MixerModel& mixer, Hook hook)
{
    EffectsEngines& engines = mixer.effectsEngines();
    if (!hook) {
        engines.m_pause = nullptr;
        return;
    }
    engines.m_pause = [hook = std::move(hook)](int step, int slot) { hook(static_cast<Step>(step), slot); };
}

} // namespace Nestra
