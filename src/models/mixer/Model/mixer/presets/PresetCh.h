#pragma once

#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetTargets.h"

namespace Nestra {

class MixerChModel;

// The whole-channel preset (kind "ch": equaliser, compressor and gate) that every channel
// strip publishes as its preset. Loading one shows it on the owning strip (showOn); applying
// one switches that strip's equaliser and compressor bypass off first (switchBypassesOff) and
// sends every value to the strip: "i.<channel>" for an input, "l.0" then "l.1" for the line
// input, "f.<n>" for an effects return. The strips make their own, which does those two steps
// (MixerChModel).
class PresetCh : public Preset
{
    Q_OBJECT

public:
    PresetCh(IStripHost* host, QObject* parent);

    Q_INVOKABLE void loadPreset(const QString& presetName, bool fromCache = false) override;

public slots:
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;
    void onLoadOfflineUserPresets() { loadLocalPresetNames(); }

protected:
    // The preset is current: the strip shows its name, its factory status and its place in the
    // list.
    virtual void showOn(MixerChModel& strip, const QString& presetName, bool fromCache) = 0;
    // A preset asked for came: the strip's own bypasses go off before its values go.
    virtual void switchBypassesOff(MixerChModel& strip) = 0;

private:
    // The strip this preset works for: the input at its channel index, else the line
    // input, else its effects return; null when none.
    MixerChModel* owningStrip() const;

    PresetTargets m_targets;
};

} // namespace Nestra
