#include "Model/mixer/presets/PresetGateCh.h"

#include "MixerLink/IMixerLink.h"

namespace Nestra {

PresetGateCh::PresetGateCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("gate"), QStringLiteral("gatech"),
                         &IMixerLink::gateChPresetData, &IMixerLink::gateParamChanged, parent)
{}

} // namespace Nestra
