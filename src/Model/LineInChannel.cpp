/*
 * Drives two mixer channels from one set of strip values. Most setters drop an unchanged value
 * unless it is restored from the cache, queue the command for both sides unless the mixer reported
 * it, and let the base class take over the value. The base is called with fromDevice true because
 * the sending has been done here. Saving and restoring go through JSON, levels first and then the
 * channel preset.
 */
#include "Model/LineInChannel.h"

#include "Model/MixerLine.h"
#include "Model/MixerModel.h"
#include "Model/Preset.h"
#include "Model/StereoBalance.h"
#include "Model/mixer/SystemDataFiles.h"

#include <QJsonDocument>
#include <QtDebug>

namespace Nestra {

namespace {

QByteArray switchText(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

} // namespace

LineInChannel::LineInChannel(MixerModel* model, QObject* parent)
    : MixerChModel(*model)
{
    bindMeters(model->meterStore(), MeterId::LineIn, 0);
    if (parent) {
        setParent(parent);
    }
    setChannelView(ChannelInfo::NormalView);
    appendCommand("SETD^l.0.stereoIndex^0");
    appendCommand("SETD^l.1.stereoIndex^1");
}

// The verb "SETD" with the word "mute" and the value "1" queues "SETD^l.0.mute^1" and then
// "SETD^l.1.mute^1".
void LineInChannel::sendBothSides(const QByteArray& verb, const QByteArray& word, const QByteArray& value)
{
    for (const char* side : {"l.0.", "l.1."}) {
        appendCommand(verb + '^' + side + word + '^' + value);
    }
}

void LineInChannel::setGain(double val, bool fromDevice, bool fromCache)
{
    // Both sides echo a change; an echo equal to the stored gain ends here, so it is neither
    // stored nor announced again.
    if (!fromCache && sameValue(gain(), val)) {
        return;
    }
    storeGain(val, fromDevice);
    if (!fromDevice) {
        sendBothSides("SETD", "mix", MixerLine::numberText(val));
    }
}

void LineInChannel::setMute(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == mute()) {
        return;
    }
    // A report from the mixer is not sent back, which would otherwise set off a loop of echoes.
    if (!fromDevice) {
        sendBothSides("SETD", "mute", switchText(val));
    }
    MixerChModel::setMute(val, true, true);
}

void LineInChannel::setSolo(bool val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == solo()) {
        return;
    }
    if (!fromDevice) {
        sendBothSides("SETD", "solo", switchText(val));
    }
    MixerChModel::setSolo(val, true, true);
}

void LineInChannel::setPan(double val, bool fromDevice, bool fromCache)
{
    // The mixer reports each side's own pan, which is not the strip's balance.
    if (fromDevice || (!fromCache && val == pan())) {
        return;
    }
    // The one balance value becomes separate pan commands for the two sides, while the strip
    // itself keeps only the balance.
    for (const QByteArray& command : StereoBalance::panCommands("l", val)) {
        appendCommand(command);
    }
    MixerChModel::setPan(val, true, true);
}

void LineInChannel::setUserName(const QString& val, bool fromDevice, bool fromCache)
{
    if (!fromCache && val == userName()) {
        return;
    }
    if (!fromDevice) {
        QString error;
        const QByteArray left = MixerLine::setText("l.0.name", val, &error);
        // A refused name leaves before anything is queued or stored, so both sides and the strip
        // keep the old one.
        if (left.isEmpty()) {
            qWarning().noquote() << error;
            return;
        }
        appendCommand(left);
        // The same text has just passed for the left side, so the result is not tested again.
        appendCommand(MixerLine::setText("l.1.name", val, &error));
    }
    // The base stores, announces and, unless fromCache, records the name.
    MixerChModel::setUserName(val, true, fromCache);
}

void LineInChannel::setAuxSendGain(double val, bool fromDevice, bool fromCache)
{
    const int aux = selectedAuxIndex();
    // With no aux selected even a cached level is dropped, as there is no index to store or send
    // it under.
    if (aux < 0 || (!fromCache && sameValue(auxSendGain(aux), val))) {
        return;
    }
    if (!fromDevice) {
        qWarning().noquote() << "Setting auxSends" << channelIndex() << ":" << aux << ":" << val;
        sendBothSides("SETD", "aux." + QByteArray::number(aux) + ".value", MixerLine::numberText(val));
    }
    MixerChModel::setAuxSendGain(val, true, true);
}

void LineInChannel::setAuxSendMute(bool val, bool fromDevice, bool fromCache)
{
    const int aux = selectedAuxIndex();
    // The comparison counts only for a selected aux; with index -1 the call always goes on to the
    // base.
    if (aux >= 0 && !fromCache && val == auxSendMute()) {
        return;
    }
    MixerChModel::setAuxSendMute(val, true, true);
    // The index test keeps a path such as "aux.-1.mute" from being sent.
    if (!fromDevice && aux >= 0) {
        sendBothSides("SETD", "aux." + QByteArray::number(aux) + ".mute", switchText(val));
    }
}

void LineInChannel::setAuxSendPrePost(bool val, bool fromDevice, bool fromCache)
{
    const int aux = selectedAuxIndex();
    if (aux >= 0 && !fromCache && val == auxSendPrePost()) {
        return;
    }
    MixerChModel::setAuxSendPrePost(val, true, true);
    // As with the mute, the switch is stored first and sent afterwards; the mixer's word for it is
    // "post".
    if (!fromDevice && aux >= 0) {
        sendBothSides("SETD", "aux." + QByteArray::number(aux) + ".post", switchText(val));
    }
}

QJsonObject LineInChannel::toJsonObject() const
{
    QJsonObject json;
    writeLevels(json);
    json.insert(QStringLiteral("presetName"), preset()->presetName());
    // The factory flag is worked out from the current preset name at the time of saving.
    json.insert(QStringLiteral("isFactoryPreset"), preset()->isFactoryPreset(preset()->presetName()));
    json.insert(QStringLiteral("preset"), preset()->presetJsonData());
    json.insert(QStringLiteral("appVersion"), QLatin1String(SystemDataFiles::AppVersion));
    return json;
}

void LineInChannel::fromJsonObject(const QJsonObject& json)
{
    if (json.isEmpty()) {
        return;
    }
    // The levels are applied before the preset name is looked at, so a record without a name still
    // restores them.
    applyLevels(json, 0.0);
    const QString presetName = json.value(QStringLiteral("presetName")).toString();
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
