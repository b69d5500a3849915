/*
 * Creates the aux strips once and afterwards changes only how many rows a view sees. Values,
 * meters and the mixer type come in from the link, while mute-all, restore and loudspeaker changes
 * come from the mixer and loudspeaker models. Both directions end in the same strip setters, whose
 * flags tell a value reported by the mixer from one set here.
 */
#include "Model/mixer/MasterAux.h"

#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerMeterFrame.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/SpeakerOnOutput.h"

namespace Nestra {

namespace {

// The I/O-device port of aux output 1.
constexpr int FirstAuxPort = 2;
constexpr int AuxMeterRecordSize = 5;

} // namespace

MasterAux::MasterAux(MixerModel& mixerModel, SpeakersModeModel& speakers, QObject* parent)
    : QAbstractListModel(parent)
    , m_mixerModel(mixerModel)
{
    // The strips come before the connections because the handlers look them up in m_auxChannels.
    // The list still shows no rows, as those are counted from the names, which stay empty until
    // setAuxList() runs.
    createAuxChannels();
    // Without a link the strips exist all the same, but no mixer type, value or meter reaches them
    // from here.
    if (IMixerLink* engine = m_mixerModel.mixerLink()) {
        connect(engine, &IMixerLink::mixerRIVOTypeChanged, this, &MasterAux::updateAuxes);
        connect(engine, &IMixerLink::auxChannelCommands, this, &MasterAux::getAuxChannelCommands);
        connect(engine, &IMixerLink::auxMeterCommands, this, &MasterAux::getAuxMeterVal);
    }
    connect(&m_mixerModel, &MixerModel::saveStateAndMuteAllAux, this, &MasterAux::onSaveStateAndMuteAllAux);
    connect(&m_mixerModel, &MixerModel::restoreMutesForAllAux, this, &MasterAux::onRestoreMutesForAllAux);
    // Removal and change share one handler, which goes by the status and the port it is given.
    connect(&speakers, &SpeakersModeModel::removeDeviceFromDeviceView, this,
            &MasterAux::updateSpeakerInfoOnAuxes);
    connect(&speakers, &SpeakersModeModel::ioNexaSpeakerValueChanged, this,
            &MasterAux::updateSpeakerInfoOnAuxes);
}

void MasterAux::createAuxChannels()
{
    // Meant for a single call: it appends, so a second one would add eight more strips behind the
    // first.
    beginResetModel();
    for (int aux = 0; aux < AuxCount; ++aux) {
        auto* strip = new AuxMasterModel(m_mixerModel);
        strip->setAuxIndex(aux);
        m_auxChannels.append(strip);
    }
    m_mixerModel.setAuxMasterModels(m_auxChannels);
    endResetModel();
}

int MasterAux::rowCount(const QModelIndex& parent) const
{
    // Counted from the names, not the strips, so a mixer with two auxes shows two rows though
    // eight strips exist. A valid parent has no children in a flat list.
    return parent.isValid() ? 0 : m_auxNameList.size();
}

QVariant MasterAux::data(const QModelIndex& index, int role) const
{
    if (role != AuxChannelRole || !index.isValid() || index.row() < 0 ||
        index.row() >= m_auxChannels.size()) {
        return {};
    }
    return QVariant::fromValue(m_auxChannels.at(index.row()));
}

QHash<int, QByteArray> MasterAux::roleNames() const
{
    return {{AuxChannelRole, "auxChannel"}};
}

AuxMasterModel* MasterAux::auxChannelAt(int index) const
{
    return index >= 0 && index < m_auxChannels.size() ? m_auxChannels.at(index) : nullptr;
}

void MasterAux::updateAuxes(const QString& rivoType)
{
    static const struct
    {
        const char* token;
        int auxes;
    } models[] = {{"rivoa", 2}, {"rivob", 4}, {"rivoc", 8}};
    // The token "rivob" gives 4 and so the names "A1" to "A4". The comparison is case-sensitive,
    // and without a match the previous list stays.
    for (const auto& model : models) {
        if (rivoType == QLatin1String(model.token)) {
            setAuxList(model.auxes);
            return;
        }
    }
}

void MasterAux::setAuxList(int count)
{
    beginResetModel();
    m_auxNameList.clear();
    for (int i = 1; i <= count; ++i) {
        m_auxNameList.append(QStringLiteral("A") + QString::number(i));
    }
    // The list is complete by now, so a receiver that calls auxNameList() reads the same names as
    // it gets in the argument.
    setAuxNameList(m_auxNameList);
    endResetModel();
}

void MasterAux::setAuxNameList(const QStringList& names)
{
    emit auxNameListChanged(names);
}

void MasterAux::getAuxChannelCommands(int channel, const QString& valType, const QString& args)
{
    AuxMasterModel* strip = auxChannelAt(channel);
    if (!strip) {
        return;
    }
    bool ok = false;
    if (valType == QLatin1String("mix")) {
        // A failed conversion returns 0, so without the check a malformed line would set the level
        // to 0.
        const double level = args.toDouble(&ok);
        if (ok) {
            // The first flag is true for values reported by the mixer; the mute-all and restore
            // below pass false, as their changes have to be sent to it.
            strip->setGain(level, true, false);
        }
    } else if (valType == QLatin1String("mute") || valType == QLatin1String("solo")) {
        const int on = args.toInt(&ok);
        if (!ok) {
            return;
        }
        if (valType == QLatin1String("mute")) {
            strip->setMute(on != 0, true, false);
        } else {
            strip->setSolo(on != 0, true, false);
        }
    }
}

void MasterAux::getAuxMeterVal(int nAux, const QByteArray& auxMeters)
{
    for (int j = 0; j < nAux && j < m_auxChannels.size(); ++j) {
        // Aux 0 is read at byte 1 and aux 2 at 5 * 2 + 1 = 11. A block of 10 bytes therefore ends
        // the loop at aux 2, whatever nAux says.
        const int at = AuxMeterRecordSize * j + 1;
        if (at >= auxMeters.size()) {
            return;
        }
        // Plain char may be signed: without the cast a level byte of 200 would be read as -56.
        m_auxChannels.at(j)->setVuPostFader(static_cast<unsigned char>(auxMeters.at(at)) *
                                            MixerMeterFrame::LevelScale);
    }
}

void MasterAux::onSaveStateAndMuteAllAux()
{
    // An empty list means that no backup is waiting, which is why the restore has to clear it.
    if (m_savedMutes.isEmpty()) {
        for (AuxMasterModel* strip : qAsConst(m_auxChannels)) {
            m_savedMutes.append(strip->mute());
        }
    }
    // Runs even when the backup is kept, so a strip unmuted since the first mute-all is muted
    // again.
    for (AuxMasterModel* strip : qAsConst(m_auxChannels)) {
        strip->setMute(true, false, false);
    }
}

void MasterAux::onRestoreMutesForAllAux()
{
    // Covers a restore without an earlier mute-all, and keeps the indexing below within the saved
    // list.
    if (m_savedMutes.isEmpty() || m_savedMutes.size() != m_auxChannels.size()) {
        return;
    }
    // Copied and cleared before any strip changes, so a mute-all or restore set off by one of
    // these setters would not meet the old backup.
    const QList<bool> saved = m_savedMutes;
    m_savedMutes.clear();
    for (int i = 0; i < m_auxChannels.size(); ++i) {
        m_auxChannels.at(i)->setMute(saved.at(i), false, false);
    }
}

void MasterAux::updateSpeakerInfoOnAuxes(const QString& speakerName, bool status, int auxPort,
                                         const QString& img, const QString& speakerUID)
{
    // Port 2 gives strip 0 and port 9 strip 7. The main outputs, ports 0 and 1, give a negative
    // index, for which auxChannelAt() returns null.
    const int target = auxPort - FirstAuxPort;
    for (int i = 0; i < m_auxChannels.size(); ++i) {
        AuxMasterModel* strip = m_auxChannels.at(i);
        if (strip->connectedSpeakerUID() != speakerUID) {
            continue;
        }
        // Moving a loudspeaker from port 2 to port 4 makes the target 2: strip 0 matches the UID
        // and is cleared, then strip 2 shows it below. A strip that is already the target is left
        // alone here, so it is updated without going blank in between.
        if (auxPort < FirstAuxPort || i != target) {
            showSpeakerOn(*strip, false, QString(), QString(), QString());
            break;
        }
    }
    // Null for a main output, so a loudspeaker moved there just disappears from the aux strip that
    // showed it.
    if (AuxMasterModel* strip = auxChannelAt(target)) {
        showSpeakerOn(*strip, status, speakerName, img, speakerUID);
    }
}

} // namespace Nestra
