#pragma once

#include "MixerLink/CommandGathering.h"
#include "MixerLink/IMixerLink.h"
#include "MixerLink/IMixerReplySink.h"
#include "MixerLink/IoNexaSetup.h"
#include "MixerLink/KeepAliveAnswers.h"
#include "MixerLink/LinesOnTheirWay.h"
#include "MixerLink/MixerLineOrigin.h"
#include "MixerLink/MixerLinkTimings.h"
#include "MixerLink/QueuedCalls.h"
#include "common/RepeatedConditionReport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QTimer;

namespace Nestra {

class TcpClientThread;

// The application's side of the mixer text protocol. A worker object on a thread of its own
// ("mixer engine"), owning the TCP link and its thread: opens a session ("GET /raw HTTP1.1"),
// skips the mixer's header,
// checks that the mixer is the model the user chose, splits the received text into lines
// for the reply parser and sends the queued commands one at a time. When the link drops
// it simulates the chosen mixer (offline mode), answering preset requests from the
// built-in presets, and reconnects.
//
// The engine knows no model: what it reads from the mixer goes to the reply sink it is given,
// on the engine thread, and everything that changes a model living on the GUI thread reaches
// that model as a queued call (toModels), in the order the lines arrived. The few facts of the
// mixer model it needs (the model's token, its aux count, whether the device view is shown)
// are handed to it as values whenever they change.
//
// The connection runs through the states of LinkState, one at a time:
//
//   Idle --connectToDevice with a host--> Connecting --link connected--> Header
//   Header --blank line--> AwaitingModel --the chosen model's line--> SessionWindow
//   SessionWindow --window ends--> Session
//   What a session's opening does with the mixer's dump is the models' plan (planOpening): the
//   window reads nothing of the connection until the plan of its session has come, and its time
//   runs from then (with no plans expected, from its start, the dump read in full).
//   AwaitingModel --another model's line--> the link is dropped (below)
//   A connection is the mixer's only once its opening (the header and the model line) is over:
//   its session begins with SessionWindow. Until then nothing is queued for it: what the models
//   send goes to the simulation standing in (StandIn... below), or nowhere.
//   Header ... AwaitingModel --the opening's time (the timings' openingMs) from the connection
//                             passes--> the link is dropped, and tried again (said once)
//   Header ... Session --nothing received for the watchdog's time, from the connection on--> drop
//   Every session with a mixer opens with the opening commands (openingCommands), sent once
//   as it enters SessionWindow. The engine knows a mixer from its simulation by the state, so
//   that a mixer connected while the simulation stood in for it opens its session all the same.
//   Header ... Session --drop--> Connecting (a host is set) or Idle; then, with a model chosen,
//                                the simulation of that model (below), and the next attempt
//   simulation asked for --> OfflineHeader --> OfflineAwaitingModel --> OfflineSession (a mixer
//                            model; a loudspeaker-only system stays in OfflineAwaitingModel)
//   A simulated mixer that comes up where no mixer was answers the opening commands itself,
//   from the built-in preset lists; one that stands in for a mixer that went away leaves the
//   lists that mixer gave.
//   OfflineSession --link connected--> StandInHeader --blank line--> StandInAwaitingModel
//   StandInAwaitingModel --the chosen model's line--> SessionWindow (the simulation ends there)
//   StandIn... --drop, another model's line, the opening's time--> OfflineSession, which goes on
//   Offline.../StandIn... --offline mode left--> Connecting or Idle (Header or AwaitingModel while
//                                              connected)
//   OfflineHeader, OfflineAwaitingModel --link connected--> Header
//
// Offline, the header and the model line are those of the simulated mixer, fed in at once.
//
// The mixer shows what it has read by answering the keep-alive's request ("SNAPSHOTLIST^Default"):
// the answer tells that it has read what was written before the request. Besides the keep-alive's
// own at every interval, a request is written as soon as lines whose reading is awaited (number
// lines, delivery marks) have been written and none is outstanding, a few a second at most
// (KeepAliveAnswers, which counts them and also says what is assumed of a mixer's answers). The
// models hear of each request written and each answer read by the link's numbers, in order with
// the echoes and the reports (LinesOnTheirWay); the simulation runs each line as it is written. A mixer that
// talks and does not answer for the timings' answerWaitMs has those waits given up, and the log says so once,
// and once more when it answers again; both times the models hear that it is to be read again
// (readAgainDue).
//
// Failures that a peer repeats at every attempt (the link's errors, a silent mixer, a mixer of
// another model) are logged when they begin, reminded of now and then, and logged once more
// with their count when they end: the link's failures when a connection holds, whichever way the
// session's settings go (the mixer's opening is over and it still talks, an answer to the keep-alive
// or any other line: a mixer that names its model and then falls silent ends nothing), a mixer of
// another model when
// the chosen model answers, both when another mixer is chosen.
class MixerConnect : public IMixerLink
{
    Q_OBJECT
    Q_PROPERTY(SIMULATE_TYPE simulateType READ simulateType WRITE setSimulateType NOTIFY simulateTypeChanged)
    Q_PROPERTY(LinkState linkState READ linkState NOTIFY linkStateChanged)

public:
    enum SIMULATE_TYPE
    {
        SIMULATE_TARN = 0,
        SIMULATE_RIVOA = 1,
        SIMULATE_RIVOB = 2,
        SIMULATE_RIVOC = 3,
        SIMULATE_NONE = 4
    };
    Q_ENUM(SIMULATE_TYPE)

