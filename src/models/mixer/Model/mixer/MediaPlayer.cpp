/*
 * Mirrors the mixer's player, recorder and player channel, and sends the user's changes as command
 * lines through the host. Reports come in through the link's signals: the handle... slots split a
 * line and pass its value to a setter, in most cases with fromDevice set or to an overload that
 * only stores, so a report is not sent back as a command. Level reports are first matched against
 * m_sent under the same word the sending setter noted. Balance is the exception, since it belongs
 * to the channel object when there is one. Stick queries are held to one at a time by
 * m_mountsAsked, and their answer decides whether the lists are fetched or cleared.
 */
#include "Model/mixer/MediaPlayer.h"

#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/IStripHost.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerLog.h"
#include "Model/mixer/StereoBalance.h"

#include <QJsonObject>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

QByteArray switchText(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// A reply's real; a text that is no finite number reads as 0.
double realOf(const QByteArray& text)
{
    const double value = text.toDouble();
    return std::isfinite(value) ? value : 0.0;
}

bool sameLevel(double stored, double value)
{
    // The tolerance is relative to the smaller magnitude: 0.5 and 0.5 + 1e-13 match, since 0.1 is
    // below 0.5. When either value is 0 the right side is 0, so only an exact 0 matches and a
    // small move away from silence still counts as a change. A NaN matches nothing.
    return std::abs(stored - value) * 1e12 <= std::min(std::abs(stored), std::abs(value));
}

bool validAux(int auxIndex)
{
    return auxIndex >= 0 && auxIndex < MediaPlayer::AuxSlots;
}

} // namespace

