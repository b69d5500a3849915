#include "Model/mixer/presets/PresetEqCh.h"

#include "Model/mixer/MixerConnect.h"

namespace Nestra {

PresetEqCh::PresetEqCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("eqch"), QStringLiteral("eqch"), &MixerConnect::eqChPresetData,
                         &MixerConnect::eqParamChanged, parent)
{}

} // namespace Nestra
