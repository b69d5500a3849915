/*
 * Ties the levels of several channels to one group fader, each member standing at the fader less
 * its own distance. Control runs both ways: a member's gainChanged leads to recalculateGRatio,
 * which derives the fader and the distances from the members, while setVcaFader derives the
 * members' gains from the fader and the distances. m_movingMembers keeps the second path from
 * setting off the first. addChannel and removeChannel keep m_channels and m_indices in step, row
 * by row, and both maps are keyed by channel index, not by row.
 */
#include "Model/mixer/ViewGroupModel.h"

#include "Model/mixer/ISavedGroupings.h"
#include "Model/mixer/MixerChModel.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace Nestra {

ViewGroupModel::ViewGroupModel(MixerModel* model, QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
{}

int ViewGroupModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row and has no rows beneath it.
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant ViewGroupModel::data(const QModelIndex& index, int) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_channels.size()) {
        return {};
    }
    return QVariant::fromValue(m_channels.at(index.row()));
}

QHash<int, QByteArray> ViewGroupModel::roleNames() const
{
    return {{GroupModelRole, "groupModel"}, {MixerChannelRole, "mixerChannel"}};
}

void ViewGroupModel::setGroupId(int id)
{
    // Channels added later get the id from addChannel; the loop covers those already present.
    m_groupId = id;
    for (MixerChModel* channel : qAsConst(m_channels)) {
        channel->setGroup(id, false, false);
    }
}

MixerChModel* ViewGroupModel::getChModel(int channelIndex) const
{
    for (MixerChModel* channel : m_channels) {
        if (channel->channelIndex() == channelIndex) {
            return channel;
        }
    }
    return nullptr;
}

