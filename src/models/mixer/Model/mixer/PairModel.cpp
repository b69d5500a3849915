/*
 * Keeps two channel models in step as one strip. Pairing copies the first channel's values to the
 * second; afterwards the setters for mute, solo, phantom, input gain, pan and name forward to the
 * channels only what did not come from the mixer, then store and announce it. The pair's id has to
 * be set before pairChannels, which hands it to both channels. A saved pair is rebuilt through the
 * same setters with fromCache set, so values equal to the defaults are applied too.
 */
#include "Model/mixer/PairModel.h"

#include "Model/mixer/ISavedGroupings.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/presets/Preset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

// Qt's fuzzy equality of reals, which holds 0 equal to 0.
bool sameReal(double a, double b)
{
    // The tolerance is relative: 0.5 and 0.5 + 1e-13 count as equal (about 0.1 <= 0.5), while 0
    // equals only 0, because the smaller magnitude is then 0.
    return std::abs(a - b) * 1000000000000. <= std::min(std::abs(a), std::abs(b));
}

// A level that is no number, or one the setter already holds, changes nothing.
bool ignoredReal(double value, double stored, bool fromCache)
{
    // fromCache lets an unchanged value through, but never a NaN or an infinity.
    return !std::isfinite(value) || (!fromCache && sameReal(value, stored));
}

} // namespace

PairModel::PairModel(MixerModel* model, QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
{}

int PairModel::rowCount(const QModelIndex& parent) const
{
    // A list has no child rows, so a valid parent gets 0, as Qt's item models require.
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant PairModel::data(const QModelIndex& index, int) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_channels.size()) {
        return {};
    }
    return QVariant::fromValue(m_channels.at(index.row()));
}

QHash<int, QByteArray> PairModel::roleNames() const
{
    return {{PairedModelRole, "pairedModel"}, {MixerChannelRole, "mixerChannel"}};
}

// Null when neither channel has the index, and also after unPairChannels has emptied the list.
MixerChModel* PairModel::getChModel(int channelIndex) const
{
    for (MixerChModel* channel : m_channels) {
        if (channel->channelIndex() == channelIndex) {
            return channel;
        }
    }
    return nullptr;
}

void PairModel::pairChannels(MixerChModel* first, MixerChModel* second, bool fromCache)
{
    if (!first || !second) {
        return;
    }
    // Rows 0 and 1 are announced before m_channels is filled, so the list has to be empty here. On
    // a new pair, handlers of the signals emitted below still see rowCount() 0.
    beginInsertRows(QModelIndex(), 0, 1);
    first->setStereoIndex(0, false, false);
    second->setStereoIndex(1, false, false);
    first->setPairId(m_pairId, false);
    second->setPairId(m_pairId, false);
    first->setPan(0.0, false, fromCache);
    second->setPan(1.0, false, fromCache);

    // The pair's own setters would reach no channel yet, as m_channels is still empty; the values
    // are therefore stored directly and handed to the second channel.
    m_gain = first->gain();
    emit gainChanged(m_gain);
    second->setGain(m_gain, false, fromCache);
    m_mute = first->mute();
    emit muteChanged(m_mute);
    second->setMute(m_mute, false, fromCache);
    m_solo = first->solo();
    emit soloChanged(m_solo);
    second->setSolo(m_solo, false, fromCache);
    m_inputGain = first->inputGain();
    emit inputGainChanged(m_inputGain);
    setInputGainInDB(first->inputGaininDb(), false, fromCache);
    second->setInputGain(m_inputGain, false, fromCache);
    m_inputName = first->inputName();
    second->setInputName(m_inputName, false, fromCache);

    setPresetText(first->presetName(), false, false);
    second->setPresetName(first->presetName(), false);
    // The preset's data is copied as well as its name, so the second channel does not have to look
    // it up; this is skipped when either channel has no preset object.
    const Preset* preset = first->preset();
    if (preset && second->preset()) {
        // The text ends where a NUL would end it for the parser.
        QByteArray json = QJsonDocument(preset->presetJsonData()).toJson();
        const int nul = json.indexOf('\0');
        if (nul >= 0) {
            json.truncate(nul);
        }
        second->preset()->loadPresetFromJsonData(preset->presetName(), QString::fromUtf8(json),
                                                 preset->currentIsFactory());
    }
    m_phantom = first->phantom();
    second->setPhantom(m_phantom, false, fromCache);

    m_channels = {first, second};
    // m_channels keeps left before right while m_indices is sorted: channels 5 and 4 give rows 5,
    // 4 but indices 4, 5.
    m_indices = {first->channelIndex(), second->channelIndex()};
    std::sort(m_indices.begin(), m_indices.end());
    // Needs m_channels filled to reach the sides. It repeats the pans 0 and 1 given above and
    // brings the pair's own pan to the centre.
    setPan(0.5, false, fromCache);
    endInsertRows();
}

