/*
 * Supplies the gate kind's names and link signals to PresetChannelBlock, which carries all the
 * behaviour of this preset.
 */
#include "Model/mixer/presets/PresetGateCh.h"

#include "MixerLink/IMixerLink.h"

namespace Nestra {

PresetGateCh::PresetGateCh(IStripHost* host, QObject* parent)
    : PresetChannelBlock(host, QStringLiteral("gate"), QStringLiteral("gatech"),
                         &IMixerLink::gateChPresetData, &IMixerLink::gateParamChanged, parent)
{}

} // namespace Nestra
