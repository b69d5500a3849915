#include "Model/LineInChannel.h"

#include "Model/Preset.h"
#include "Model/mixer/SystemDataFiles.h"

#include <QJsonDocument>

namespace Nestra {

LineInChannel::LineInChannel(MixerModel* model, QObject* parent)
    : MixerChModel(*model)
{
    if (parent) {
        setParent(parent);
    }
}

QJsonObject LineInChannel::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("pan"), pan());
    json.insert(QStringLiteral("gain"), gain());
    json.insert(QStringLiteral("mute"), mute());
    json.insert(QStringLiteral("solo"), solo());
    json.insert(QStringLiteral("userName"), userName());
    json.insert(QStringLiteral("presetName"), preset()->presetName());
    json.insert(QStringLiteral("isFactoryPreset"), preset()->isFactoryPreset(preset()->presetName()));
    json.insert(QStringLiteral("preset"), preset()->presetJsonData());
    json.insert(QStringLiteral("appVersion"), QLatin1String(SystemDataFiles::AppVersion));
    return json;
}

void LineInChannel::fromJsonObject(const QJsonObject& json)
{
    setPan(json.value(QStringLiteral("pan")).toDouble(0.0), false, true);
    setGain(json.value(QStringLiteral("gain")).toDouble(0.0), false, true);
    setMute(json.value(QStringLiteral("mute")).toBool(), false, true);
    setSolo(json.value(QStringLiteral("solo")).toBool(), false, true);
    setUserName(json.value(QStringLiteral("userName")).toString(), false, true);
    const QString presetName = json.value(QStringLiteral("presetName")).toString();
    if (!presetName.isEmpty()) {
        preset()->loadPresetFromJsonData(
            presetName,
            QString::fromUtf8(QJsonDocument(json.value(QStringLiteral("preset")).toObject())
                                  .toJson(QJsonDocument::Indented)),
            json.value(QStringLiteral("isFactoryPreset")).toBool());
    }
}

} // namespace Nestra