QList<MixerChModel*> PairModel::unPairChannels(bool fromDevice, bool fromCache)
{
    beginResetModel();
    // An index and id of -1 mark a channel as unpaired; the loop has to run before the list is
    // cleared.
    for (MixerChModel* channel : qAsConst(m_channels)) {
        channel->setStereoIndex(-1, fromDevice, fromCache);
        channel->setPairId(-1, false);
    }
    const QList<MixerChModel*> channels = m_channels;
    m_channels.clear();
    m_indices.clear();
    endResetModel();
    return channels;
}

void PairModel::loadPreset(const QString& presetName, bool)
{
    if (!hasBoth() || presetName.isEmpty()) {
        return;
    }
    // A channel without a preset object is passed over, and the pair still shows the new name.
    for (MixerChModel* channel : qAsConst(m_channels)) {
        if (Preset* preset = channel->preset()) {
            preset->loadPreset(presetName, false);
        }
    }
    setPresetText(presetName, false, false);
}

void PairModel::setGain(double gain, bool fromDevice, bool fromCache)
{
    if (ignoredReal(gain, m_gain, fromCache)) {
        return;
    }
    // Stored before the channels are called, so code they trigger that reads gain() gets the new
    // level.
    m_gain = gain;
    emit gainChanged(gain);
    // The copy keeps the loop on a fixed list even if a call made from it changes m_channels.
    const QList<MixerChModel*> channels = m_channels;
    for (MixerChModel* channel : channels) {
        channel->setGain(gain, fromDevice, fromCache);
    }
}

void PairModel::setMute(bool mute, bool fromDevice, bool fromCache)
{
    if (!fromCache && mute == m_mute) {
        return;
    }
    // The channels are told first, so a handler of muteChanged runs after both have been given the
    // value.
    if (!fromDevice) {
        for (MixerChModel* channel : qAsConst(m_channels)) {
            channel->setMute(mute, false, fromCache);
        }
    }
    m_mute = mute;
    emit muteChanged(mute);
}

void PairModel::setSolo(bool solo, bool fromDevice, bool fromCache)
{
    if (!fromCache && solo == m_solo) {
        return;
    }
    if (!fromDevice) {
        for (MixerChModel* channel : qAsConst(m_channels)) {
            channel->setSolo(solo, false, fromCache);
        }
    }
    m_solo = solo;
    emit soloChanged(solo);
}

void PairModel::setPhantom(bool phantom, bool fromDevice, bool fromCache)
{
    if (!fromCache && phantom == m_phantom) {
        return;
    }
    // Here fromCache only gets the value past the check above; unlike with mute and solo, the
    // channels are told false for it.
    if (!fromDevice) {
        for (MixerChModel* channel : qAsConst(m_channels)) {
            channel->setPhantom(phantom, false, false);
        }
    }
    m_phantom = phantom;
    emit phantomChanged(phantom);
}

void PairModel::setInputGain(double inputGain, bool fromDevice, bool fromCache)
{
    if (ignoredReal(inputGain, m_inputGain, fromCache)) {
        return;
    }
    if (!fromDevice) {
        for (MixerChModel* channel : qAsConst(m_channels)) {
            channel->setInputGain(inputGain, false, fromCache);
        }
        // The dB text has to be read after the channels took the new gain, or it would be that of
        // the old one. Without channels the text stays as it is.
        if (MixerChModel* left = first()) {
            setInputGainInDB(left->inputGaininDb(), false, fromCache);
        }
    }
    m_inputGain = inputGain;
    emit inputGainChanged(inputGain);
}

