#include "Model/mixer/presets/PresetGateCh.h"

#include "Model/mixer/MixerConnect.h"

namespace Nestra {

PresetGateCh::PresetGateCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("gate"), QStringLiteral("gatech"),
                         &MixerConnect::gateChPresetData, &MixerConnect::gateParamChanged, parent)
{}

} // namespace Nestra
