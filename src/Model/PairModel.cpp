/*
 * Links two channel strips into a stereo pair, releases them again, and converts the pair to and
 * from its saved JSON record. Pairing pushes the first strip's settings onto the second, so
 * afterwards the record can be written from the first strip alone. The strips are held as plain
 * pointers, both null while nothing is paired, and the other methods accept that state.
 */
#include "Model/PairModel.h"

#include "Model/MixerChModel.h"
#include "Model/MixerModel.h"
#include "Model/Preset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

namespace Nestra {

PairModel::PairModel(MixerModel* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{}

// Emits only on a real change, so setting the same id again is silent. The id must be set before
// pairChannels(), which copies it to both strips.
void PairModel::setPairId(int pairId, bool, bool)
{
    if (pairId != m_pairId) {
        m_pairId = pairId;
        emit pairIdChanged(pairId);
    }
}

void PairModel::pairChannels(MixerChModel* first, MixerChModel* second, bool fromCache)
{
    // With either strip missing nothing is touched, so an existing pairing stays as it was.
    if (!first || !second) {
        return;
    }
    m_first = first;
    m_second = second;
    first->setStereoIndex(0, false, fromCache);
    second->setStereoIndex(1, false, fromCache);
    // Both strips carry the same id: channels 4 and 5 share 504, that is 100 * 5 + 4. Without an
    // earlier setPairId() they would get -1, the value unPairChannels() uses for unpaired.
    first->setPairId(m_pairId, false);
    second->setPairId(m_pairId, false);
    first->setPan(0.0, false, fromCache);
    second->setPan(1.0, false, fromCache);
    second->setGain(first->gain(), false, fromCache);
    second->setMute(first->mute(), false, fromCache);
    second->setSolo(first->solo(), false, fromCache);
    second->setInputGain(first->inputGain(), false, fromCache);
    second->setInputName(first->inputName(), false, fromCache);
    const Preset* preset = first->preset();
    // The preset travels as JSON text, so the second strip parses its own copy of the parameters.
    // The factory flag goes along, so the second preset object also knows the name as a factory
    // one.
    second->preset()->loadPresetFromJsonData(
        preset->presetName(), QString::fromUtf8(QJsonDocument(preset->presetJsonData()).toJson()),
        preset->isFactoryPreset(preset->presetName()));
}

QList<MixerChModel*> PairModel::unPairChannels(bool fromDevice, bool fromCache)
{
    QList<MixerChModel*> channels;
    // A null side is skipped, so a second call changes no strip and returns an empty list.
    for (MixerChModel* channel : {m_first, m_second}) {
        if (channel) {
            channel->setStereoIndex(-1, fromDevice, fromCache);
            channel->setPairId(-1, false);
            channels.append(channel);
        }
    }
    // Cleared only after both strips are reset; from here channelIndices() returns an empty list.
    // The pair's own m_pairId is kept.
    m_first = nullptr;
    m_second = nullptr;
    return channels;
}

QList<int> PairModel::channelIndices() const
{
    QList<int> indices;
    if (m_first && m_second) {
        // Sorted by index whatever the stereo sides: first on channel 7 and second on channel 6
        // gives {6, 7}.
        indices = {std::min(m_first->channelIndex(), m_second->channelIndex()),
                   std::max(m_first->channelIndex(), m_second->channelIndex())};
    }
    return indices;
}

QJsonObject PairModel::toJsonObject() const
{
    QJsonArray indices;
    for (int index : channelIndices()) {
        indices.append(index);
    }
    QJsonObject json;
    json.insert(QStringLiteral("indices"), indices);
    // Without a first strip the record holds just an empty "indices" array.
    if (m_first) {
        json.insert(QStringLiteral("mute"), m_first->mute());
        json.insert(QStringLiteral("solo"), m_first->solo());
        json.insert(QStringLiteral("phantom"), m_first->phantom());
        json.insert(QStringLiteral("pan"), m_first->pan());
        json.insert(QStringLiteral("inputGain"), m_first->inputGain());
        json.insert(QStringLiteral("inputName"), m_first->inputName());
        json.insert(QStringLiteral("presetText"), m_first->presetName());
        json.insert(QStringLiteral("inputGainInDB"), QString());
    }
    return json;
}

PairModel* PairModel::fromJsonObject(MixerModel* model, const QJsonObject& json)
{
    if (!model) {
        return nullptr;
    }
    // The selection has to come first, because pair() is given no channels of its own. Of the
    // saved record only "indices" is used here; a missing or non-array value becomes an empty
    // array.
    model->selectSavedInputsForGrouping(json.value(QStringLiteral("indices")).toArray());
    PairModel* pair = model->pair(true);
    if (!pair) {
        qWarning().noquote() << QStringLiteral("A saved stereo pair could not be restored: %1")
                                    .arg(QString::fromUtf8(
                                        QJsonDocument(json).toJson(QJsonDocument::Compact)));
    }
    return pair;
}

} // namespace Nestra