void PairModel::setPan(double pan, bool fromDevice, bool fromCache)
{
    if (ignoredReal(pan, m_pan, fromCache)) {
        return;
    }
    if (!fromDevice && hasBoth()) {
        MixerChModel* left = m_channels.at(0);
        MixerChModel* right = m_channels.at(1);
        // A pan of 0.75 gives left 0.5 and right 1, and 0.25 gives left 0 and right 0.5. Exactly
        // 0.5 runs both branches, which set the same 0 and 1.
        if (pan >= 0.5) {
            left->setPan((pan - 0.5) * 2, false, false);
            right->setPan(1.0, false, false);
        }
        if (pan <= 0.5) {
            left->setPan(0.0, false, false);
            right->setPan(pan * 2, false, false);
        }
    }
    m_pan = pan;
    emit panChanged(pan);
}

void PairModel::setInputName(const QString& name, bool fromDevice, bool fromCache)
{
    if (!fromCache && name == m_inputName) {
        return;
    }
    if (!fromDevice && hasBoth()) {
        // From the saved file the channels take the name as the mixer's: stored and
        // recorded, not sent.
        for (MixerChModel* channel : qAsConst(m_channels)) {
            channel->setInputName(name, fromCache, false);
        }
    }
    m_inputName = name;
    emit inputNameChanged(name);
}

// The text is not forwarded to the channels; it follows the left channel's own text or the saved
// record.
void PairModel::setInputGainInDB(const QString& text, bool, bool fromCache)
{
    if (!fromCache && text == m_inputGainInDB) {
        return;
    }
    m_inputGainInDB = text;
    emit inputGainInDBChanged(text);
}

void PairModel::setPresetText(const QString& text, bool, bool)
{
    m_presetText = text;
    emit presetTextChanged(text);
}

// Only the pair takes the id here; a change after pairing does not reach the channels.
void PairModel::setPairId(int pairId, bool, bool fromCache)
{
    if (!fromCache && pairId == m_pairId) {
        return;
    }
    m_pairId = pairId;
    emit pairIdChanged(pairId);
}

QJsonObject PairModel::toJsonObject() const
{
    // Always written as an array, which fromJsonObject insists on; it is empty once the pair has
    // been dissolved.
    QJsonArray indices;
    for (int index : m_indices) {
        indices.append(index);
    }
    QJsonObject json;
    json.insert(QStringLiteral("mute"), m_mute);
    json.insert(QStringLiteral("solo"), m_solo);
    json.insert(QStringLiteral("phantom"), m_phantom);
    json.insert(QStringLiteral("pan"), m_pan);
    json.insert(QStringLiteral("inputGain"), m_inputGain);
    json.insert(QStringLiteral("inputName"), m_inputName);
    json.insert(QStringLiteral("presetText"), m_presetText);
    json.insert(QStringLiteral("inputGainInDB"), m_inputGainInDB);
    json.insert(QStringLiteral("indices"), indices);
    return json;
}

PairModel* PairModel::fromJsonObject(ISavedGroupings* model, const QJsonObject& json)
{
    const QJsonValue indices = json.value(QStringLiteral("indices"));
    if (!model || json.isEmpty() || !indices.isArray()) {
        return nullptr;
    }
    // pair(true) is given no channels, so the selection has to be made before it.
    model->selectSavedInputsForGrouping(indices.toArray());
    PairModel* pair = model->pair(true);
    if (!pair) {
        qCWarning(lcMixer, "Channel Pairing Error");
        return nullptr;
    }
    // A missing key reads as false, 0 or empty text and is still applied because of fromCache: a
    // record without "pan" sets both channels' pans to 0.
    pair->setMute(json.value(QStringLiteral("mute")).toBool(), false, true);
    pair->setSolo(json.value(QStringLiteral("solo")).toBool(), false, true);
    pair->setPhantom(json.value(QStringLiteral("phantom")).toBool(), false, true);
    // Levels from a file stay within what the mixer takes.
    pair->setPan(qBound(0.0, json.value(QStringLiteral("pan")).toDouble(), 1.0), false, true);
    // A saved 1.3 becomes 1, and -0.2 becomes 0.
    pair->setInputGain(qBound(0.0, json.value(QStringLiteral("inputGain")).toDouble(), 1.0), false, true);
    pair->setInputName(json.value(QStringLiteral("inputName")).toString(), false, true);
    pair->setPresetText(json.value(QStringLiteral("presetText")).toString(), false, false);
    // Comes after setInputGain, which replaces the text with the left channel's own, so the saved
    // text is the one that stays.
    pair->setInputGainInDB(json.value(QStringLiteral("inputGainInDB")).toString(), false, true);
    return pair;
}

} // namespace Nestra
