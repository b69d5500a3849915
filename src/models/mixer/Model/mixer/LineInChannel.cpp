/*
 * Sets the line input up as a stereo pair with its own meters, and converts its state to and from
 * a JSON record. The two conversions must agree on the keys; writeLevels() and applyLevels()
 * handle the level part.
 */
#include "Model/mixer/LineInChannel.h"

#include "MixerLink/MixerLine.h"
#include "Model/mixer/files/SystemDataVersion.h"
#include "Model/mixer/presets/Preset.h"

#include <QJsonDocument>

namespace Nestra {

// The host is dereferenced at once for the base class, so it must not be null.
LineInChannel::LineInChannel(IStripHost* host, QObject* parent)
    : TwoSidedChannel(*host, "l")
{
    bindMeters(modelMeterStore(), MeterId::LineIn, 0);
    if (parent) {
        setParent(parent);
    }
    setChannelView(ChannelInfo::NormalView);
    // The index tells the sides apart: 0 for the left, 1 for the right.
    appendCommand(MixerLine::setValue("l.0.stereoIndex", "0"));
    appendCommand(MixerLine::setValue("l.1.stereoIndex", "1"));
}

QJsonObject LineInChannel::toJsonObject() const
{
    QJsonObject json;
    writeLevels(json);
    json.insert(QStringLiteral("presetName"), preset()->presetName());
    json.insert(QStringLiteral("isFactoryPreset"), preset()->currentIsFactory());
    // Saved whole beside its name, so loading uses the values in the record, not just the name.
    json.insert(QStringLiteral("preset"), preset()->presetJsonData());
    json.insert(QStringLiteral("appVersion"), QLatin1String(SystemDataAppVersion));
    return json;
}

void LineInChannel::fromJsonObject(const QJsonObject& json)
{
    if (json.isEmpty()) {
        return;
    }
    applyLevels(json, 0.0);
    const QString presetName = json.value(QStringLiteral("presetName")).toString();
    // The levels are already applied at this point, so a record without a preset name still
    // restores them and leaves the channel's preset as it is.
    if (presetName.isEmpty()) {
        return;
    }
    // The whole-channel preset applies the equaliser, dynamics and gate values to both
    // sides; the equaliser and dynamics preset objects would send them to an input strip.
    preset()->loadPresetFromJsonData(
        presetName,
        QString::fromUtf8(
            QJsonDocument(json.value(QStringLiteral("preset")).toObject()).toJson(QJsonDocument::Indented)),
        json.value(QStringLiteral("isFactoryPreset")).toBool());
}

} // namespace Nestra
