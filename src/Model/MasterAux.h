#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Nestra {

class AuxMasterModel;
class MixerModel;
class SpeakersModeModel;

// The aux masters of the mixer and the loudspeakers that monitor them. Made with a mixer
// model, it creates the eight aux master strips on it (aux 0 to 7) and hands them to it,
// applies the mixer's aux lines to them and mutes them all, and back, when the mixer model
// asks.
class MasterAux : public QObject
{
    Q_OBJECT

public:
    static constexpr int AuxCount = 8;

    explicit MasterAux(MixerModel* mixerModel = nullptr, SpeakersModeModel* speakers = nullptr,
                       QObject* parent = nullptr);

    const QList<AuxMasterModel*>& auxChannels() const { return m_auxChannels; }

    // Shows the loudspeaker with uid on aux output aux, or, with an empty uid, nothing
    // there; no other aux master keeps showing that loudspeaker.
    void updateSpeakerInfoOnAuxes(int aux, const QString& uid, const QString& name, const QString& image);

public slots:
    // A mixer line "SETD^a.<aux>.<param>^<value>": "mix" sets the level, "mute" and "solo"
    // (a decimal integer, on unless 0) the switches, as values from the mixer. Other
    // parameters, aux numbers outside 0-7 and values that are no number are ignored.
    void getAuxChannelCommands(int aux, const QString& param, const QString& value);
    // Remembers every aux master's mute and mutes them all; the restore gives back what
    // was remembered (when the number of aux masters is still the same).
    void onSaveStateAndMuteAllAux();
    void onRestoreMutesForAllAux();

private:
    void createAuxChannels();

    MixerModel* m_mixerModel;
    SpeakersModeModel* m_speakers;
    QList<AuxMasterModel*> m_auxChannels;
    QList<bool> m_savedMutes;
};

} // namespace Nestra
