#include "Model/mixer/ChannelListModel.h"

#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"

namespace Nestra {

ChannelListModel::ChannelListModel(MixerModel* mixerModel, QObject* parent)
    : QAbstractListModel(parent)
    , m_mixerModel(mixerModel)
{
    Q_ASSERT(mixerModel);
    connect(mixerModel, &MixerModel::channelsCreated, this, &ChannelListModel::refreshChannels);
}

int ChannelListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const
{
    if (role != MixerChannelRole || !index.isValid() || index.row() < 0 || index.row() >= m_channels.size()) {
        return {};
    }
    return QVariant::fromValue(m_channels.at(index.row()));
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return {{MixerChannelRole, "mixerChannel"}};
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
    beginResetModel();
    m_channels = channels;
    endResetModel();
}

} // namespace Nestra
