#include "Model/mixer/presets/PresetEqCh.h"

#include "MixerLink/IMixerLink.h"

namespace Nestra {

PresetEqCh::PresetEqCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("eqch"), QStringLiteral("eqch"), &IMixerLink::eqChPresetData,
                         &IMixerLink::eqParamChanged, parent)
{}

} // namespace Nestra
