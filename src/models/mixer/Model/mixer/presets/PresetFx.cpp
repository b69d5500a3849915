#include "Model/mixer/presets/PresetFx.h"

#include "MixerLink/IMixerLink.h"
#include "Model/mixer/MixerModel.h"

#include <cmath>
#include <iterator>

namespace Nestra {

namespace {

struct EffectType
{
    const char* kind;
    const char* defaultPreset;
};

constexpr EffectType EffectTypes[] = {
    {"fxrev", "Default Reverb"},
    {"fxdel", "PA Default"},
    {"fxcho", "Default Chorus"},
    {"fxroom", "Default Room"},
};

} // namespace

PresetFx::PresetFx(MixerModel* model, QObject* parent)
    : Preset(model, QStringLiteral("fxrev"), parent)
{
    if (!model) {
        return;
    }
    connect(model, &MixerModel::fxParamChanged, this, &PresetFx::onParamChanged);
    if (IMixerLink* link = model->mixerLink()) {
        connect(link, &IMixerLink::fxPresetData, this, &PresetFx::onPresetData);
        connect(link, &IMixerLink::loadOfflineUserPresetList, this, &PresetFx::onLoadOfflineUserPresets);
    }
}

bool PresetFx::effectTypePreset(int type, QString* kind, QString* defaultPreset)
{
    if (type < 0 || type >= int(std::size(EffectTypes))) {
        return false;
    }
    *kind = QString::fromLatin1(EffectTypes[type].kind);
    *defaultPreset = QString::fromLatin1(EffectTypes[type].defaultPreset);
    return true;
}

bool PresetFx::selectEffectType(int type)
{
    QString kind;
    QString defaultPreset;
    if (!effectTypePreset(type, &kind, &defaultPreset)) {
        return false;
    }
    setPresetDirectory(kind);
    loadPreset(defaultPreset, false);
    return true;
}

void PresetFx::setFxIndex(int index)
{
    if (index != m_fxIndex) {
        m_fxIndex = index;
        emit fxIndexChanged(index);
    }
}

void PresetFx::onParamChanged(int engineIndex, const QString& param, const QString& val)
{
    if (engineIndex != m_fxIndex || presetJsonData().isEmpty()) {
        return;
    }
    const QString key = QLatin1Char('.') + param;
    bool isNumber = false;
    const double number = val.toDouble(&isNumber);
    if (templateHolds(key) && isNumber && std::isfinite(number)) {
        storeValue(key, number);
    }
}

void PresetFx::onPresetData(const QString& presetName, const QString& presetJsonData, bool factory)
{
    if (!takeRequest(presetName)) {
        return;
    }
    Preset::onPresetData(presetName, presetJsonData, factory);
    if (m_fxIndex >= 0) {
        sendValues({"f." + QByteArray::number(m_fxIndex)});
    }
}

} // namespace Nestra
