#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Nestra {

class AuxMasterModel;
class MixerModel;
class SpeakersModeModel;

// The aux outputs (aux masters) of the mixer. Creates the eight aux master strips once (aux
// 0 to 7) on the mixer model, which owns them as it owns every strip, and lists as many as
// the connected mixer has: 2 on a RivoA, 4 on a RivoB, 8 on a RivoC ("A1", "A2", ...; the role "auxChannel"
// gives the strip). Applies the mixer's aux lines to the strips, mutes every aux output while the I/O-device
// discovery runs and gives the mutes back afterwards, and shows on each aux output the loudspeaker its
// networked I/O device feeds. GUI thread; the link's and the discovery's signals arrive queued.
class MasterAux : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList auxNameList READ auxNameList NOTIFY auxNameListChanged)

public:
    static constexpr int AuxCount = 8;

    enum Roles
    {
        AuxChannelRole = Qt::UserRole + 1
    };

    MasterAux(MixerModel& mixerModel, SpeakersModeModel& speakers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<AuxMasterModel*>& auxChannels() const { return m_auxChannels; }
    // The strip of aux index 0-7 whatever mixer is connected, else null.
    Q_INVOKABLE Nestra::AuxMasterModel* auxChannelAt(int index) const;
    QStringList auxNameList() const { return m_auxNameList; }
    // Names "A1" to "A<count>" in one model reset.
    void setAuxList(int count);

public slots:
    // The connected mixer's model token: "rivoa", "rivob" or "rivoc" (exactly); any other
    // text changes nothing.
    void updateAuxes(const QString& rivoType);
    void setAuxNameList(const QStringList& names);
    // A mixer line "SETD^a.<aux>.<param>^<value>": "mix" sets the level, "mute" and "solo"
    // (a decimal integer, on unless 0) the switches, as values from the mixer. Other
    // parameters, aux numbers outside 0-7 and values that are no number are ignored.
    void getAuxChannelCommands(int channel, const QString& valType, const QString& args);
    // The aux block of a meter frame: one 5-byte record per aux, the post-fader level in
    // its second byte. Records the block does not hold leave their aux's level alone.
    void getAuxMeterVal(int nAux, const QByteArray& auxMeters);
    // Remembers every aux master's mute and mutes them all. While a backup waits for its
    // restore, a second mute-all keeps it: it holds the mutes from before the first.
    void onSaveStateAndMuteAllAux();
    // Gives back the remembered mutes (sending those that differ) and drops the backup.
    void onRestoreMutesForAllAux();
    // A loudspeaker assigned to I/O-device port auxPort (0 and 1 main outputs, 2 to 9 aux
    // outputs 1 to 8), or removed from it (status false): the aux output that showed it
    // elsewhere lets it go, and the aux output of that port shows it (or nothing).
    void updateSpeakerInfoOnAuxes(const QString& speakerName, bool status, int auxPort, const QString& img,
                                  const QString& speakerUID);

signals:
    void auxNameListChanged(const QStringList& names);

private:
    void createAuxChannels();

    MixerModel& m_mixerModel;
    QList<AuxMasterModel*> m_auxChannels;
    QStringList m_auxNameList;
    QList<bool> m_savedMutes;
};

} // namespace Nestra
