#pragma once

#include <QAbstractListModel>
#include <QList>

namespace Nestra {

class MixOutChannel;
class MixerModel;
class SpeakersModeModel;

// The mixer's two main outputs, left (port 0) then right (port 1), with the loudspeaker
// each one feeds through the mixer's networked I/O devices. One role, "mixOutChannel",
// gives the row's output object (any role asked gives it).
class MixOutsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        MixOutChannelRole = Qt::UserRole + 1
    };

    MixOutsModel(MixerModel& mixerModel, SpeakersModeModel& speakers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    MixOutChannel* output(int port) const { return m_outputs.value(port); }

public slots:
    // A loudspeaker was assigned to an I/O-device port (0 and 1 the main outputs, 2 to 9
    // the aux outputs): the output that showed it is cleared, whatever the new port, and a
    // main output port then shows it (or, with status false, nothing).
    void updateMixOutChannels(const QString& speakerName, bool status, int auxPort, const QString& img,
                              const QString& speakerUID);
    // Both outputs show no loudspeaker; image and UID stay, so a later assignment of the
    // same loudspeaker still finds its output.
    void clearMixOutData();

private:
    SpeakersModeModel& m_speakers;
    QList<MixOutChannel*> m_outputs;
};

} // namespace Nestra
