#pragma once

#include "Model/mixer/HeldDeviceReports.h"
#include "Model/mixer/SessionDirection.h"
#include "Model/mixer/SessionOpening.h"

#include <QObject>

namespace Nestra {

class EffectsEngines;
class MixerConnect;

// The application's session with the mixer, as the mixer's models know it: what the next
// opening does (the list of systems' sync action), which way the settings go, the I/O devices
// held until that is known, and how the system files stand with the commands a Load or a Send
// handed to the link and the echoes the link hands back. Owned by the mixer model; lives on the
// GUI thread.
class MixerSession : public QObject
{
    Q_OBJECT

public:
    // How the system files stand with what the strips hold.
    enum class SystemWrites
    {
        // The strips hold the system's own values (its Load's and every change since): a save
        // writes them.
        Writable,
        // A Load applies the system's files.
        Loading,
        // A Send applies them and its commands drain for a while; a save asked meanwhile is due
        // once it is over.
        Sending,
        SendingSaveDue,
        // The link still hands back what was sent up to the end of the Load: the echoes of
        // the reset and of the system before may change the strips meanwhile. A save writes
        // the files as the Load left the strips (once: a new system gets its first files) and
        // is made again from the strips once the last echo is in.
        Echoing,
        EchoingSaveDue,
    };

    // What the end of the echoes a Load or a Send waited for means for the files.
    enum class EchoesIn
    {
        NotAwaited, // another mark (one given up on): nothing changes
        Writable,   // the files may be written from the strips again
        SaveDue,    // and the save asked for meanwhile is to be made now
    };

    explicit MixerSession(QObject* parent = nullptr);

    // Follows the sessions the link announces, on the models' thread: their beginnings, the end
    // of their openings and what a mixer reported in them (forgotten at each connection).
    // Called ahead of whoever relays the link's announcements, so that they meet the session's
    // direction; the link is told of every change of the opening from now on.
    void follow(MixerConnect& link, EffectsEngines& engines);
    // A mixer is back after a drop (or the models connect the remembered mixer themselves):
    // keepMixerState when it is back while its session still counted. Back in time, it goes on
    // as its session stood (a question still open stays open); back later, or remembered, it
    // opens a session of its own whose user is asked.
    void mixerBack(bool keepMixerState);

    // The link's session the models were told of last (0 before any), and whether it is a
    // simulation of a mixer. What the models do for a mixer, and the commands they make for
    // it, follow this session, never the link's state as it is on the link's thread by now.
    quint64 number() const { return m_number; }
    bool simulated() const { return m_simulated; }
    // The link began a session. A simulation stands in for the session with the mixer, whose
    // direction it keeps; a connection starts a session not yet asked, unless it turns out to
    // continue the one the drop interrupted (resume). Answers the direction from now on.
    SessionDirection begin(quint64 number, bool simulated);
    // The connection's mixer is the one that went away: back while its session still counted
    // (inTime), it continues that session, which counts as received once its direction was
    // known (the mixer runs what it was sent or what was taken from it). One whose question was
    // open when it went stays not yet asked, unless the user answered Receive while the
    // simulation stood in. Back later, it is a session of its own, not yet asked. Answers the
    // direction from now on.
    SessionDirection resume(bool inTime) const;
    // The simulation stands in for a mixer that went while its question was open: what the user
    // answers now is that mixer's answer as well.
    bool standsInForAnOpenQuestion() const;

    // What the next opening does (until the list of systems says otherwise: takes the mixer's
    // values, as the models do on their own; the list's own first word is a Send). Announces openingChanged
    // when it changed, and tells the link whether to read the dump as one that sends.
    SessionOpening opening() const { return m_opening; }
    void setOpening(SessionOpening opening);
    // Whether the mixer's opening dump is read as a session that sends its own state (only the
    // selected replies are read): the user is to be asked, or the system is sent.
    bool sendFlag() const { return sends(m_opening); }
    static bool sends(SessionOpening opening)
    {
        return opening == SessionOpening::Ask || opening == SessionOpening::Send;
    }

    SessionDirection direction() const { return m_direction; }
    // Whether what the mixer reports now is taken into the system: not while the session with a
    // mixer is still to be told which way the settings go by an opening that asks (or sends).
    bool takesReports() const
    {
        return m_simulated || m_direction != SessionDirection::NotAsked || !sendFlag();
    }
    // Announces directionChanged when it changed.
    void setDirection(SessionDirection direction);
    // The user's answer (a Send, a Receive, a Load while connected): the session goes that way.
    void answer(SessionDirection direction);
    // A Send is over: the next opening keeps the mixer's settings, which are the system's now,
    // or, while the simulation stands in for an open question, sends the system to the mixer back.
    void systemSent();

    HeldDeviceReports& heldDevices() { return m_heldDevices; }
    const HeldDeviceReports& heldDevices() const { return m_heldDevices; }

    SystemWrites systemWrites() const { return m_systemWrites; }
    // A save does not write the strips as they stand: a Load or a Send applies the files, or
    // their echoes are on their way.
    bool systemBusy() const { return m_systemWrites != SystemWrites::Writable; }
    void beginLoad() { m_systemWrites = SystemWrites::Loading; }
    void beginSend() { m_systemWrites = SystemWrites::Sending; }
    // The Load's (or Send's) commands are all handed to the link: the files wait for their
    // echoes when a mark is awaited. True when a save asked meanwhile is to be made now.
    bool endLoad();
    // Whether the files may be written from the strips now; while echoes are on their way the
    // save asked for is due once they are in.
    bool systemFilesWritable();
    // The mark to queue behind the commands handed to the link so far; awaited from now on.
    quint64 awaitEchoes();
    EchoesIn echoesIn(quint64 mark);
    // The system follows the mixer from now on: no echo is awaited, and the files may be
    // written once the Load is over.
    void followMixer();

signals:
    void directionChanged(Nestra::SessionDirection direction);
    void openingChanged(Nestra::SessionOpening opening);
    void answered(Nestra::SessionDirection direction);

private:
    MixerConnect* m_link = nullptr;
    quint64 m_number = 0;
    bool m_simulated = false;
    SessionOpening m_opening = SessionOpening::Receive;
    SessionDirection m_direction = SessionDirection::NotAsked;
    // The direction of the session a connection may continue: the mixer's last one, as it stood
    // when the mixer went.
    SessionDirection m_interrupted = SessionDirection::NotAsked;
    // A simulation stands in for that session; what the user answered while it did.
    bool m_standsIn = false;
    SessionDirection m_answeredMeanwhile = SessionDirection::NotAsked;
    HeldDeviceReports m_heldDevices;
    SystemWrites m_systemWrites = SystemWrites::Writable;
    // The last mark asked of the link behind a Load's commands; 0 once its echoes are all in.
    quint64 m_echoMark = 0;
    quint64 m_awaitedEcho = 0;
};

} // namespace Nestra