    enum class LinkState
    {
        Idle,                 // no host and no simulation; nothing is sent
        Connecting,           // the link is connecting, or waits for the next attempt after a drop
        Header,               // connected, opening request sent; the mixer's header is skipped
        AwaitingModel,        // header read, keep-alive running; the mixer has not named its model
        SessionWindow,        // the chosen model confirmed; the mixer's state dump arrives
        Session,              // every line is parsed and commands are sent
        OfflineHeader,        // simulated: the simulated mixer's header is being fed
        OfflineAwaitingModel, // simulated, without a mixer model (or before its model line)
        OfflineSession,       // simulated mixer: lines are parsed and commands answered offline
        // Connected while the simulation of the chosen mixer stands in: the mixer's header is
        // skipped, then its model line awaited. The connection is not the mixer's until its
        // opening is over: the models work on the simulation, which answers what they send.
        StandInHeader,
        StandInAwaitingModel
    };
    Q_ENUM(LinkState)

    // What the I/O-device set-up lines need of the application state.
    struct IoNexaContext
    {
        IoNexaSetup::WifiNetwork network;
        bool inMixerMode = true;
    };
    // What the opening of a mixer's session does, as the models decided it (planOpening).
    struct OpeningPlan
    {
        // The mixer's opening dump is read as a session that sends its own state: only the
        // selected replies are read while the window is open.
        bool filtersDump = false;
    };
    // What the engine needs of the mixer model, as values.
    struct MixerFacts
    {
        QByteArray modelToken; // "rivoa", "rivob", "rivoc" or empty
        int auxCount = 0;
        bool inDeviceView = false;
    };

    // models: the object on whose thread the models live; what changes them runs there.
    MixerConnect(const QString& host, QObject& models, const MixerLinkTimings& timings = MixerLinkTimings());
    ~MixerConnect() override;

    // Where the parsed replies go, on the engine thread; given before the engine starts.
    // Without one, replies are read and dropped.
    void setReplySink(std::unique_ptr<IMixerReplySink> sink);
    // Starts the engine's thread.
    void start(QThread::Priority priority = QThread::InheritPriority);
    // Ends the engine thread and waits for it; afterwards everything it did is visible.
    void stop();

