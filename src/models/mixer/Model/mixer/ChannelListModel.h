#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Nestra {

class MixerChModel;
class MixerModel;

// A list of strips of the mixer model for the screens, with the mixer model's own roles:
// "mixerChannel" gives the row's channel model, "groupModel" the view group a group master
// leads and "pairModel" the pair a paired strip stands for (each undefined otherwise). The
// strips belong to the mixer model; the list only refers to them, follows the mixer model's
// rebuilds of its strips, and announces a row's group and pair again when its strip's state
// changes (grouped, paired or back).
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        MixerChannelRole = Qt::UserRole + 1,
        GroupModelRole,
        PairModelRole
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

private:
    // Follows the state of every strip in the list (once each).
    void watchChannels();
    void channelStateChanged();
};

} // namespace Nestra
