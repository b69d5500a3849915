/*
 * Joins one kind of block preset to the link signals its subclass passes in as member pointers. An
 * answer uses up the pending request, is merged by the base and then goes out to the paths built
 * from the targets.
 */
#include "Model/mixer/presets/PresetChannelBlock.h"

#include "MixerLink/IMixerLink.h"
#include "Model/mixer/IStripHost.h"

namespace Nestra {

PresetChannelBlock::PresetChannelBlock(IStripHost* host, const QString& kind, const QString& templateKind,
                                       PresetDataSignal presetData, ParamSignal paramChanged, QObject* parent)
    : Preset(host, kind, templateKind, parent)
{
    if (IMixerLink* link = host ? host->mixerLink() : nullptr) {
        connect(link, presetData, this, &PresetChannelBlock::onPresetData);
        connect(link, paramChanged, this, &PresetChannelBlock::onParamChanged);
    }
}

void PresetChannelBlock::onPresetData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    // Taking the request clears it, so a second answer under the same name, or one nobody here
    // asked for, sends nothing.
    if (!takeRequest(presetName)) {
        return;
    }
    Preset::onPresetData(presetName, presetJsonData, factory);
    // An effects return's block presets address the return ("f.<n>"), not the input that
    // shares its list position.
    sendValues(m_targets.paths(selectedChannelIndex(), m_targets.selectedLineIn,
                               PresetTargets::LineIn::InputNumber, getFxPresetIndex()));
}

} // namespace Nestra