    // Callable from any thread.
    // Queues one command (without line end) for the engine thread, in call order, made for
    // the session the models were last told of (sessionBegan). Dropped while sending is
    // switched off; refused when it holds a line end.
    void appendCommand(const QByteArray& cmd);
    // The same, made for the session given: a mixer is sent only the commands made for its own
    // session; one of a session that has ended (a simulation's, a connection's before) is
    // dropped. A simulation answers the commands of any session: nothing leaves the machine.
    void appendCommand(const QByteArray& cmd, quint64 session);
    // The session the models were last told of (sessionBegan); 0 before the first. The one
    // record of it: the models read it here.
    quint64 toldSession() const { return m_toldSession.load(); }
    // Queues a mark behind the commands queued so far: echoesMarked(mark) reaches the models
    // once every echo of those commands has reached them, or once they were dropped unsent.
    // Never dropped itself, also while sending is switched off.
    void markEchoes(quint64 mark);
    // From gatherCommands to the matching handOnGathered, the commands and marks the calling
    // thread makes are gathered, and then queued in the order CommandGathering gives them: each
    // path's last value once, a mute that ends on before the rest and one that ends off after
    // it. A Load or a Send of a system is made so. Other threads' commands are queued as ever.
    void gatherCommands() { m_gathering.begin(); }
    void handOnGathered();
    // Queues a mark behind the commands queued so far for session: delivered(mark) reaches the
    // models once the mixer has read them all, as it shows by answering a keep-alive request
    // written after the last of them (one is written as soon as the mark has passed, unless one
    // is outstanding: within a round trip or two). Nothing comes when they never reach a mixer: the session
    // is a simulation or has ended, or the link drops first (the models hear of the session that
    // follows).
    void awaitDelivery(quint64 mark, quint64 session);
    // Connects to host, expecting the mixer model token ("rivoa", "rivob", "rivoc").
    void connectToDevice(const QString& host, const QString& modelToken);
    void setSimulateType(SIMULATE_TYPE type);
    // While one lives, the commands handed to the link are dropped, from every thread: the
    // models set values that are theirs alone (a reset of the strips). Its end gives the link
    // back the state it found, so that one may live inside another.
    class Silence
    {
    public:
        explicit Silence(MixerConnect& link)
            : m_link(link)
            , m_was(link.m_shouldSendCommand.exchange(false))
        {}
        ~Silence() { m_link.m_shouldSendCommand.store(m_was); }
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

    private:
        MixerConnect& m_link;
        const bool m_was;
    };
    // The port: sendCommand is appendCommand.
    void sendCommand(const QByteArray& command) override { appendCommand(command); }
    bool disconnected() const override { return m_disconnected.load(); }
    bool offlineMode() const override { return isOffline(m_state.load()); }
    // Connected to a mixer whose session the models have been told of: what they send now goes
    // to that mixer.
    bool linked() const override
    {
        return isLinked(m_state.load()) && m_toldSession.load() == m_session.load();
    }
    int presetAnswerMs() const override { return m_timings.presetAnswerMs; }
    LinkState linkState() const { return m_state.load(); }
    SIMULATE_TYPE simulateType() const { return static_cast<SIMULATE_TYPE>(m_simulateType.load()); }
    // Whether the plan the models set last (planOpening) has the opening's dump filtered.
    bool syncSend() const { return m_plannedFilter.load(); }
    bool isConnected() const;
    // Exact, case-sensitive: "rivoa", "rivob", "rivoc"; anything else SIMULATE_NONE.
    static SIMULATE_TYPE simulateType(const QString& modelToken);
    // What every session asks of the mixer first, in this order: its I/O-device support
    // switched on, then its channel, chorus, delay, reverb and room preset lists.
    static QList<QByteArray> openingCommands();
    static bool isOffline(LinkState state);
    // Connected to a mixer whose opening is over: its session runs (SessionWindow, Session). A
    // connection still opening is no session's.
    static bool isLinked(LinkState state);
    // Connected, the opening (the header and the model line) not over yet.
    static bool opens(LinkState state);

    // I/O-device set-up. The context is read when each line is built; until one is given
    // no series is sent.
    void setIoNexaContext(const IoNexaContext& context);
    // Callable from any thread; read by the I/O-device set-up lines.
    void setMixerFacts(const MixerFacts& facts);
    // Queues the set-up line for index; returns its length in bytes (0 when refused).
    int sendIoNexa(int index);
    // Sends the line for every index from 0 to the aux count + 1, pausing after each line;
    // running is read before every line, and the series also ends when the mixer screens
    // are shown outside the device view.
    void sendIoNexaToAll(const std::atomic<bool>& running);

