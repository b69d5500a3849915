#pragma once

#include "Model/mixer/SentNumbers.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Nestra {

class IMixerLink;
class IStripHost;
class MixerChModel;

// The mixer's media player (files on a USB stick) and recorder, and the player's stereo
// channel "p.0"/"p.1": transport and list commands, the mixer's reports of the stick,
// playback and recorder, the channel's level, balance, mute, solo and send to the
// selected aux, and its meters. Talks to the one mixer link; its reports arrive queued,
// so everything here runs on the GUI thread.
//
// Playlist and track names travel inside command lines and stand for files on the stick:
// a name with "/", "\", ":", "^", a control character (CR, LF), or that is "." or "..",
// is refused with nameRefused and a warning, and nothing is sent.
class MediaPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList playList READ playList WRITE setPlayList NOTIFY playListChanged)
    Q_PROPERTY(QStringList tracks READ tracks WRITE setTracks NOTIFY tracksChanged)
    Q_PROPERTY(QString currentTrack READ currentTrack WRITE setCurrentTrack NOTIFY currentTrackChanged)
    Q_PROPERTY(
        QString currentPlayList READ currentPlayList WRITE setCurrentPlayList NOTIFY currentPlayListChanged)
    Q_PROPERTY(bool recEnabled READ recEnabled WRITE setRecEnabled NOTIFY recEnabledChanged)
    Q_PROPERTY(bool isRecordingActive READ isRecordingActive WRITE setIsRecordingActive NOTIFY
                   isRecordingActiveChanged)
    Q_PROPERTY(bool isUSBPresent READ isUSBPresent WRITE setIsUSBPresent NOTIFY isUSBPresentChanged)
    Q_PROPERTY(int playerState READ playerState WRITE setPlayerState NOTIFY playerStateChanged)
    Q_PROPERTY(double vuPostFaderR READ vuPostFaderR WRITE setVuPostFaderR NOTIFY vuPostFaderRChanged)
    Q_PROPERTY(double vuPostFaderL READ vuPostFaderL WRITE setVuPostFaderL NOTIFY vuPostFaderLChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(bool solo READ solo WRITE setSolo NOTIFY soloChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(double pan READ pan WRITE setPan NOTIFY panChanged)
    Q_PROPERTY(double auxSendGain READ auxSendGain WRITE setAuxSendGain NOTIFY auxSendGainChanged)
    Q_PROPERTY(bool auxSendMute READ auxSendMute WRITE setAuxSendMute NOTIFY auxSendMuteChanged)
    Q_PROPERTY(bool auxSendPrePost READ auxSendPrePost WRITE setAuxSendPrePost NOTIFY auxSendPrePostChanged)
    Q_PROPERTY(double auxSendVuPostL READ auxSendVuPostL WRITE setAuxSendVuPostL NOTIFY auxSendVuPostLChanged)
    Q_PROPERTY(double auxSendVuPostR READ auxSendVuPostR WRITE setAuxSendVuPostR NOTIFY auxSendVuPostRChanged)
    Q_PROPERTY(
        int selectedAuxIndex READ selectedAuxIndex WRITE setSelectedAuxIndex NOTIFY selectedAuxIndexChanged)

public:
    // What the mixer reports as "currentState"; there is no state 1.
    enum PlayerStates
    {
        STOP = 0,
        PAUSE = 2,
        PLAY = 3,
    };
    Q_ENUM(PlayerStates)

    // The aux indexes the send tables take.
    static constexpr int AuxSlots = 20;

    // The player of host's mixer model: sends through host as its strips do and hears the
    // mixer's player, list and USB replies on the link the model has now (the model makes it
    // first); without a host it sends nothing. The balance is that of the model's strip of the
    // player's two sides: set there and shown from there, so the player shows the balance its
    // sides were last sent, a reset's included.
    explicit MediaPlayer(IStripHost* host = nullptr, QObject* parent = nullptr);

    QStringList playList() const { return m_playList; }
    QStringList tracks() const { return m_tracks; }
    QString currentTrack() const { return m_currentTrack; }
    QString currentPlayList() const { return m_currentPlayList; }
    bool recEnabled() const { return m_recEnabled; }
    void setRecEnabled(bool recEnabled);
    bool isRecordingActive() const { return m_isRecordingActive; }
    bool isUSBPresent() const { return m_isUSBPresent; }
    void setIsUSBPresent(bool present);
    int playerState() const { return m_playerState; }
    double vuPostFaderL() const { return m_vuPostFaderL; }
    void setVuPostFaderL(double value);
    double vuPostFaderR() const { return m_vuPostFaderR; }
    void setVuPostFaderR(double value);
    bool mute() const { return m_mute; }
    bool solo() const { return m_solo; }
    double gain() const { return m_gain; }
    double pan() const { return m_pan; }
    int selectedAuxIndex() const { return m_selectedAuxIndex; }
    // The send to the selected aux; 0 or false when it has no entry.
    double auxSendGain() const { return m_auxSendGains.value(m_selectedAuxIndex); }
    bool auxSendMute() const { return m_auxSendMutes.value(m_selectedAuxIndex); }
    bool auxSendPrePost() const { return m_auxSendPrePosts.value(m_selectedAuxIndex); }
    double auxSendVuPostL() const { return m_auxSendVuPostL; }
    double auxSendVuPostR() const { return m_auxSendVuPostR; }

    // The saved channel: "pan", "gain", "mute" and "solo".
    QJsonObject toJsonObject() const;
    // Applies a saved channel as the user's changes (what differs is sent); an empty
    // object does nothing.
    void fromJsonObject(const QJsonObject& json);

    // Transport and lists.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void next();
    Q_INVOKABLE void prev();
    // "RECTOGGLE" while the recorder is free.
    Q_INVOKABLE void recordToggle();
    Q_INVOKABLE void getPlaylist();
    Q_INVOKABLE void getTracks();
    // An empty name asks for the tracks of no playlist.
    Q_INVOKABLE void getTracksForPlayList(const QString& playList);
    // Asks the mixer for its USB sticks, unless it was asked on this connection and has not
    // answered yet (the strip made as a session starts asks beside the connection's own query).
    Q_INVOKABLE void usbMounts();
    // Makes the pair current and asks the mixer to play that track next.
    Q_INVOKABLE void switchTrack(const QString& playListName, const QString& trackName);

public slots:
    // The mixer's list replies, every field of the line: "PLISTS^" and the playlists;
    // "PLIST_TRACKS^", the playlist and the tracks. Announced only when the list changes.
    void setPlayList(const QStringList& list);
    void setTracks(const QStringList& list);
    // One side's meters (LR 0 left, else right); the send meter follows the selected aux.
    void updateVuMeters(int LR, double vuPre, double vuPost, double vuPostFader, double vuGateIn,
                        double vuCompOut, double vuCompMeter, bool gated);
    // The mixer's "p." lines (either side), "var." lines and USB lines.
    void handlePlayerCommands(const QByteArray& cmd);
    void handleVarCommands(const QByteArray& varCmd);
    void handleUSBCommands(const QByteArray& usbCmd);

    // The player channel; both sides get every change, side 0 first. A balance from the
    // mixer is never taken (the sides' pans are not the balance).
    void setMute(bool mute, bool fromDevice = false);
    void setSolo(bool solo, bool fromDevice = false);
    void setGain(double gain, bool fromDevice = false);
    void setPan(double pan, bool fromDevice = false);

    // Stored and always announced; nothing is sent.
    void setCurrentTrack(const QString& track);
    void setCurrentPlayList(const QString& playList);
    // STOP, PAUSE or PLAY; anything else is STOP. Always announced.
    void setPlayerState(int state);
    // Asks for the lists again, unless a recording runs.
    void updatePlayList();

    // The send to the selected aux (none selected: a level does nothing, a switch is kept
    // under -1 and announced, nothing is sent).
    void setAuxSendGain(double auxSendGain, bool fromDevice = false);
    void setAuxSendMute(bool auxSendMute, bool fromDevice = false);
    void setAuxSendPrePost(bool auxSendPrePost, bool fromDevice = false);
    // One aux's entry as the mixer reported it (0 to 19, others ignored); announced when it
    // is the selected aux.
    void setAuxSendGain(int auxIndex, double value);
    void setAuxSendMute(int auxIndex, bool value);
    void setAuxSendPrePost(int auxIndex, bool value);
    // Selects the aux and announces its three send values, also when unchanged.
    void setSelectedAuxIndex(int index);
    void setAuxSendVuPostL(double value);
    void setAuxSendVuPostR(double value);

    // When a recording ends the playlists are asked for again.
    void setIsRecordingActive(bool active);
    // Back online: asks for the stick's mounts (once: see usbMounts).
    void reQueryMediaStatus(bool offline);
    // A connection that went takes an unanswered query with it.
    void onDisconnectedChanged(bool disconnected);

signals:
    void playListChanged(const QStringList& playList);
    void tracksChanged(const QStringList& tracks);
    void vuPostFaderRChanged(double vuPostFaderR);
    void vuPostFaderLChanged(double vuPostFaderL);
    void muteChanged(bool mute);
    void soloChanged(bool solo);
    void gainChanged(double gain);
    void panChanged(double pan);
    void currentTrackChanged(const QString& currentTrack);
    void playerStateChanged(int playerState);
    void currentPlayListChanged(const QString& currentPlayList);
    void recEnabledChanged(bool recEnabled);
    void isUSBPresentChanged(bool isUSBPresent);
    void auxSendGainChanged(double auxSendGain);
    void selectedAuxIndexChanged(int selectedAuxIndex);
    void auxSendMuteChanged(bool auxSendMute);
    void auxSendPrePostChanged(bool auxSendPrePost);
    void auxSendVuPostLChanged(double auxSendVuPostL);
    void auxSendVuPostRChanged(double auxSendVuPostR);
    void isRecordingActiveChanged(bool isRecordingActive);
    // A playlist or track name was refused; message names it and says why.
    void nameRefused(const QString& message);

private:
    // One command line to the mixer.
    void send(const QByteArray& command) const;
    // "USBMOUNTS", whether or not an earlier query is unanswered (the sticks changed since).
    void askForMounts();
    // "SETD^p.0.<word>^<value>", then the same for side 1.
    void sendBothSides(const QByteArray& word, const QByteArray& value) const;
    // switchTrack; false, sending nothing, when a name is refused.
    bool switchTo(const QString& playListName, const QString& trackName);
    // False, with a warning and nameRefused, when name is no plain name.
    bool acceptName(const QString& name, const QString& what);
    // Stores a switch for the selected aux and announces it; sends it unless fromDevice.
    void setSelectedAuxSwitch(QMap<int, bool>& table, bool value, bool fromDevice, const QByteArray& word,
                              void (MediaPlayer::*changed)(bool));

    IStripHost* m_host;
    IMixerLink* m_link;
    QPointer<MixerChModel> m_channel;

    QStringList m_playList;
    QStringList m_tracks;
    QString m_haltedTrack;
    double m_vuPostFaderL = 0.0;
    double m_vuPostFaderR = 0.0;
    bool m_mute = false;
    bool m_solo = false;
    double m_gain = 0.0;
    // The levels last sent, which the mixer's reports of them stand for.
    SentNumbers m_sent;
    double m_pan = 0.5;
    QString m_currentTrack;
    int m_playerState = STOP;
    QString m_currentPlayList;
    bool m_recEnabled = false;
    bool m_isUSBPresent = false;
    // "USBMOUNTS" went to the connected mixer and its answer has not come.
    bool m_mountsAsked = false;
    int m_selectedAuxIndex = -1;
    QMap<int, double> m_auxSendGains;
    QMap<int, bool> m_auxSendMutes;
    QMap<int, bool> m_auxSendPrePosts;
    double m_auxSendVuPostL = 0.0;
    double m_auxSendVuPostR = 0.0;
    bool m_isRecordingActive = false;
};

} // namespace Nestra
