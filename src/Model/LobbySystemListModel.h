#pragma once

#include <QAbstractListModel>

namespace Nestra {

class MixerModel;
class SpeakersModeModel;

// The saved systems ("My Systems") that the lobby lists. One per process.
class LobbySystemListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The one list, created on the first call with these models.
    static LobbySystemListModel* instance(MixerModel* mixerModel, SpeakersModeModel* speakers);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    LobbySystemListModel(MixerModel* mixerModel, SpeakersModeModel* speakers);

    MixerModel* m_mixerModel;
    SpeakersModeModel* m_speakers;
};

} // namespace Nestra