    // The number lines handed to appendCommand that the mixer has not shown yet it has read.
    // Whoever applies the echoes (on the models' thread) tells it of each; the link tells it there
    // of the keep-alive requests written and answered, in order with the echoes and the reports.
    LinesOnTheirWay& linesOnTheirWay() { return m_onTheirWay; }
    // Bytes the link has read from the mixer that the models have not applied yet.
    qint64 unappliedBytes() const;

    // Engine thread: one line without its line end, the mixer's or the echo of one of ours, and
    // one meter frame payload.
    void parseCommand(const QByteArray& line, MixerLineOrigin origin = MixerLineOrigin::Report);
    void decodeVU2(const QByteArray& payload);

    // What the link does with the mixer's state dump while the application is about to send
    // its own state: every complete line of buffer goes, except that for each prefix in list
    // order, every stretch of a line from the prefix to the line's end is handed to take (in
    // the order the lines came; a stretch handed on for one prefix is no longer searched for
    // the next). Only the unfinished last line stays in buffer. One pass over the bytes.
    static void filterSyncSendLines(QByteArray& buffer, const QList<QByteArray>& prefixes,
                                    const std::function<void(const QByteArray&)>& take);

public slots:
    // Callable from any thread; they take effect on the engine thread.
    void setDisconnected(bool disconnected);
    void setOfflineMode(bool offlineMode);
    // From now on the models plan every opening of a mixer's session: after the chosen model's
    // line the link reads nothing more of the connection until the plan of its session has come
    // (planOpening), and its window opens then. Before, an opening reads the mixer's dump in full.
    void expectOpeningPlans() { m_plansExpected.store(true); }
    // What the models decided the opening of session does, as the link carries it out: whether
    // the mixer's dump is read as a session that sends its own state (only the selected replies
    // are read). Once the mixer has named its model (and the link has told how long it was away:
    // mixerBack), whoever follows the link sets the plan of that session; it may set it anew
    // while the window is open. A plan of another session, or one that comes once the window is
    // over, does nothing. The link decides nothing of it itself.
    void planOpening(quint64 session, const OpeningPlan& plan);

signals:
    // Link and engine.
    void requestAppendCommand(const QByteArray& ba, quint64 session);
    void processQueue();
    void requestConnectToHost(const QString& hostAddress, quint16 messagePort);
    void requestDisconnectFromHost();
    void requestStartKeepAliveTimer();
    void requestSendMessage(const QByteArray& message);
    void simulateTypeChanged(Nestra::MixerConnect::SIMULATE_TYPE simulateType);
    void linkStateChanged(Nestra::MixerConnect::LinkState state);
    void connectingToMixer(bool connecting);
    // A session began on the link, numbered from 1 in the order they begin: a connection to the
    // mixer, or a simulation of one. Raised on the models' thread, in order with what the
    // session reports; from then on the commands appended there are made for it.
    void sessionBegan(quint64 session, bool simulated);
    void allCommandsReceived();
    // The chosen mixer named its model after a drop that was not asked for (no other mixer was
    // chosen since), absentMs after that drop, as measured here however busy the models' thread
    // was meanwhile; raised ahead of sessionBegan and connectingToMixer(true). Whether its session
    // goes on, and so how its opening reads the dump, is the models' to decide (planOpening).
    void mixerBack(qint64 absentMs);
    void showHideMixerOfflineWarning();
    void syncSendWaitTimerStarted(bool started);
    void lastCommandReceived();
    // A command or set-up line was not sent because a text would break the line.
    void commandRefused(const QString& error);
    // The models have every echo of the commands queued before markEchoes(mark).
    void echoesMarked(quint64 mark);
    // The mixer has read the commands queued before awaitDelivery(mark, ...).
    void delivered(quint64 mark);
    // The waits for the mixer's reading were given up (it talks and does not answer), or it
    // answers again after that: what the models took meanwhile may not be what it runs, so it is
    // to be read again. Raised on the models' thread, after what the link counts as read then and
    // the marks delivered.
    void readAgainDue();
    // markEchoes, awaitDelivery and planOpening, on to the engine thread (internal).
    void requestEchoMark(quint64 mark);
    void requestOpeningPlan(quint64 session, bool filtersDump);
    void requestDeliveryMark(quint64 mark, quint64 session);
    // A mark, on to the link's thread behind the commands sent before it (internal).
    void requestPassMark(quint64 mark);
    // connectToDevice and setSimulateType, on to the engine thread (internal).
    void requestConnectToDevice(const QString& host, const QString& modelToken);
    void requestSimulation();
    // The replies, the meters and the rest of the connection state are the port's signals.

private slots:
    void onStarted();
    void onFinished();
    void onConnected();
    void onDisconnected();
    void onRequestAppendCommand(const QByteArray& cmd, quint64 session);
    void onRequestEchoMark(quint64 mark);
    void onRequestDeliveryMark(quint64 mark, quint64 session);
    void onOpeningPlan(quint64 session, bool filtersDump);
    void onProcessQueue();
    void onMessageSent(const QByteArray& message);
    void parseData(QByteArray chunk);
    // Bytes from the link: parsed, then reported done with once the models have them. Taken by
    // value: this thread then drops its share of the bytes in code the thread sanitizer sees, so
    // that it orders the parse before the link's thread frees them.
    void onLinkData(QByteArray chunk);
    void onError(const QString& errorString);
    void onSimulateTypeChanged(Nestra::MixerConnect::SIMULATE_TYPE type);
    void onOffliModeChanged(bool offlineMode);
    void onAllCommandReceviedTimeout();
    void onPresetReadTimeout();
    void connectOnEngineThread(const QString& host, const QString& modelToken);
    void onRequestSimulation();

public:
    // For the reply sink, on the engine thread.
    // Runs call on the models' thread after everything handed over before it.
    void toModels(std::function<void()> call) { m_toModels.post(std::move(call)); }
    // Raises signal with values on the models' thread, in the same order.
    template <typename Class, typename... Args, typename... Values>
    void announce(void (Class::*signal)(Args...), Values... values)
    {
        toModels([this, signal, values...] { (this->*signal)(values...); });
    }
    // A preset read has been answered: the next one may go.
    void presetReadAnswered();

private:
    // The engine's state is only touched on its thread; slots called elsewhere go there.
    bool onEngineThread() const;
    void enterState(LinkState next);
    // Where the link is when it is not connected and nothing is simulated.
    LinkState unlinkedState() const { return m_host.isEmpty() ? LinkState::Idle : LinkState::Connecting; }
    // The chosen model's session runs: queued commands go out.
    static bool sends(LinkState state)
    {
        return state == LinkState::SessionWindow || state == LinkState::Session;
    }
    void leaveOfflineMode();
    bool checkModelLine();
    void applySyncSendFilter();
    bool dropWhenOverfull(int pendingBytes, const char* what);
    void answerOffline(const QByteArray& cmd);
    // A mark in the command queue: a line end (which no command holds), then the mark's number
    // for an echo mark, or DeliveryEntry and the number for a delivery mark.
    static QByteArray markEntry(quint64 mark);
    static QByteArray deliveryEntry(quint64 mark);
    static bool isMarkEntry(const QByteArray& entry) { return entry.startsWith('\n'); }
    static bool isDeliveryEntry(const QByteArray& entry) { return entry.startsWith(DeliveryEntry); }
    static constexpr const char* DeliveryEntry = "\nd";
    // Delivery marks travel the link's thread as numbers with this bit set.
    static constexpr quint64 DeliveryBit = quint64(1) << 63;
    // Announces the echo marks queued: the commands before them are dropped, or the echoes of
    // those sent are all in; the commands stay queued. Delivery marks go unanswered.
    void answerQueuedMarks();
    // The link's thread has passed a delivery mark: the keep-alive request written next is the
    // first whose answer tells that the mixer read what went before it.
    void onDeliveryMarkPassed(quint64 mark);
    // The mixer answered a keep-alive request (the first line of its answer, in the order asked).
    void onKeepAliveAnswered();
    // The mixer said a line that answers no request: it talks.
    void onMixerTalked();
    // The delivery marks an answer delivers, or the giving up of the waits.
    void announceDelivered(const QList<quint64>& marks);
    // Writes a keep-alive request behind what was written, so that the mixer shows soon that it
    // has read it: now, or once the requests' spacing has passed.
    void askWhatWasRead();
    // A connection begins or ends: its requests and answers go, and a request waiting for its
    // spacing with them.
    void resetAnswers();
    // A received line of the session, to the parser; the keep-alive's answers are counted.
    void readLine(const QByteArray& line);
    // Empties the queue; the marks in it are answered.
    void dropQueuedCommands();
    // Text the simulated mixer says: read as the link's own bytes, or, while a connection opens
    // with the simulation standing in, as lines of the simulation's session.
    void simulatedText(const QByteArray& text);
    // The connection's opening has not ended within the opening's time: it is dropped.
    void onOpeningTimeout();
    void requestConnect();
    // Hands one command made for session on to the engine thread.
    void queueCommand(const QByteArray& cmd, quint64 session);
    void pause(int ms);

