#include "Model/mixer/presets/PresetDynCh.h"

#include "MixerLink/IMixerLink.h"

namespace Nestra {

PresetDynCh::PresetDynCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("dynch"), QStringLiteral("dynch"),
                         &IMixerLink::dynChPresetData, &IMixerLink::dynParamChanged, parent)
{}

} // namespace Nestra