MediaPlayer::MediaPlayer(IStripHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_link(host ? host->mixerLink() : nullptr)
    , m_channel(host ? host->getMediaPlayerChannel() : nullptr)
{
    // Without a channel, m_pan keeps its default of 0.5 and setPan sends the balance itself.
    if (MixerChModel* channel = m_channel) {
        m_pan = channel->pan();
        connect(channel, &MixerChModel::panChanged, this, [this] {
            // The channel is held by a QPointer, so it is tested again on each call. Comparing
            // with m_pan keeps a repeated signal from being announced twice.
            if (m_channel && m_channel->pan() != m_pan) {
                m_pan = m_channel->pan();
                emit panChanged(m_pan);
            }
        });
    }
    if (IMixerLink* link = m_link) {
        connect(link, &IMixerLink::PlayListUpdated, this, &MediaPlayer::setPlayList);
        connect(link, &IMixerLink::TracksUpdated, this, &MediaPlayer::setTracks);
        connect(link, &IMixerLink::PlayerMetersUpdated, this, &MediaPlayer::updateVuMeters);
        connect(link, &IMixerLink::playerCommandRecieved, this, &MediaPlayer::handlePlayerCommands);
        connect(link, &IMixerLink::VarCmdReceived, this, &MediaPlayer::handleVarCommands);
        connect(link, &IMixerLink::usbMounted, this, &MediaPlayer::handleUSBCommands);
        connect(link, &IMixerLink::usbUnMounted, this, &MediaPlayer::handleUSBCommands);
        connect(link, &IMixerLink::usbMounts, this, &MediaPlayer::handleUSBCommands);
        connect(link, &IMixerLink::UpdatePlayList, this, &MediaPlayer::updatePlayList);
        connect(link, &IMixerLink::offlineModeChanged, this, &MediaPlayer::reQueryMediaStatus);
        connect(link, &IMixerLink::disconnectedChanged, this, &MediaPlayer::onDisconnectedChanged);
    }
    setPlayerState(STOP);
}

// ---- Commands -------------------------------------------------------------------------------

void MediaPlayer::send(const QByteArray& command) const
{
    if (m_host) {
        m_host->sendCommand(command);
    }
}

void MediaPlayer::sendBothSides(const QByteArray& word, const QByteArray& value) const
{
    send(MixerLine::setValue("p.0." + word, value));
    send(MixerLine::setValue("p.1." + word, value));
}

bool MediaPlayer::acceptName(const QString& name, const QString& what)
{
    const QString error = MixerLine::plainNameError(name, what);
    if (error.isEmpty()) {
        return true;
    }
    qCWarning(lcMixer).noquote() << error;
    emit nameRefused(error);
    return false;
}

// Resumes or starts afresh, depending on m_haltedTrack. Pausing on "a" and playing again sends
// only the play command, so the position is not lost to a switch; if the current track has become
// "b" meanwhile, the switch command goes out first and play follows. Before any track is known
// both names are empty, so play is sent alone.
void MediaPlayer::play()
{
    // A track that cannot be switched to is not played either.
    if (m_currentTrack != m_haltedTrack && !switchTo(m_currentPlayList, m_currentTrack)) {
        return;
    }
    send(MixerLine::command(MixerWord::MediaPlay));
}

void MediaPlayer::pause()
{
    // Remembers what was current when the halt was asked for; play compares against this to tell a
    // resume from a new choice.
    m_haltedTrack = m_currentTrack;
    send(MixerLine::command(MixerWord::MediaPause));
}

void MediaPlayer::stop()
{
    m_haltedTrack = m_currentTrack;
    send(MixerLine::command(MixerWord::MediaStop));
}

void MediaPlayer::next()
{
    send(MixerLine::command(MixerWord::MediaNext));
}

void MediaPlayer::prev()
{
    send(MixerLine::command(MixerWord::MediaPrevious));
}

void MediaPlayer::recordToggle()
{
    // m_recEnabled starts false, so nothing is sent until the mixer has reported the recorder free
    // or setRecEnabled has turned it on.
    if (m_recEnabled) {
        send(MixerLine::command(MixerWord::RecordToggle));
    }
}

void MediaPlayer::getPlaylist()
{
    send(MixerLine::command(MixerWord::MediaGetPlayLists));
}

void MediaPlayer::getTracks()
{
    send(MixerLine::command(MixerWord::MediaGetPlayListTracks, {"~all~"}));
}

void MediaPlayer::getTracksForPlayList(const QString& playList)
{
    if (acceptName(playList, QStringLiteral("The playlist name"))) {
        send(MixerLine::command(MixerWord::MediaGetPlayListTracks, {playList.toUtf8()}));
    }
}

void MediaPlayer::usbMounts()
{
    // The flag is cleared by an answer, by going offline and by a disconnect. If one of these did
    // not clear it, a lost answer would block every later call here.
    if (!m_mountsAsked) {
        askForMounts();
    }
}

void MediaPlayer::askForMounts()
{
    // Only a query that goes to a mixer waits for an answer: the simulation answers none, and a
    // link that is not connected drops it.
    m_mountsAsked = m_link && m_link->linked();
    send(MixerLine::command(MixerWord::UsbMounts));
}

void MediaPlayer::switchTrack(const QString& playListName, const QString& trackName)
{
    switchTo(playListName, trackName);
}

bool MediaPlayer::switchTo(const QString& playListName, const QString& trackName)
{
    // Both names are checked before anything is stored, so a refused track leaves the current pair
    // untouched. The || stops at the first refusal, so nameRefused is emitted once even if both
    // names are bad.
    if (!acceptName(playListName, QStringLiteral("The playlist name")) ||
        !acceptName(trackName, QStringLiteral("The track name"))) {
        return false;
    }
    setCurrentPlayList(playListName);
    setCurrentTrack(trackName);
    send(MixerLine::command(MixerWord::MediaSwitchTrack, {playListName.toUtf8(), trackName.toUtf8()}));
    return true;
}

// ---- Lists, state and recorder ------------------------------------------------------------

void MediaPlayer::setPlayList(const QStringList& list)
{
    // Drops the reply word: "PLISTS^", "A", "B" becomes "A", "B". On an empty list mid(1) is empty
    // too, which lets handleUSBCommands clear the playlists by passing {}.
    const QStringList names = list.mid(1);
    if (names != m_playList) {
        m_playList = names;
        emit playListChanged(m_playList);
    }
}

void MediaPlayer::setTracks(const QStringList& list)
{
    // Two fields go here, the reply word and the playlist the tracks belong to; a reply with no
    // more than these gives an empty list.
    const QStringList names = list.mid(2);
    if (names != m_tracks) {
        m_tracks = names;
        emit tracksChanged(m_tracks);
    }
}

void MediaPlayer::setCurrentTrack(const QString& track)
{
    m_currentTrack = track;
    emit currentTrackChanged(track);
}

void MediaPlayer::setCurrentPlayList(const QString& playList)
{
    m_currentPlayList = playList;
    emit currentPlayListChanged(playList);
}

void MediaPlayer::setPlayerState(int state)
{
    m_playerState = state == PAUSE || state == PLAY ? state : STOP;
    emit playerStateChanged(m_playerState);
}

void MediaPlayer::setRecEnabled(bool recEnabled)
{
    if (recEnabled != m_recEnabled) {
        m_recEnabled = recEnabled;
        emit recEnabledChanged(recEnabled);
    }
}

void MediaPlayer::setIsUSBPresent(bool present)
{
    if (present != m_isUSBPresent) {
        m_isUSBPresent = present;
        emit isUSBPresentChanged(present);
    }
}

void MediaPlayer::setIsRecordingActive(bool active)
{
    if (active == m_isRecordingActive) {
        return;
    }
    m_isRecordingActive = active;
    // Reached only on a real change, so the request goes out once as a recording ends and not on
    // repeated "not recording" reports. updatePlayList holds back while recording, and this makes
    // up for the playlists it skipped.
    if (!active) {
        getPlaylist();
    }
    emit isRecordingActiveChanged(active);
}

void MediaPlayer::updatePlayList()
{
    if (!m_isRecordingActive) {
        getPlaylist();
        getTracks();
    }
}

void MediaPlayer::reQueryMediaStatus(bool offline)
{
    if (offline) {
        // What was asked went with the connection.
        m_mountsAsked = false;
    } else {
        // Unless the strip made as the session starts has asked this connection already.
        usbMounts();
    }
}

void MediaPlayer::onDisconnectedChanged(bool disconnected)
{
    if (disconnected) {
        m_mountsAsked = false;
    }
}

// ---- The mixer's lines --------------------------------------------------------------------

void MediaPlayer::handlePlayerCommands(const QByteArray& cmd)
{
    // "SETD^p.<side>.<word>^<value>", or ".aux.<k>.<value|mute|post>" for the sends.
    QList<QByteArray> path;
    QByteArray value;
    // The indexing below relies on the path having at least three parts; the aux branch needs five
    // and checks for them itself.
    if (!MixerLine::readSet(cmd, 3, &path, &value)) {
        return;
    }
    const QByteArray& word = path.at(2);
    if (word == "mix") {
        // The pair's level is side 0's.
        if (path.at(1).toInt() == 0) {
            setGain(realOf(value), true);
        }
    } else if (word == "mute") {
        // Unlike the level, mute and solo are taken from either side. After a change the second
        // side's matching report finds the value already stored and stops in the setter.
        setMute(value.toInt() != 0, true);
    } else if (word == "solo") {
        setSolo(value.toInt() != 0, true);
    } else if (word == "aux" && path.size() >= 5) {
        const int aux = path.at(3).toInt();
        const QByteArray& sub = path.at(4);
        if (sub == "value") {
            // The int as first argument selects the overload that stores one aux's entry. The
            // overloads taking the value first act on the selected aux and send it unless told
            // otherwise, so the argument types matter here.
            setAuxSendGain(aux, realOf(value));
        } else if (sub == "mute") {
            setAuxSendMute(aux, value.toInt() == 1);
        } else if (sub == "post") {
            setAuxSendPrePost(aux, value.toInt() == 1);
        }
    }
}

void MediaPlayer::handleVarCommands(const QByteArray& varCmd)
{
    QList<QByteArray> path;
    QByteArray value;
    if (!MixerLine::readSet(varCmd, 2, &path, &value)) {
        return;
    }
    const QByteArray& name = path.at(1);
    if (name == "currentTrack") {
        setCurrentTrack(QString::fromUtf8(value));
    } else if (name == "currentState") {
        setPlayerState(value.toInt());
    } else if (name == "currentPlaylist") {
        setCurrentPlayList(QString::fromUtf8(value));
    } else if (name == "recBusy") {
        // The report is the inverse of the property: "1" means busy and gives false, while
        // anything else, unreadable text included, gives true. It is announced even when
        // unchanged, which setRecEnabled would not do.
        m_recEnabled = value.toInt() != 1;
        emit recEnabledChanged(m_recEnabled);
    } else if (name == "isRecording") {
        // Goes through the setter so that the end of a recording also fetches the playlists.
        setIsRecordingActive(value.toInt() == 1);
    }
}

void MediaPlayer::handleUSBCommands(const QByteArray& usbCmd)
{
    const QList<QByteArray> fields = usbCmd.split('^');
    if (usbCmd.startsWith(mixerWordLead(MixerWord::Message))) {
        // split gives at least one field, but the text after the lead is only there with two, so
        // the size is tested before at(1).
        if (fields.size() >= 2 &&
            (fields.at(1).startsWith("$MOUNT") || fields.at(1).startsWith("$UNMOUNT"))) {
            // The sticks changed: an answer still to come may tell of them as they were.
            askForMounts();
        }
        // A message is not the answer to a query, so it must not reach the code below that clears
        // m_mountsAsked.
        return;
    }
    if (!usbCmd.startsWith(mixerWordSpelling(MixerWord::UsbMounts))) {
        return;
    }
    m_mountsAsked = false;
    // The number of fields tells whether a stick is there: "USBMOUNTS" alone splits into one field
    // and means none, while "USBMOUNTS^x" splits into two.
    if (fields.size() >= 2) {
        getPlaylist();
        getTracks();
        m_isUSBPresent = true;
    } else {
        // No stick: nothing to choose from.
        setPlayList({});
        setTracks({});
        setCurrentPlayList(QString());
        setCurrentTrack(QString());
        m_isUSBPresent = false;
    }
    // Announced after every answer, changed or not, and only once the lists have been asked for or
    // cleared.
    emit isUSBPresentChanged(m_isUSBPresent);
}

// ---- The player channel -------------------------------------------------------------------

void MediaPlayer::setGain(double gain, bool fromDevice)
{
    if (fromDevice) {
        // Uses the level noted at the last send where the report stands for it, so that the
        // comparison below sees no change and the stored level does not drift to the mixer's
        // rendering of it.
        gain = m_sent.inFull("mix", gain);
    }
    if (sameLevel(m_gain, gain)) {
        return;
    }
    m_gain = gain;
    emit gainChanged(gain);
    // A level that came from the mixer ends here; sending it on would answer each report with a
    // new command.
    if (!fromDevice) {
        m_sent.note("mix", gain);
        sendBothSides("mix", MixerLine::numberText(gain));
    }
}

void MediaPlayer::setMute(bool mute, bool fromDevice)
{
    if (mute == m_mute) {
        return;
    }
    m_mute = mute;
    emit muteChanged(mute);
    if (!fromDevice) {
        sendBothSides("mute", switchText(mute));
    }
}

void MediaPlayer::setSolo(bool solo, bool fromDevice)
{
    if (solo == m_solo) {
        return;
    }
    if (!fromDevice) {
        sendBothSides("solo", switchText(solo));
    }
    m_solo = solo;
    emit soloChanged(solo);
}

void MediaPlayer::setPan(double pan, bool fromDevice)
{
    // The mixer reports each side's own pan, which is not the player's balance.
    if (fromDevice || pan == m_pan) {
        return;
    }
    if (m_channel) {
        // The channel sends it and announces it back.
        m_channel->setPan(pan);
        // m_pan is deliberately not stored here. The panChanged handler set up in the constructor
        // does that, and it would find no difference and announce nothing if m_pan already held
        // the new value.
        return;
    }
    // Reached when there is no channel object, either from the start or because it has since been
    // deleted.
    for (const QByteArray& command : StereoBalance::panCommands("p", pan)) {
        send(command);
    }
    m_pan = pan;
    emit panChanged(pan);
}

QJsonObject MediaPlayer::toJsonObject() const
{
    return QJsonObject{{QStringLiteral("pan"), m_pan},
                       {QStringLiteral("gain"), m_gain},
                       {QStringLiteral("mute"), m_mute},
                       {QStringLiteral("solo"), m_solo}};
}

void MediaPlayer::fromJsonObject(const QJsonObject& json)
{
    // Only an entirely empty object is skipped. In any other, a missing key reads as 0 or false
    // and is applied like a saved value, so an object holding just "gain" also sets the balance to
    // 0 and clears mute and solo.
    if (json.isEmpty()) {
        return;
    }
    setPan(json.value(QStringLiteral("pan")).toDouble());
    setGain(json.value(QStringLiteral("gain")).toDouble());
    setMute(json.value(QStringLiteral("mute")).toBool());
    setSolo(json.value(QStringLiteral("solo")).toBool());
}

// ---- Aux sends and meters -----------------------------------------------------------------

void MediaPlayer::setSelectedAuxIndex(int index)
{
    // Has to come before the signals, since the three getters look up their tables by this index.
    m_selectedAuxIndex = index;
    emit selectedAuxIndexChanged(index);
    emit auxSendGainChanged(auxSendGain());
    emit auxSendMuteChanged(auxSendMute());
    emit auxSendPrePostChanged(auxSendPrePost());
}

void MediaPlayer::setAuxSendGain(double auxSendGain, bool fromDevice)
{
    const int aux = m_selectedAuxIndex;
    // For aux 3 this is "aux.3.value", both the word sent and the key in m_sent. The overload
    // taking an index builds the same key, which is how a report finds the level sent from here.
    const QByteArray word = "aux." + QByteArray::number(aux) + ".value";
    if (fromDevice) {
        auxSendGain = m_sent.inFull(word, auxSendGain);
    }
    // An aux without an entry reads as 0, so setting it to 0 changes nothing, adds no entry and
    // sends nothing.
    if (aux < 0 || sameLevel(m_auxSendGains.value(aux), auxSendGain)) {
        return;
    }
    if (!fromDevice) {
        m_sent.note(word, auxSendGain);
        sendBothSides(word, MixerLine::numberText(auxSendGain));
    }
    m_auxSendGains[aux] = auxSendGain;
    emit auxSendGainChanged(auxSendGain);
}

// Shared by mute and pre/post, which differ only in the table, the last part of the command word
// and the signal passed as a member pointer.
void MediaPlayer::setSelectedAuxSwitch(QMap<int, bool>& table, bool value, bool fromDevice,
                                       const QByteArray& word, void (MediaPlayer::*changed)(bool))
{
    const int aux = m_selectedAuxIndex;
    // An aux with no entry reads as false, so a first false is neither announced nor sent.
    if (table.value(aux) == value) {
        return;
    }
    table[aux] = value;
    emit(this->*changed)(value);
    // With no aux selected the index is -1, which would make a command for "aux.-1", so the send
    // is left out.
    if (!fromDevice && aux >= 0) {
        sendBothSides("aux." + QByteArray::number(aux) + '.' + word, switchText(value));
    }
}

void MediaPlayer::setAuxSendMute(bool auxSendMute, bool fromDevice)
{
    setSelectedAuxSwitch(m_auxSendMutes, auxSendMute, fromDevice, "mute", &MediaPlayer::auxSendMuteChanged);
}

void MediaPlayer::setAuxSendPrePost(bool auxSendPrePost, bool fromDevice)
{
    setSelectedAuxSwitch(m_auxSendPrePosts, auxSendPrePost, fromDevice, "post",
                         &MediaPlayer::auxSendPrePostChanged);
}

void MediaPlayer::setAuxSendGain(int auxIndex, double value)
{
    if (validAux(auxIndex)) {
        value = m_sent.inFull("aux." + QByteArray::number(auxIndex) + ".value", value);
        // Stored without comparing, so a repeated report for the selected aux is announced again.
        // Other auxes are stored silently, and setSelectedAuxIndex announces their values once
        // they are selected.
        m_auxSendGains[auxIndex] = value;
        if (auxIndex == m_selectedAuxIndex) {
            emit auxSendGainChanged(value);
        }
    }
}

void MediaPlayer::setAuxSendMute(int auxIndex, bool value)
{
    if (validAux(auxIndex)) {
        m_auxSendMutes[auxIndex] = value;
        if (auxIndex == m_selectedAuxIndex) {
            emit auxSendMuteChanged(value);
        }
    }
}

void MediaPlayer::setAuxSendPrePost(int auxIndex, bool value)
{
    if (validAux(auxIndex)) {
        m_auxSendPrePosts[auxIndex] = value;
        if (auxIndex == m_selectedAuxIndex) {
            emit auxSendPrePostChanged(value);
        }
    }
}

void MediaPlayer::updateVuMeters(int LR, double, double vuPost, double vuPostFader, double, double, double,
                                 bool)
{
    const int aux = m_selectedAuxIndex;
    // The send's meter is worked out here from the channel's vuPost and the selected aux's level,
    // and a muted send shows 0. An aux with no entries counts as unmuted with level 0.
    const double send = m_auxSendMutes.value(aux)
                            ? 0.0
                            : MixerChModel::calculateVuPostMeterValue(vuPost, m_auxSendGains.value(aux));
    // The fader meters are announced on every frame, whereas the send meters go through setters
    // that announce only a change.
    if (LR == 0) {
        m_vuPostFaderL = vuPostFader;
        emit vuPostFaderLChanged(vuPostFader);
        setAuxSendVuPostL(send);
    } else {
        m_vuPostFaderR = vuPostFader;
        emit vuPostFaderRChanged(vuPostFader);
        setAuxSendVuPostR(send);
    }
}

// Writes from outside come through here and are announced only when the value differs;
// updateVuMeters sets the field directly.
void MediaPlayer::setVuPostFaderL(double value)
{
    if (value != m_vuPostFaderL) {
        m_vuPostFaderL = value;
        emit vuPostFaderLChanged(value);
    }
}

void MediaPlayer::setVuPostFaderR(double value)
{
    if (value != m_vuPostFaderR) {
        m_vuPostFaderR = value;
        emit vuPostFaderRChanged(value);
    }
}

void MediaPlayer::setAuxSendVuPostL(double value)
{
    // A NaN is never equal, so it is always announced.
    if (!(value == m_auxSendVuPostL)) {
        m_auxSendVuPostL = value;
        emit auxSendVuPostLChanged(value);
    }
}

void MediaPlayer::setAuxSendVuPostR(double value)
{
    if (!(value == m_auxSendVuPostR)) {
        // Stored before the signal, so a slot that reads the property back gets the new value.
        m_auxSendVuPostR = value;
        emit auxSendVuPostRChanged(value);
    }
}

} // namespace Nestra
