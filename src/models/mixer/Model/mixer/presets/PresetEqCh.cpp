/*
 * Ties the equaliser preset to its link signals; the base class does the merging and sending.
 */
#include "Model/mixer/presets/PresetEqCh.h"

#include "MixerLink/IMixerLink.h"

namespace Nestra {

PresetEqCh::PresetEqCh(IStripHost* host, QObject* parent)
    : PresetChannelBlock(host, QStringLiteral("eqch"), QStringLiteral("eqch"), &IMixerLink::eqChPresetData,
                         &IMixerLink::eqParamChanged, parent)
{}

} // namespace Nestra
