#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Nestra {

class MixerChModel;
class MixerModel;

// A list of strips of the mixer model for the screens: one role, "mixerChannel", gives the
// row's channel model. The strips belong to the mixer model; the list only refers to them
// and follows the mixer model's rebuilds of its strips.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        MixerChannelRole = Qt::UserRole + 1
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<MixerChModel*>& channels() const { return m_channels; }

public slots:
    virtual void refreshChannels() = 0;

protected:
    // Connects the mixer model's channelsCreated to refreshChannels.
    ChannelListModel(MixerModel* mixerModel, QObject* parent);

    // The mixer model's input strips 0 to numInputs() - 1.
    QList<MixerChModel*> inputs() const;
    // Replaces the whole list in one reset.
    void resetChannels(const QList<MixerChModel*>& channels);

    MixerModel* const m_mixerModel;
    QList<MixerChModel*> m_channels;
};

} // namespace Nestra
