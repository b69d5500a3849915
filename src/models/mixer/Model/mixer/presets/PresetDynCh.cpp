#include "Model/mixer/presets/PresetDynCh.h"

#include "Model/mixer/MixerConnect.h"

namespace Nestra {

PresetDynCh::PresetDynCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("dynch"), QStringLiteral("dynch"),
                         &MixerConnect::dynChPresetData, &MixerConnect::dynParamChanged, parent)
{}

} // namespace Nestra