    QThread m_thread;
    const MixerLinkTimings m_timings;
    TcpClientThread* m_link;
    QueuedCalls m_toModels;
    std::unique_ptr<IMixerReplySink> m_replies;
    LinesOnTheirWay m_onTheirWay;

    // Engine thread only.
    QString m_host;
    QString m_modelToken;
    QByteArray m_buffer;
    QList<QByteArray> m_commandQueue;
    const QList<QByteArray> m_selectedCommands;
    // Written on the engine thread only; offlineMode() reads it anywhere.
    std::atomic<LinkState> m_state{LinkState::Idle};
    // The session the link runs (written on the engine thread), and the one the models were told
    // of last (written on the models' thread as they are told); linked() reads both anywhere.
    std::atomic<quint64> m_session{0};
    std::atomic<quint64> m_toldSession{0};
    // A drop is being handled (simulation, pause, then the next attempt): reports of further
    // drops that arrive meanwhile need nothing more, as that handling ends with a new attempt.
    bool m_handlingDrop = false;
    bool m_presetPending = false;
    // The next drop was asked for: another mixer was chosen.
    bool m_requestedDrop = false;
    // Runs from a drop that was not asked for until the chosen mixer names its model again.
    QElapsedTimer m_absence;
    // The session whose opening plan has come (0: none yet), and whether that plan filters the
    // dump. The window of a session whose plan is awaited reads nothing.
    quint64 m_plannedSession = 0;
    bool m_filtersDump = false;
    // The connection's keep-alive requests, their answers and the delivery marks queued on it.
    KeepAliveAnswers m_answers;
    QTimer* m_allCommandsTimer = nullptr;
    QTimer* m_presetReadTimer = nullptr;
    // A request due waits for its spacing.
    QTimer* m_askTimer = nullptr;
    // Runs from a connection until its opening is over.
    QTimer* m_openingTimer = nullptr;
    // The simulation's session that stood in for the mixer whose opening ended last (0: none).
    quint64 m_standInEnded = 0;
    // Keep-alive requests written while the connection opened that the mixer has not answered:
    // no session's, they count for none, and the mixer's first answers are theirs.
    int m_openingRequests = 0;
    // The link's errors (the watchdog's included) until a connection holds.
    Ombrel::RepeatedConditionReport m_linkFailures;
    // Mixers of another model at the chosen address until the chosen model answers.
    Ombrel::RepeatedConditionReport m_wrongModel;
    // A mixer that talks and does not answer the keep-alive requests, until it answers again.
    Ombrel::RepeatedConditionReport m_unanswered;
    // Connections whose opening does not end in its time, until one opens.
    Ombrel::RepeatedConditionReport m_unopened;

    std::mutex m_lifeMutex;

    // Read on other threads.
    std::atomic<bool> m_disconnected{true};
    std::atomic<int> m_simulateType{SIMULATE_NONE};
    // Written by the models only.
    std::atomic<bool> m_plansExpected{false};
    std::atomic<bool> m_plannedFilter{false};
    std::atomic<bool> m_shouldSendCommand{true};
    mutable std::mutex m_ioNexaMutex;
    IoNexaContext m_ioNexaContext;
    MixerFacts m_mixerFacts;
    bool m_ioNexaContextKnown = false;
    QString m_ioNexaRefusal;
    CommandGathering m_gathering;
};

} // namespace Nestra
