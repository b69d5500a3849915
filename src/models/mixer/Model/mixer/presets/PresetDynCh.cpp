/*
 * Ties the compressor preset to its link signals; the base class does the merging and sending.
 */
#include "Model/mixer/presets/PresetDynCh.h"

#include "MixerLink/IMixerLink.h"

namespace Nestra {

PresetDynCh::PresetDynCh(IStripHost* host, QObject* parent)
    : PresetChannelBlock(host, QStringLiteral("dynch"), QStringLiteral("dynch"), &IMixerLink::dynChPresetData,
                         &IMixerLink::dynParamChanged, parent)
{}

} // namespace Nestra
