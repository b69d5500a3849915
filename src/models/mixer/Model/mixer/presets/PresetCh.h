#pragma once

#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetTargets.h"

namespace Nestra {

class MixerChModel;

// The whole-channel preset (kind "ch": equaliser, compressor and gate) that every channel
// strip publishes as its preset. Loading one writes the name, its factory status and its
// place in the list into the owning strip; applying one switches that strip's equaliser and
// compressor bypass off and sends every value to the strip: "i.<channel>" for an input,
// "l.0" then "l.1" for the line input, "f.<n>" for an effects return.
class PresetCh : public Preset
{
    Q_OBJECT

public:
    PresetCh(IStripHost* host, QObject* parent);

    Q_INVOKABLE void loadPreset(const QString& presetName, bool fromCache = false) override;

public slots:
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;
    void onLoadOfflineUserPresets() { loadLocalPresetNames(); }

private:
    // The strip this preset works for: the input at its channel index, else the line
    // input, else its effects return; null when none.
    MixerChModel* owningStrip() const;

    PresetTargets m_targets;
};

} // namespace Nestra
