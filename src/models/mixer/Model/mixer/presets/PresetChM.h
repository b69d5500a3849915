#pragma once

#include "Model/mixer/presets/Preset.h"

namespace Nestra {

// The main mix preset (kind "chm": compressor, feedback suppression, equaliser, tempo,
// gate and the graphic equaliser's bands): a preset it asked for is sent as
// "SETD^m<key>^<value>". The mixer routes no reply of this kind, so presets reach it through
// the file and JSON loaders.
class PresetChM : public Preset
{
    Q_OBJECT

public:
    explicit PresetChM(IStripHost* host, QObject* parent = nullptr);

public slots:
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;
};

} // namespace Nestra
