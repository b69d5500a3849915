#include "Model/GlobalFXModel.h"

#include "Model/Preset.h"

#include <QJsonDocument>

namespace Nestra {

namespace {

// Preset kind of each effect type.
const char* const FxPresetKinds[] = {"fxrev", "fxdel", "fxcho", "fxroom"};

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

} // namespace

GlobalFXModel::GlobalFXModel(MixerModel& model)
    : MixerChModel(model)
    , m_fxPreset(new Preset(this))
{
    m_fxPreset->setPresetKind(QString::fromLatin1(FxPresetKinds[m_fxType]));
}

QByteArray GlobalFXModel::pathPrefix() const
{
    return "f." + QByteArray::number(m_fxChannelIndex);
}

void GlobalFXModel::setFxChannelIndex(int index)
{
    if (index != m_fxChannelIndex) {
        m_fxChannelIndex = index;
        emit fxChannelIndexChanged(index);
    }
}

void GlobalFXModel::setFxType(FXChannel::FXChType type)
{
    if (type < FXChannel::FXReverb || type > FXChannel::FXRoom) {
        return;
    }
    m_fxType = type;
    m_fxPreset->setPresetKind(QString::fromLatin1(FxPresetKinds[type]));
    emit fxTypeChanged(type);
}

QJsonObject GlobalFXModel::toJsonObject() const
{
    QJsonObject json;
    json.insert(QStringLiteral("fxType"), int(m_fxType));
    writeLevels(json);
    json.insert(QStringLiteral("channelPresetName"), preset()->presetName());
    json.insert(QStringLiteral("isChannelFactoryPreset"), preset()->isFactoryPreset(preset()->presetName()));
    json.insert(QStringLiteral("presetChannel"), preset()->presetJsonData());
    json.insert(QStringLiteral("fxPresetName"), m_fxPreset->presetName());
    json.insert(QStringLiteral("isFxFactoryPreset"), m_fxPreset->isFactoryPreset(m_fxPreset->presetName()));
    json.insert(QStringLiteral("presetFx"), m_fxPreset->presetJsonData());
    return json;
}

void GlobalFXModel::fromJsonObject(const QJsonObject& json)
{
    // A saved type outside the four effects is no effect type at all; the return keeps its own.
    const int type = json.value(QStringLiteral("fxType")).toInt(m_fxType);
    if (type >= FXChannel::FXReverb && type <= FXChannel::FXRoom) {
        setFxType(static_cast<FXChannel::FXChType>(type));
    }
    applyLevels(json, 0.5);
    const QString channelPreset = json.value(QStringLiteral("channelPresetName")).toString();
    if (!channelPreset.isEmpty()) {
        preset()->loadPresetFromJsonData(channelPreset,
                                         jsonText(json.value(QStringLiteral("presetChannel")).toObject()),
                                         json.value(QStringLiteral("isChannelFactoryPreset")).toBool());
    }
    const QString fxPreset = json.value(QStringLiteral("fxPresetName")).toString();
    if (!fxPreset.isEmpty()) {
        m_fxPreset->loadPresetFromJsonData(fxPreset,
                                           jsonText(json.value(QStringLiteral("presetFx")).toObject()),
                                           json.value(QStringLiteral("isFxFactoryPreset")).toBool());
    }
}

} // namespace Nestra
