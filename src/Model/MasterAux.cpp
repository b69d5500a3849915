/*
 * Keeps one strip model for each aux bus in a list where a strip's position is its aux number. The
 * constructor fills the list before it connects the mixer's signals, so the slots find it
 * complete. Mixer values are passed to the strips with the first flag set, while the mute-all and
 * its restore pass it as false.
 */
#include "Model/MasterAux.h"

#include "Model/AuxMasterModel.h"
#include "Model/MixerConnect.h"
#include "Model/MixerModel.h"

namespace Nestra {

MasterAux::MasterAux(MixerModel* mixerModel, SpeakersModeModel* speakers, QObject* parent)
    : QObject(parent)
    , m_mixerModel(mixerModel)
    , m_speakers(speakers)
{
    // Without a mixer model there is nothing to build strips on. The list stays empty, so the
    // slots find no aux number in range and no strip to loop over.
    if (!m_mixerModel) {
        return;
    }
    createAuxChannels();
    connect(m_mixerModel, &MixerModel::saveStateAndMuteAllAux, this, &MasterAux::onSaveStateAndMuteAllAux);
    connect(m_mixerModel, &MixerModel::restoreMutesForAllAux, this, &MasterAux::onRestoreMutesForAllAux);
    if (MixerConnect* engine = m_mixerModel->mixerConnect()) {
        connect(engine, &MixerConnect::auxChannelCommands, this, &MasterAux::getAuxChannelCommands);
    }
}

void MasterAux::createAuxChannels()
{
    for (int aux = 0; aux < AuxCount; ++aux) {
        auto* strip = new AuxMasterModel(*m_mixerModel);
        strip->setAuxIndex(aux);
        m_auxChannels.append(strip);
    }
    m_mixerModel->setAuxMasterModels(m_auxChannels);
}

void MasterAux::getAuxChannelCommands(int aux, const QString& param, const QString& value)
{
    if (aux < 0 || aux >= m_auxChannels.size()) {
        return;
    }
    AuxMasterModel* strip = m_auxChannels.at(aux);
    bool ok = false;
    if (param == QLatin1String("mix")) {
        const double level = value.toDouble(&ok);
        if (ok) {
            strip->setGain(level, true, false);
        }
    } else if (param == QLatin1String("mute") || param == QLatin1String("solo")) {
        // The switches need integer text: "1" gives on and "0" off, while "1.0" fails to convert
        // and changes nothing.
        const int on = value.toInt(&ok);
        if (!ok) {
            return;
        }
        if (param == QLatin1String("mute")) {
            strip->setMute(on != 0, true, false);
        } else {
            strip->setSolo(on != 0, true, false);
        }
    }
}

void MasterAux::onSaveStateAndMuteAllAux()
{
    m_savedMutes.clear();
    // The first loop reads the mutes of the whole list before the second changes any, so the saved
    // list holds the state from before the muting. Each save starts the list afresh, and a restore
    // goes back to the latest one.
    for (AuxMasterModel* strip : qAsConst(m_auxChannels)) {
        m_savedMutes.append(strip->mute());
    }
    for (AuxMasterModel* strip : qAsConst(m_auxChannels)) {
        strip->setMute(true, false, false);
    }
}

void MasterAux::onRestoreMutesForAllAux()
{
    // Before the first save the remembered list is empty, so a restore with eight strips stops
    // here instead of reading past its end.
    if (m_savedMutes.size() != m_auxChannels.size()) {
        return;
    }
    for (int i = 0; i < m_auxChannels.size(); ++i) {
        m_auxChannels.at(i)->setMute(m_savedMutes.at(i), false, false);
    }
}

void MasterAux::updateSpeakerInfoOnAuxes(int aux, const QString& uid, const QString& name,
                                         const QString& image)
{
    for (int i = 0; i < m_auxChannels.size(); ++i) {
        AuxMasterModel* strip = m_auxChannels.at(i);
        // Moving loudspeaker "S" from aux 2 to aux 5 visits both strips: strip 5 is the target and
        // gets the details, strip 2 still carries the uid "S" and is cleared. The other strips are
        // skipped, so their loudspeakers stay.
        const bool here = i == aux && !uid.isEmpty();
        if (i != aux && strip->connectedSpeakerUID() != uid) {
            continue;
        }
        strip->setSpeakerConnected(here);
        strip->setConnectedSpeakerName(here ? name : QString());
        strip->setConnectedSpeakerImage(here ? image : QString());
        strip->setConnectedSpeakerUID(here ? uid : QString());
    }
}

} // namespace Nestra
