/*
 * Asks the mixer for a whole-channel preset and applies the answer to the one strip it belongs to.
 * loadPreset places the request through the base and then shows the name on that strip; the link's
 * answer enters at onPresetData, which uses up the request, merges the values and sends them. Both
 * look the strip up afresh through owningStrip, so the channel, line input and effects indices
 * must still be right when the answer arrives.
 */
#include "Model/mixer/presets/PresetCh.h"

#include "MixerLink/IMixerLink.h"
#include "Model/mixer/IStripHost.h"

namespace Nestra {

PresetCh::PresetCh(IStripHost* host, QObject* parent)
    : Preset(host, QStringLiteral("ch"), parent)
{
    setSelectedLineIn(-1);
    if (IMixerLink* link = host ? host->mixerLink() : nullptr) {
        connect(link, &IMixerLink::chPresetData, this, &PresetCh::onPresetData);
        connect(link, &IMixerLink::dynParamChanged, this, &PresetCh::onParamChanged);
        connect(link, &IMixerLink::eqParamChanged, this, &PresetCh::onParamChanged);
        connect(link, &IMixerLink::loadOfflineUserPresetList, this, &PresetCh::onLoadOfflineUserPresets);
    }
}

MixerChModel* PresetCh::owningStrip() const
{
    IStripHost* model = host();
    if (!model) {
        return nullptr;
    }
    // The first match wins: an input found at the channel index hides a line input or effects
    // index that is also set, while a null input falls through to them.
    if (selectedChannelIndex() < model->numInputs()) {
        if (MixerChModel* input = model->getChModel(selectedChannelIndex())) {
            return input;
        }
    }
    if (selectedLineIn() > 0) {
        return model->getLineInChannel();
    }
    const int fxIndex = getFxPresetIndex();
    if (fxIndex >= 0 && fxIndex <= 3) {
        return model->getFxChannelByIndex(fxIndex);
    }
    return nullptr;
}

void PresetCh::loadPreset(const QString& presetName, bool fromCache)
{
    if (presetName.isEmpty()) {
        return;
    }
    Preset::loadPreset(presetName, fromCache);
    if (MixerChModel* strip = owningStrip()) {
        showOn(*strip, presetName, fromCache);
    }
}

void PresetCh::onPresetData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    if (!takeRequest(presetName)) {
        return;
    }
    // The strip's own bypasses: for the line input that is the line input, not the strip
    // that shares its channel number.
    if (MixerChModel* strip = owningStrip()) {
        switchBypassesOff(*strip);
    }
    Preset::onPresetData(presetName, presetJsonData, factory);
    sendValues(m_targets.paths(selectedChannelIndex(), selectedLineIn(), PresetTargets::LineIn::BothSides,
                               getFxPresetIndex()));
}

} // namespace Nestra
