#pragma once

#include "Model/mixer/HeldDeviceReports.h"
#include "Model/mixer/IReportedSession.h"
#include "Model/mixer/SessionDirection.h"
#include "Model/mixer/SessionEvent.h"
#include "Model/mixer/SessionOpening.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace Nestra {

class EffectsEngines;
class ISessionActions;
class MixerConnect;

// The application's session with the mixer as the mixer's models are told of it, and every
// decision about it. It takes the events (the link's announcements, the user's answer, a Load,
// the list's and the wizard's choices) and decides in one state what the next opening does
// (shown by the list of systems as its sync action, and told to the link as its send flag),
// which way the settings go, and whether a mixer back after a drop continues its session; what
// a decision starts (the system sent, the user asked, the mixer's settings taken, the opening's
// dump filtered) it hands to its actions (ISessionActions), where it decides it. It
// also keeps the I/O devices held until the direction is known.
// The mixer model owns the one a run has (a list of systems without a mixer model keeps its own);
// it lives on the models' thread.
class MixerSession : public QObject, public IReportedSession
{
    Q_OBJECT

public:
    // Where the session stands. A session with a mixer begins at its opening, which goes as one
    // of the Opens states says; it runs from the end of the opening (or, for a mixer back in time,
    // from its return); when the mixer drops off, the simulation stands in for it until it is
    // back or the offline time is over.
    enum class State
    {
        // No mixer's session runs, or its opening is under way: at its end the user is asked,
        // the system is sent, or the mixer's settings are taken (into a new system).
        OpensAsking,
        OpensSending,
        OpensReceiving,
        OpensNew,
        // The opening of a mixer back within the offline time whose session had the system sent
        // or the mixer's settings taken: what it reports is compared with the session's latest
        // value of each control, and taken by none. At its end it goes on as received, unless a
        // value it reported differs from that: then it is asked.
        OpensComparing,
        // A mixer's session runs: its question is open; a Send (or a Load) was made for it and
        // the mixer has not shown yet that it has read it all; it has; its settings were taken.
        Asking,
        Sending,
        Sent,
        Received,
        // The simulation stands in for a mixer's session that was asking, sending, sent or
        // received when the mixer went (or what the user answered since): back within the offline
        // time the mixer is asked, is sent the system, or goes on as it is.
        StandsInAsking,
        StandsInSending,
        StandsInSent,
        StandsInReceived,
        // The user answered Receive while the simulation stood in: back within the offline time
        // the mixer's settings are taken.
        StandsInReceiving,
    };
    Q_ENUM(State)
    // The three kinds of state: the Opens states, the running ones, and those the simulation
    // stands in for.
    enum class Kind
    {
        Opens,
        Runs,
        StandsIn,
    };

    explicit MixerSession(QObject* parent = nullptr);

    // Follows the link, on the models' thread: the sessions it begins, their openings and ends,
    // what their mixers have read. Called ahead of whoever relays the link's announcements, so
    // that they meet the session's decisions; the link is told of every change of the send flag
    // from now on. A connection's mixer reports its own effects engines: the simulation's go.
    void follow(MixerConnect& link, EffectsEngines& engines);
    // Who carries out what the session starts (the mixer model); none: nothing is started.
    void setActions(ISessionActions* actions) { m_actions = actions; }
    // How long a mixer that dropped off counts as the same session (the link's timings'). A mixer
    // back later, by the absence the link measured, is one asked, however busy this thread was.
    void setOfflineTime(int ms);

    State state() const { return m_state; }
    // What the next opening does: for a running session, what the opening of the mixer back
    // within the offline time would do.
    SessionOpening opening() const;
    SessionDirection direction() const;
    // Whether the mixer's opening dump is read as a session that sends its own state (only the
    // selected replies are read): the user is to be asked, or the system is sent.
    bool sendFlag() const { return sends(opening()); }
    static bool sends(SessionOpening opening)
    {
        return opening == SessionOpening::Ask || opening == SessionOpening::Send;
    }

    // The link's session the models were told of last (0 before any), and whether the link
    // simulates a mixer as they were told last. What the models do for a mixer, and the commands
    // they make for it, follow these, never the link's state as it is on the link's thread by now.
    quint64 number() const override;
    bool simulated() const;

    // Whether what the mixer reports now is taken into the system: not while the session with a
    // mixer is still to be told which way the settings go by an opening that asks (or sends).
    bool takesReports() const override
    {
        return m_state != State::OpensComparing &&
               (simulated() || direction() != SessionDirection::NotAsked || !sendFlag());
    }
    // Has a running session's mixer report every value again; false while one such ask (here or
    // a Receive's) is still to be read by the mixer.
    bool askValuesAgain() override;
    // The mixer is read again ("INIT") behind everything handed to it so far, as the link asks
    // when it gave up waiting for the mixer's answers and when they come back: what it reports
    // then settles what it holds. While the session does not take its reports (an opening, the
    // question open, the simulation) the read waits for it to; behind a Send still being handed
    // over, for its last line; behind an ask under way, for its reading. A new session's opening
    // reads the mixer itself.
    void readAgain();
    void tookValue(const QByteArray& path, const QByteArray& value, MixerLineOrigin origin) override;
    void reportedUntaken(const QByteArray& path, const QByteArray& value,
                         const std::function<void()>& take) override;

