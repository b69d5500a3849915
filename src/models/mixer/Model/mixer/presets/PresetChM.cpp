#include "Model/mixer/presets/PresetChM.h"

namespace Nestra {

PresetChM::PresetChM(IStripHost* host, QObject* parent)
    : Preset(host, QStringLiteral("chm"), parent)
{}

void PresetChM::onPresetData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    // Like every other preset, only the one asked for is applied, and once.
    if (!takeRequest(presetName)) {
        return;
    }
    Preset::onPresetData(presetName, presetJsonData, factory);
    sendValues({"m"});
}

} // namespace Nestra
