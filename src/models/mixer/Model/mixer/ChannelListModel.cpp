/*
 * Serves a flat list of strips to views and keeps each row's group and pair up to date. Subclasses
 * fill m_channels; the resulting reset or insert signal makes watchChannels connect to the strips,
 * and a strip's later state change comes back as dataChanged for its row.
 */
#include "Model/mixer/ChannelListModel.h"

#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/ViewGroupModel.h"

namespace Nestra {

ChannelListModel::ChannelListModel(MixerModel* mixerModel, QObject* parent)
    : QAbstractListModel(parent)
    , m_mixerModel(mixerModel)
{
    Q_ASSERT(mixerModel);
    // refreshChannels is virtual, so the signal reaches the subclass's override.
    connect(mixerModel, &MixerModel::channelsCreated, this, &ChannelListModel::refreshChannels);
    // Connected before any view is, so a row's roles are fresh when a view reacts to the same
    // state change.
    connect(this, &QAbstractItemModel::modelReset, this, &ChannelListModel::watchChannels);
    // Emitted by endInsertRows, so a subclass must have put the new strips into m_channels by then
    // or they are not watched.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ChannelListModel::watchChannels);
}

int ChannelListModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_channels.size()) {
        return {};
    }
    MixerChModel* strip = m_channels.at(index.row());
    switch (role) {
    case MixerChannelRole:
        return QVariant::fromValue(strip);
    case GroupModelRole:
        if (ViewGroupModel* group = m_mixerModel->groupModel(strip->group())) {
            return QVariant::fromValue(group);
        }
        return {};
    case PairModelRole:
        if (PairModel* pair = m_mixerModel->pairModel(strip->getPairId())) {
            return QVariant::fromValue(pair);
        }
        return {};
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return {{MixerChannelRole, "mixerChannel"}, {GroupModelRole, "groupModel"}, {PairModelRole, "pairModel"}};
}

void ChannelListModel::watchChannels()
{
    for (MixerChModel* strip : qAsConst(m_channels)) {
        // Strips that stay in the list pass here again after each insert. Without the unique
        // connection they would announce every state change several times.
        connect(strip, &ChModel::channelStateChanged, this, &ChannelListModel::channelStateChanged,
                Qt::UniqueConnection);
    }
}

void ChannelListModel::channelStateChanged()
{
    // A strip that has left the list may still be connected.
    const int row = m_channels.indexOf(static_cast<MixerChModel*>(sender()));
    // indexOf gives -1 for a strip no longer listed, and its signal is then ignored.
    if (row >= 0) {
        emit dataChanged(index(row), index(row), {GroupModelRole, PairModelRole});
    }
}

QList<MixerChModel*> ChannelListModel::inputs() const
{
    QList<MixerChModel*> strips;
    for (int i = 0; i < m_mixerModel->numInputs(); ++i) {
        strips.append(m_mixerModel->getChModel(i));
    }
    return strips;
}

void ChannelListModel::resetChannels(const QList<MixerChModel*>& channels)
{
    // Views must hear of the reset before the list is swapped, and endResetModel then also starts
    // the watching of the new strips.
    beginResetModel();
    m_channels = channels;
    endResetModel();
}

} // namespace Nestra