    // The user's answer to "Send or Receive?": the session goes that way (the one running, or
    // the one the simulation stands in for, or the next one).
    void answer(SessionDirection direction);
    // The mixer model loads a system: a mixer connected is sent it.
    void loaded();
    // The commands of a Send or a Load are all handed to the link: once the mixer has read them
    // the Send is in.
    void handedOver();
    // The models would connect the mixer remembered from the last run: true while it is still
    // the start's to connect, and then its session is asked. A mixer chosen since (or Go
    // Offline), or the wizard's choice for the mixer it connects, ends it for the run.
    bool rememberedMixer();
    // The models connect a mixer; another one when its address or model differs from the
    // mixer's before, whose session (running, or stood in for) ends then: the next opening does
    // what was still to be done.
    void mixerChosen(bool another);
    // The list of systems and the wizard.
    void tell(SessionEvent event);
    // The list of systems makes a system the one in use while a mixer is connected: takeUp does
    // with it what the next opening says, and then the user is asked when it asks.
    void useSystem(const std::function<void(SessionOpening)>& takeUp);

    HeldDeviceReports& heldDevices() { return m_heldDevices; }
    const HeldDeviceReports& heldDevices() const { return m_heldDevices; }

signals:
    void stateChanged(Nestra::MixerSession::State state);
    void directionChanged(Nestra::SessionDirection direction);
    void openingChanged(Nestra::SessionOpenings::SessionOpening opening);
    // The link simulates a mixer, or no longer does, as the models are told of it now.
    void simulatedChanged(bool simulated);

private:
    // Every change of state goes here: the link's flag and the announcements follow.
    void enter(State next);
    // The link began a session: a connection, or a simulation, which stands in for a running
    // session's mixer (standIn: the offline time runs).
    void begin(bool simulated);
    void standIn();
    // Whether the link simulates a mixer, and whether it is connected to one, as told now.
    void setLinkSide(bool simulating, bool linked);
    // The chosen mixer named its model: back within the offline time it goes on in the session
    // the simulation stood in for.
    void mixerConfirmed();
    // Sets the link the plan of the opening of the mixer's session told now: how it reads the dump.
    void planOpening();
    void openingOver();
    void onDelivered(quint64 mark);
    // The one way the mixer is asked for every value it holds ("INIT", a Receive's or a read
    // again), in the session told last: no other such ask is made until it has shown it read it.
    void askValues();
    // Whether the mixer may be asked for its values now: its session runs and takes its reports.
    bool asksValues() const;
    // A read again due is asked once it may be.
    void askDueRead();
    void offlineTimeOver();
    // What values has for the control at path from now on (within KeptPaths controls).
    static void keep(QHash<QByteArray, QByteArray>& values, const QByteArray& path, const QByteArray& value);
    // The mixer has gone: it is away until its opening's end tells whether it goes on.
    bool mixerAway() const;
    // The session ends for another mixer's: the next opening does what was to be done.
    void leave();
    bool runs() const;
    bool standsIn() const;
    // The kind of state an answer, or a system chosen, puts the session in.
    Kind answeredKind() const;

    MixerConnect* m_link = nullptr;
    ISessionActions* m_actions = nullptr;
    State m_state = State::OpensReceiving;
    // The mixer remembered from the last run may still be connected by the models.
    bool m_rememberedDue = true;
    // The link simulates a mixer, or is connected to one, as the models were told last.
    bool m_simulating = false;
    bool m_linked = false;
    QTimer m_offlineTime;
    // How long the mixer that names its model now was away (mixerBack), or -1.
    qint64 m_absentMs = -1;
    // The delivery mark asked of the link behind a Send's commands (0: none yet).
    quint64 m_deliveryMark = 0;
    quint64 m_awaitedDelivery = 0;
    // The delivery mark behind the last ask for every value of the mixer's; 0 once it was read,
    // or for none in this session.
    quint64 m_valuesAsked = 0;
    // The mixer is to be read again once it may be (readAgain).
    bool m_readAgainDue = false;
    HeldDeviceReports m_heldDevices;
    // What the session had for the mixer, by path, as the lines write it: every value the models
    // took since the opening (an echo of ours, the mixer's report, the simulation's); and, while
    // the mixer is away, the session's latest value of each control: what it had when the mixer
    // went, unless the user changed it since (the echo of our line, the simulation's or the
    // mixer's back). A mixer back goes on only when it holds the latest of each.
    QHash<QByteArray, QByteArray> m_had;
    QHash<QByteArray, QByteArray> m_latest;
    // What a comparing opening's mixer reported that the models hold not (the latest value of a
    // control the simulation reported a value of its own for, a control the session had nothing
    // for), in its order: taken once the mixer goes on.
    // A report's entry is kept once, at its first place, with the last value reported; an echo
    // of ours for its control leaves it without take. A mixer names far fewer controls than
    // KeptPaths: one that reports more new ones is not the one that went.
    struct Untaken
    {
        QByteArray path;
        QByteArray value;
        std::function<void()> take;
    };
    static constexpr int KeptPaths = 8192;
    std::vector<Untaken> m_untaken;
    QHash<QByteArray, std::size_t> m_untakenAt;
};

} // namespace Nestra
