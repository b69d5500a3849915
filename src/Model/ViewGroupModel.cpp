/*
 * Keeps the channels of one view group sorted and mirrors membership into each channel through
 * setGroup, signalling once list and channel agree. The mute, solo and fader setters signal on a
 * real change. Saving writes this state to a JSON object; loading runs through the mixer model,
 * which selects the saved channels and forms the group before the three settings are restored.
 */
#include "Model/ViewGroupModel.h"

#include "Model/MixerChModel.h"
#include "Model/MixerModel.h"

#include <QJsonArray>

#include <algorithm>

namespace Nestra {

ViewGroupModel::ViewGroupModel(MixerModel* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{}

void ViewGroupModel::addChannel(MixerChModel* channel, bool fromDevice)
{
    if (!channel || m_channels.contains(channel)) {
        return;
    }
    // The first member with a higher index marks the place: among 1, 4 and 7, channel 5 goes
    // before 7, while channel 9 finds none and lands at the end.
    const auto place = std::find_if(m_channels.begin(), m_channels.end(), [channel](MixerChModel* member) {
        return member->channelIndex() > channel->channelIndex();
    });
    m_channels.insert(place, channel);
    channel->setGroup(m_groupId, fromDevice, false);
    emit channelsChanged();
}

void ViewGroupModel::removeChannel(MixerChModel* channel)
{
    if (m_channels.removeOne(channel)) {
        channel->setGroup(-1);
        emit channelsChanged();
    }
}

QList<MixerChModel*> ViewGroupModel::removeAll()
{
    // The copy is needed for the loop and the return value, since the member list is already empty
    // when the channels are told.
    const QList<MixerChModel*> channels = m_channels;
    m_channels.clear();
    for (MixerChModel* channel : channels) {
        channel->setGroup(-1);
    }
    setMute(false);
    setSolo(false);
    setVcaFader(0.0);
    emit channelsChanged();
    return channels;
}

QList<int> ViewGroupModel::channelIndices() const
{
    QList<int> indices;
    for (const MixerChModel* channel : m_channels) {
        indices.append(channel->channelIndex());
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

void ViewGroupModel::setMute(bool mute)
{
    if (mute != m_mute) {
        m_mute = mute;
        emit muteChanged(mute);
    }
}

void ViewGroupModel::setSolo(bool solo)
{
    if (solo != m_solo) {
        m_solo = solo;
        emit soloChanged(solo);
    }
}

void ViewGroupModel::setVcaFader(double vcaFader)
{
    if (vcaFader != m_vcaFader) {
        m_vcaFader = vcaFader;
        emit vcaFaderChanged(vcaFader);
    }
}

QJsonObject ViewGroupModel::toJsonObject() const
{
    QJsonArray indices;
    for (int index : channelIndices()) {
        indices.append(index);
    }
    QJsonObject json;
    json.insert(QStringLiteral("mute"), m_mute);
    json.insert(QStringLiteral("solo"), m_solo);
    json.insert(QStringLiteral("indices"), indices);
    json.insert(QStringLiteral("vcaFader"), m_vcaFader);
    return json;
}

ViewGroupModel* ViewGroupModel::fromJsonObject(MixerModel* model, const QJsonObject& json)
{
    if (!model) {
        return nullptr;
    }
    // The selection has to come first, because group() is handed no channel indices.
    model->selectSavedInputsForGrouping(json.value(QStringLiteral("indices")).toArray());
    ViewGroupModel* group = model->group(-1, false, true);
    if (group) {
        // A missing key reads as false or 0.0.
        group->setMute(json.value(QStringLiteral("mute")).toBool());
        group->setSolo(json.value(QStringLiteral("solo")).toBool());
        group->setVcaFader(json.value(QStringLiteral("vcaFader")).toDouble());
    }
    return group;
}

} // namespace Nestra