void ViewGroupModel::addChannel(MixerChModel* channel, bool fromDevice)
{
    if (!channel || m_indices.contains(channel->channelIndex())) {
        return;
    }
    const int index = channel->channelIndex();
    // The row must be known before beginInsertRows, and the search relies on m_indices being in
    // ascending order. With 2, 5 and 9 present, channel 7 gets row 2, between 5 and 9.
    const int row =
        static_cast<int>(std::lower_bound(m_indices.begin(), m_indices.end(), index) - m_indices.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_indices.insert(row, index);
    m_channels.insert(row, channel);
    endInsertRows();
    channel->setGroup(m_groupId, fromDevice, false);
    m_gains.insert(index, channel->gain());
    recalculateGRatio();
    // Connected after the recalculation, so the group listens only once its distances include the
    // new member. The duplicate check at the top keeps a member from being connected twice, which
    // would run the slot twice for each change.
    connect(channel, &ChModel::gainChanged, this, &ViewGroupModel::channelGainChanged);
    emit channelsChanged();
}

void ViewGroupModel::disconnectMember(MixerChModel* channel)
{
    // The null signal and null slot act as wildcards: every connection from this channel to this
    // group goes, while the channel's connections to other receivers stay.
    disconnect(channel, nullptr, this, nullptr);
}

void ViewGroupModel::removeChannel(MixerChModel* channel)
{
    // A channel that is not a member is left alone, so its membership of another group is not
    // cleared by mistake.
    const int row = m_channels.indexOf(channel);
    if (row < 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    channel->setGroup(-1, false, false);
    const int index = channel->channelIndex();
    m_indices.removeOne(index);
    m_gainRatios.remove(index);
    m_gains.remove(index);
    m_channels.removeAt(row);
    disconnectMember(channel);
    endRemoveRows();
    // The remaining members may now have a lower maximum. If the one at 0.8 leaves and 0.5 is the
    // highest left, the fader drops to 0.5 and that member's distance becomes 0.
    recalculateGRatio();
    emit channelsChanged();
}

QList<MixerChModel*> ViewGroupModel::removeAll()
{
    beginResetModel();
    for (MixerChModel* channel : qAsConst(m_channels)) {
        channel->setGroup(-1, false, false);
        disconnectMember(channel);
    }
    // Taken before the list is cleared, as the caller is handed the former members.
    const QList<MixerChModel*> former = m_channels;
    m_channels.clear();
    m_indices.clear();
    // The member list is already empty, so these two calls reach no channel: the group's own
    // switches go off and are announced, and the former members keep their mute and solo.
    setMute(false);
    setSolo(false);
    m_vcaFader = 0.0;
    m_gainRatios.clear();
    m_gains.clear();
    endResetModel();
    emit channelsChanged();
    return former;
}

void ViewGroupModel::clearViewGroup()
{
    beginResetModel();
    m_channels.clear();
    endResetModel();
    emit channelsChanged();
}

void ViewGroupModel::sortChannels()
{
    std::stable_sort(m_channels.begin(), m_channels.end(), [](const MixerChModel* a, const MixerChModel* b) {
        return a->channelIndex() < b->channelIndex();
    });
    if (!m_channels.isEmpty()) {
        emit dataChanged(index(0), index(m_channels.size() - 1));
    }
}

void ViewGroupModel::recalculateGRatio()
{
    // Asked while the group fader moves the members (each member's strip asks as its fader
    // follows the member's level), the members stand half-way between two positions of the
    // group fader: the distances taken then would part them.
    if (m_movingMembers) {
        return;
    }
    // Starts below any level from 0 to 1, so the first member always replaces it. Two passes are
    // needed because a distance can be taken only from the final maximum: gains of 0.8 and 0.5
    // give a fader of 0.8 and distances of 0 and 0.3.
    double fader = -1.0;
    for (const MixerChModel* channel : qAsConst(m_channels)) {
        const double gain = channel->gain();
        m_gains.insert(channel->channelIndex(), gain);
        fader = std::max(fader, gain);
    }
    m_vcaFader = fader;
    for (MixerChModel* channel : qAsConst(m_channels)) {
        const double ratio = fader - m_gains.value(channel->channelIndex());
        channel->setGRatio(ratio);
        m_gainRatios.insert(channel->channelIndex(), ratio);
    }
    emit vcaFaderChanged(fader);
}

void ViewGroupModel::channelGainChanged(double, bool)
{
    // While the fader is held the distances stay as they were when last taken, so the drag keeps
    // the balance it began with.
    if (!m_vcaPressed) {
        recalculateGRatio();
    }
}

void ViewGroupModel::setVcaFader(double vcaFader)
{
    // The comparison is with the last accepted position, so slow moves add up: from 0.5, a step to
    // 0.5004 is dropped, but reaching 0.5012 is accepted.
    if (!std::isfinite(vcaFader) || vcaFader == m_vcaFader ||
        std::abs(vcaFader - m_vcaFader) < FaderResolution) {
        return;
    }
    m_vcaFader = vcaFader;
    // The members' own level changes are this move's doing: nothing they cause recomputes the
    // fader or the distances half-way through.
    m_movingMembers = true;
    // A copy, so a change to the membership caused by a member's new level cannot disturb the
    // loop.
    const QList<MixerChModel*> members = m_channels;
    for (MixerChModel* channel : members) {
        const int index = channel->channelIndex();
        // Only the gain is limited, not the stored distance, so the balance survives the end
        // stops. With a distance of 0.3, a fader at 0.2 gives 0, and raising it to 0.6 brings the
        // member back to 0.3.
        const double gain = std::max(0.0, std::min(1.0, m_vcaFader - m_gainRatios.value(index)));
        m_gains.insert(index, gain);
        channel->setGain(gain, false, false);
    }
    // Cleared before the signal, so a listener that asks for a recalculation gets one.
    m_movingMembers = false;
    emit vcaFaderChanged(vcaFader);
}

void ViewGroupModel::setVcaPressed(bool pressed)
{
    if (pressed != m_vcaPressed) {
        m_vcaPressed = pressed;
        emit vcaPressedChanged(pressed);
    }
}

void ViewGroupModel::setVuVCAmeter(double level)
{
    if (level != m_vuVCAmeter) {
        m_vuVCAmeter = level;
        emit vuVCAmeterChanged(level);
    }
}

void ViewGroupModel::setMute(bool mute, bool, bool fromCache)
{
    if (mute == m_mute && !fromCache) {
        return;
    }
    // Stored before the members are switched, so a call back with the same value during the loop
    // returns at once.
    m_mute = mute;
    const QList<MixerChModel*> members = m_channels;
    for (MixerChModel* channel : members) {
        channel->setMute(mute, false, false);
    }
    emit muteChanged(mute);
}

void ViewGroupModel::setSolo(bool solo, bool, bool)
{
    if (solo == m_solo) {
        return;
    }
    m_solo = solo;
    const QList<MixerChModel*> members = m_channels;
    for (MixerChModel* channel : members) {
        channel->setSolo(solo, false, false);
    }
    emit soloChanged(solo);
}

QJsonObject ViewGroupModel::toJsonObject() const
{
    QJsonArray indices;
    for (int index : m_indices) {
        indices.append(index);
    }
    QJsonObject json;
    json.insert(QStringLiteral("mute"), m_mute);
    json.insert(QStringLiteral("solo"), m_solo);
    json.insert(QStringLiteral("indices"), indices);
    json.insert(QStringLiteral("vcaFader"), m_vcaFader);
    return json;
}

ViewGroupModel* ViewGroupModel::fromJsonObject(ISavedGroupings* model, const QJsonObject& json)
{
    const QJsonValue indices = json.value(QStringLiteral("indices"));
    // Checked before the model is asked to select anything, so an unusable record leaves the
    // selection as it was.
    if (!model || json.isEmpty() || !indices.isArray()) {
        return nullptr;
    }
    int groupId = -1;
    // The last selected channel decides the group; if none is selected, -1 is passed on.
    for (const MixerChModel* channel : model->selectSavedInputsForGrouping(indices.toArray())) {
        groupId = channel->group();
    }
    ViewGroupModel* group = model->group(groupId, false, true);
    if (group) {
        // The saved mute is forced onto the members even if the group already holds that value.
        // The saved solo reaches them only when it differs from the group's.
        group->setMute(json.value(QStringLiteral("mute")).toBool(), false, true);
        group->setSolo(json.value(QStringLiteral("solo")).toBool(), false, false);
    }
    return group;
}

} // namespace Nestra
