#include "MixerLink/MixerConnect.h"

#include "MixerLink/MixerLine.h"
#include "MixerLink/MixerReplyParser.h"
#include "MixerLink/ModelEngines.h"
#include "MixerLink/OfflinePresets.h"
#include "MixerLink/TcpClientThread.h"
#include "common/NetworkTargets.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

namespace Nestra {

namespace {
// Transitions are logged at debug level, off unless QT_LOGGING_RULES asks for them.
Q_LOGGING_CATEGORY(lcMixerLink, "ombrel.mixer.link", QtInfoMsg)
} // namespace

namespace {

constexpr quint16 DefaultMixerPort = 80;

const QByteArray OpeningRequest = QByteArrayLiteral("GET /raw HTTP1.1\n\n");

const char* const ModelTokens[] = {"rivoa", "rivob", "rivoc"};

// The line by which the mixer names its model.
QByteArray modelLine(const QString& token)
{
    return MixerLine::command(MixerWord::SetText, {"model", token.toUtf8()}) + '\n';
}

bool loopsBack(const QByteArray& command)
{
    return command.startsWith(mixerWordLead(MixerWord::SetNumber)) && !command.contains(".vca") &&
           !command.contains(".stereoIndex");
}

QString modelToken(MixerConnect::SIMULATE_TYPE type)
{
    switch (type) {
    case MixerConnect::SIMULATE_RIVOA:
        return QStringLiteral("rivoa");
    case MixerConnect::SIMULATE_RIVOB:
        return QStringLiteral("rivob");
    case MixerConnect::SIMULATE_RIVOC:
        return QStringLiteral("rivoc");
    default:
        return {};
    }
}

// The effects engine types the simulated mixers report after their model line.
QList<QByteArray> simulatedEffects(MixerConnect::SIMULATE_TYPE type)
{
    const QVector<int> engines = ModelEngines::of(modelToken(type));
    QList<QByteArray> lines;
    for (int i = 0; i < engines.size(); ++i) {
        lines.append(
            MixerLine::setValue("f." + QByteArray::number(i) + ".fxtype", QByteArray::number(engines.at(i))) +
            '\n');
    }
    return lines;
}

// What the link takes from the mixer's state dump while the application is about to send its
// own state: the media lines, messages and preset replies, which effects engine each slot runs,
// so that the engines sent the application's presets are there to show them, and the answers to
// the keep-alive, which tell what the mixer has read. The filter hands on what it takes prefix by
// prefix: the answers come last, so that none is handed on ahead of a report that came before it
// (one handed on behind a later report only keeps that report counted as made before the mixer
// read our lines).
QList<QByteArray> syncSendKept()
{
    QList<QByteArray> kept{
        mixerWordSpelling(MixerWord::UsbMounts),      mixerWordLead(MixerWord::SetNumber) + "var",
        mixerWordLead(MixerWord::PlayLists),          mixerWordLead(MixerWord::PlayListTracks),
        mixerWordSpelling(MixerWord::UpdatePlayList), mixerWordLead(MixerWord::Message),
        mixerWordLead(MixerWord::PresetList),         mixerWordLead(MixerWord::ReadPreset)};
    for (int slot = 0; slot < 4; ++slot) {
        kept.append(mixerWordLead(MixerWord::SetNumber) + "f." + QByteArray::number(slot) + ".fxtype^");
    }
    kept.append(mixerWordLead(MixerWord::SnapshotList));
    return kept;
}

// The keep-alive's request, which a mixer answers: the link writes it at every interval.
const QByteArray& keepAliveRequest()
{
    static const QByteArray request = MixerLine::command(MixerWord::SnapshotList, {"Default"}) + '\n';
    return request;
}

quint16 mixerPort()
{
    return Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::MixerPort, DefaultMixerPort);
}

Ombrel::RepeatedConditionReport failureReport(const char* subject, const MixerLinkTimings& timings)
{
    Ombrel::RepeatedConditionReport::Options options;
    options.reminderInterval = std::chrono::milliseconds(timings.failureReminderMs);
    options.clock = timings.logClock;
    // The link lives as long as the mixer model: until the application quits.
    options.endReason = "still going on at shutdown";
    return Ombrel::RepeatedConditionReport(
        subject,
        [](const std::string& line) { qCWarning(lcMixerLink).noquote() << QString::fromStdString(line); },
        options);
}

} // namespace

MixerConnect::MixerConnect(const QString& host, QObject& models, const MixerLinkTimings& timings)
    : m_timings(timings)
    , m_link(new TcpClientThread(timings))
    , m_toModels(models)
    , m_host(host)
    , m_selectedCommands(syncSendKept())
    , m_answers(timings)
    , m_linkFailures(failureReport("Mixer link", timings))
    , m_wrongModel(failureReport("Mixer model check", timings))
    , m_unanswered(failureReport("Mixer keep-alive answers", timings))
    , m_unopened(failureReport("Mixer opening", timings))
{
    m_thread.setObjectName(QStringLiteral("mixer engine")); // the system thread's name
    moveToThread(&m_thread);
    m_buffer.reserve(102400);

    connect(m_link, &TcpClientThread::connected, this, &MixerConnect::onConnected);
    connect(m_link, &TcpClientThread::disconnected, this, &MixerConnect::onDisconnected);
    connect(m_link, &TcpClientThread::messageSent, this, &MixerConnect::onMessageSent);
    connect(m_link, &TcpClientThread::messageReceived, this, &MixerConnect::onLinkData);
    connect(m_link, &TcpClientThread::error, this, &MixerConnect::onError);
    connect(this, &MixerConnect::requestConnectToHost, m_link, &TcpClientThread::connectToHost);
    connect(this, &MixerConnect::requestDisconnectFromHost, m_link, &TcpClientThread::disconnectFromHost);
    connect(this, &MixerConnect::requestStartKeepAliveTimer, m_link, &TcpClientThread::startKeepAliveTimer);
    connect(this, &MixerConnect::requestSendMessage, m_link, &TcpClientThread::sendMessage);
    // The link's thread echoes each command once it is written; a mark passed through it comes
    // back behind the echoes of the commands sent before it.
    connect(this, &MixerConnect::requestPassMark, m_link, &TcpClientThread::passMark);
    connect(m_link, &TcpClientThread::markPassed, this, [this](quint64 mark) {
        if (mark & DeliveryBit) {
            onDeliveryMarkPassed(mark & ~DeliveryBit);
        } else {
            announce(&MixerConnect::echoesMarked, mark);
        }
    });
    m_link->start(QThread::InheritPriority);

    connect(&m_thread, &QThread::started, this, &MixerConnect::onStarted);
    connect(&m_thread, &QThread::finished, this, &MixerConnect::onFinished);
    connect(this, &MixerConnect::requestAppendCommand, this, &MixerConnect::onRequestAppendCommand,
            Qt::QueuedConnection);
    connect(this, &MixerConnect::requestEchoMark, this, &MixerConnect::onRequestEchoMark,
            Qt::QueuedConnection);
    connect(this, &MixerConnect::requestDeliveryMark, this, &MixerConnect::onRequestDeliveryMark,
            Qt::QueuedConnection);
    connect(this, &MixerConnect::requestOpeningPlan, this, &MixerConnect::onOpeningPlan,
            Qt::QueuedConnection);
    connect(this, &MixerConnect::processQueue, this, &MixerConnect::onProcessQueue, Qt::QueuedConnection);
    connect(this, &MixerConnect::requestConnectToDevice, this, &MixerConnect::connectOnEngineThread,
            Qt::QueuedConnection);
    connect(this, &MixerConnect::requestSimulation, this, &MixerConnect::onRequestSimulation,
            Qt::QueuedConnection);
    qRegisterMetaType<SIMULATE_TYPE>("SIMULATE_TYPE");
    qRegisterMetaType<LinkState>();
    qRegisterMetaType<MixerLineOrigin>();
}

MixerConnect::~MixerConnect()
{
    stop();
    emit requestDisconnectFromHost();
    m_link->stop();
    disconnect();
    delete m_link;
}

void MixerConnect::setReplySink(std::unique_ptr<IMixerReplySink> sink)
{
    Q_ASSERT(!m_thread.isRunning());
    m_replies = std::move(sink);
}

void MixerConnect::start(QThread::Priority priority)
{
    m_thread.start(priority);
}

void MixerConnect::stop()
{
    m_thread.quit();
    m_thread.wait();
    // The thread's last unlock (onFinished) orders all it did before what follows here.
    std::lock_guard<std::mutex> lock(m_lifeMutex);
}

// ---- Calls from other threads ----

void MixerConnect::appendCommand(const QByteArray& cmd)
{
    appendCommand(cmd, m_toldSession.load());
}

void MixerConnect::appendCommand(const QByteArray& cmd, quint64 session)
{
    if (!m_shouldSendCommand.load()) {
        return;
    }
    if (cmd.contains('\n') || cmd.contains('\r')) {
        const QString error = QStringLiteral("A mixer command holds a line break and was not sent: %1")
                                  .arg(QString::fromUtf8(cmd.left(80)).simplified());
        qCWarning(lcMixerLink).noquote() << error;
        announce(&MixerConnect::commandRefused, error);
        return;
    }
    if (!m_gathering.take(cmd, session)) {
        queueCommand(cmd, session);
    }
}

void MixerConnect::queueCommand(const QByteArray& cmd, quint64 session)
{
    // A line is on its way from the moment it is queued: one counted for each that goes, so that
    // a gathered control counts the one line the gathering hands on.
    if (loopsBack(cmd)) {
        m_onTheirWay.handed(MixerLine::path(cmd), session);
    }
    emit requestAppendCommand(cmd, session);
}

void MixerConnect::markEchoes(quint64 mark)
{
    if (!m_gathering.takeMark(mark)) {
        emit requestEchoMark(mark);
    }
}

void MixerConnect::handOnGathered()
{
    const CommandGathering::Batch batch = m_gathering.end();
    for (const CommandGathering::Command& command : batch.commands) {
        queueCommand(command.line, command.session);
    }
    for (const quint64 mark : batch.marks) {
        emit requestEchoMark(mark);
    }
}

void MixerConnect::awaitDelivery(quint64 mark, quint64 session)
{
    emit requestDeliveryMark(mark, session);
}

void MixerConnect::planOpening(quint64 session, const OpeningPlan& plan)
{
    m_plannedFilter.store(plan.filtersDump);
    emit requestOpeningPlan(session, plan.filtersDump);
}

void MixerConnect::connectToDevice(const QString& host, const QString& modelToken)
{
    emit requestConnectToDevice(host, modelToken);
}

void MixerConnect::setSimulateType(SIMULATE_TYPE type)
{
    m_simulateType.store(type);
    emit requestSimulation();
}

void MixerConnect::onRequestSimulation()
{
    const SIMULATE_TYPE type = simulateType();
    announce(&MixerConnect::simulateTypeChanged, type);
    onSimulateTypeChanged(type);
}

bool MixerConnect::isConnected() const
{
    return m_link->isConnected();
}

qint64 MixerConnect::unappliedBytes() const
{
    return m_link->unparsedBytes();
}

QList<QByteArray> MixerConnect::openingCommands()
{
    QList<QByteArray> commands{MixerLine::setValue("settings.ioNexa", "1")};
    for (const char* kind : {"ch", "fxcho", "fxdel", "fxrev", "fxroom"}) {
        commands.append(MixerLine::presetList(QLatin1String(kind)));
    }
    return commands;
}

MixerConnect::SIMULATE_TYPE MixerConnect::simulateType(const QString& token)
{
    if (token == QLatin1String("rivoa")) {
        return SIMULATE_RIVOA;
    }
    if (token == QLatin1String("rivob")) {
        return SIMULATE_RIVOB;
    }
    if (token == QLatin1String("rivoc")) {
        return SIMULATE_RIVOC;
    }
    return SIMULATE_NONE;
}

bool MixerConnect::isOffline(LinkState state)
{
    return state == LinkState::OfflineHeader || state == LinkState::OfflineAwaitingModel ||
           state == LinkState::OfflineSession || state == LinkState::StandInHeader ||
           state == LinkState::StandInAwaitingModel;
}

bool MixerConnect::opens(LinkState state)
{
    return state == LinkState::Header || state == LinkState::AwaitingModel ||
           state == LinkState::StandInHeader || state == LinkState::StandInAwaitingModel;
}

bool MixerConnect::isLinked(LinkState state)
{
    return sends(state);
}

// ---- Engine thread ----

void MixerConnect::onStarted()
{
    m_allCommandsTimer = new QTimer(this);
    m_allCommandsTimer->setSingleShot(true);
    m_allCommandsTimer->setInterval(m_timings.allCommandsWindowMs);
    connect(m_allCommandsTimer, &QTimer::timeout, this, &MixerConnect::onAllCommandReceviedTimeout);

    m_presetReadTimer = new QTimer(this);
    m_presetReadTimer->setSingleShot(true);
    m_presetReadTimer->setInterval(m_timings.presetReadTimeoutMs);
    connect(m_presetReadTimer, &QTimer::timeout, this, &MixerConnect::onPresetReadTimeout);

    m_askTimer = new QTimer(this);
    m_askTimer->setSingleShot(true);
    connect(m_askTimer, &QTimer::timeout, this, [this] {
        // Unless a request written meanwhile (the keep-alive's own) has taken its place.
        if (m_answers.requestDue()) {
            askWhatWasRead();
        }
    });

    m_openingTimer = new QTimer(this);
    m_openingTimer->setSingleShot(true);
    m_openingTimer->setInterval(m_timings.openingMs);
    connect(m_openingTimer, &QTimer::timeout, this, &MixerConnect::onOpeningTimeout);

    announce(&MixerConnect::disconnectedChanged, m_disconnected.load());
}

void MixerConnect::onFinished()
{
    // The timers belong to this thread; they go before it ends.
    for (QTimer** timer : {&m_allCommandsTimer, &m_presetReadTimer, &m_askTimer, &m_openingTimer}) {
        delete *timer;
        *timer = nullptr;
    }
    std::lock_guard<std::mutex> lock(m_lifeMutex);
}

bool MixerConnect::onEngineThread() const
{
    return QThread::currentThread() == &m_thread;
}

void MixerConnect::enterState(LinkState next)
{
    const LinkState previous = m_state.load();
    if (previous == next) {
        return;
    }
    qCDebug(lcMixerLink) << "Mixer link:" << previous << "->" << next;
    if (previous == LinkState::SessionWindow) {
        if (m_allCommandsTimer) {
            m_allCommandsTimer->stop();
        }
    }
    const bool begins = next == LinkState::SessionWindow || next == LinkState::OfflineHeader;
    // A connection whose opening is over, or a simulation, begins a session of its own. Its number
    // goes ahead of the state, so that whoever reads the state it begins with (linked()) finds the
    // session that state is of.
    const quint64 session = begins ? ++m_session : m_session.load();
    m_state.store(next);
    if (!opens(next) && m_openingTimer) {
        m_openingTimer->stop();
    }
    if (begins) {
        const bool simulated = next == LinkState::OfflineHeader;
        toModels([this, session, simulated] {
            m_toldSession.store(session);
            emit sessionBegan(session, simulated);
        });
    }
    // Without plans from the models the window opens with the state; else with its plan.
    if (next == LinkState::SessionWindow && !m_plansExpected.load()) {
        m_plannedSession = session;
        m_filtersDump = false;
        m_allCommandsTimer->start();
    }
    announce(&MixerConnect::linkStateChanged, next);
}

void MixerConnect::requestConnect()
{
    emit requestConnectToHost(m_host, mixerPort());
}

void MixerConnect::connectOnEngineThread(const QString& host, const QString& modelToken)
{
    const bool connected = m_link->isConnected();
    if (host == m_host && modelToken == m_modelToken && connected) {
        return;
    }
    // A mixer chosen is no mixer back, whichever it is.
    m_absence.invalidate();
    if (host != m_host || modelToken != m_modelToken) {
        // The failures were another mixer's.
        const std::string instead =
            (host.isEmpty() ? QStringLiteral("no mixer chosen")
                            : QStringLiteral("another mixer chosen (%1, %2)").arg(host, modelToken))
                .toStdString();
        m_linkFailures.ended(instead);
        m_wrongModel.ended(instead);
        m_unanswered.ended(instead);
        m_unopened.ended(instead);
    }
    m_host = host;
    m_modelToken = modelToken;
    if (connected) {
        m_requestedDrop = true;
        emit requestDisconnectFromHost();
    } else if (!m_host.isEmpty()) {
        if (m_state.load() == LinkState::Idle) {
            enterState(LinkState::Connecting);
        }
        requestConnect();
    }
}

void MixerConnect::onConnected()
{
    // The connection is not the mixer's before its opening is over: a simulation of the chosen
    // mixer goes on standing in for it until then.
    if (m_state.load() == LinkState::OfflineSession) {
        enterState(LinkState::StandInHeader);
    } else {
        // A simulation without a mixer (a loudspeaker-only system) ends.
        const bool wasOffline = offlineMode();
        m_simulateType.store(SIMULATE_NONE);
        enterState(LinkState::Header);
        if (wasOffline) {
            announce(&MixerConnect::offlineModeChanged, false);
        }
    }
    m_openingTimer->start();

    dropQueuedCommands();
    m_buffer.clear();
    resetAnswers();
    m_openingRequests = 0;
    m_presetPending = false;
    if (m_presetReadTimer) {
        m_presetReadTimer->stop();
    }
    emit requestSendMessage(OpeningRequest);
}

void MixerConnect::pause(int ms)
{
    if (ms > 0) {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

bool MixerConnect::dropWhenOverfull(int pendingBytes, const char* what)
{
    if (pendingBytes <= m_timings.maxPendingBytes) {
        return false;
    }
    m_buffer.clear();
    if (isLinked(m_state.load()) || opens(m_state.load())) {
        qCWarning(lcMixerLink).noquote()
            << QStringLiteral("The mixer at %1 sent %2 bytes %3; dropping the connection")
                   .arg(m_host)
                   .arg(pendingBytes)
                   .arg(QLatin1String(what));
        emit requestDisconnectFromHost();
    }
    return true;
}

void MixerConnect::onLinkData(QByteArray chunk) // NOLINT(performance-unnecessary-value-param)
{
    parseData(chunk);
    // The link reads on once the models have applied what these bytes said: the report travels
    // behind the calls they caused, so that neither this thread nor the models' falls behind
    // by more than the link's limit.
    toModels([link = m_link, size = qint64(chunk.size())] { link->consumed(size); });
}

void MixerConnect::parseData(QByteArray chunk)
{
    chunk.replace('\r', QByteArray());
    m_buffer.append(chunk);

    const LinkState state = m_state.load();
    if (state == LinkState::Header || state == LinkState::StandInHeader ||
        state == LinkState::OfflineHeader) {
        const int end = m_buffer.indexOf("\n\n");
        if (end < 0) {
            // Only the last byte can begin the header's closing blank line.
            m_buffer = m_buffer.right(1);
            return;
        }
        m_buffer.remove(0, end + 2);
        if (state == LinkState::OfflineHeader) {
            enterState(LinkState::OfflineAwaitingModel);
        } else {
            enterState(state == LinkState::Header ? LinkState::AwaitingModel
                                                  : LinkState::StandInAwaitingModel);
            emit requestStartKeepAliveTimer();
        }
    }

    const LinkState now = m_state.load();
    if (now == LinkState::SessionWindow && m_plannedSession != m_session.load()) {
        // The session's plan is still to come: its bytes wait for it.
        dropWhenOverfull(m_buffer.size(), "before its session's opening was planned");
        return;
    }
    if (now == LinkState::SessionWindow || now == LinkState::Session || now == LinkState::OfflineSession) {
        if (now == LinkState::SessionWindow && m_filtersDump) {
            applySyncSendFilter();
        } else {
            int start = 0;
            for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n', start)) {
                const QByteArray line = m_buffer.mid(start, end - start);
                start = end + 1;
                readLine(line);
            }
            m_buffer.remove(0, start);
        }
        dropWhenOverfull(m_buffer.size(), "without a line end");
        return;
    }

    // Before the session: meter and spectrum lines are dropped; anything else waits for
    // the model line.
    while (m_buffer.startsWith(mixerWordLead(MixerWord::Spectrum)) ||
           m_buffer.startsWith(mixerWordLead(MixerWord::Meters))) {
        const int end = m_buffer.indexOf('\n');
        if (end < 0) {
            break;
        }
        m_buffer.remove(0, end + 1);
    }
    if (!checkModelLine()) {
        dropWhenOverfull(m_buffer.size(), "without announcing its model");
        return;
    }
    // What came with the model line begins the session (the start of the mixer's state dump):
    // it is read now, in the session's window, not with the next bytes.
    const LinkState session = m_state.load();
    if (!m_buffer.isEmpty() &&
        (session == LinkState::SessionWindow || session == LinkState::OfflineSession)) {
        parseData(QByteArray());
    }
}

bool MixerConnect::checkModelLine()
{
    bool announced = false;
    for (const char* token : ModelTokens) {
        announced = announced || m_buffer.contains(modelLine(QLatin1String(token)));
    }
    if (!announced) {
        return false;
    }
    if (!m_buffer.contains(modelLine(m_modelToken))) {
        m_wrongModel.occurred(QStringLiteral("The mixer at %1 is not the chosen model \"%2\"; dropping it")
                                  .arg(m_host, m_modelToken)
                                  .toStdString());
        // Nothing meant for the chosen model reaches it, and what it sends until the link is
        // gone is not read again: one attempt, one failure.
        dropQueuedCommands();
        m_buffer.clear();
        emit requestDisconnectFromHost();
        return true;
    }
    const LinkState opening = m_state.load();
    const bool online = opens(opening);
    // Whether a mixer, or the simulation of one, was there before this session.
    const bool mixerWasThere = !m_disconnected.load();
    if (online) {
        m_wrongModel.ended("the chosen model answered");
        m_unopened.ended("the mixer opened its session");
        // How long it was away, for the models to plan its opening with.
        if (m_absence.isValid()) {
            const qint64 absent = m_absence.elapsed();
            m_absence.invalidate();
            announce(&MixerConnect::mixerBack, absent);
        }
        pause(m_timings.sessionStartPauseMs);
    }
    // The window's timer starts with the state, ahead of the announcements; nothing it does
    // is seen before they are sent.
    if (opening == LinkState::StandInAwaitingModel) {
        m_standInEnded = m_session.load();
    }
    enterState(online ? LinkState::SessionWindow : LinkState::OfflineSession);
    if (online) {
        // The simulation that stood in, if one did, ends with the opening; the models hear that the
        // link left offline mode in the mixer's session (the media player then asks for its sticks).
        m_simulateType.store(SIMULATE_NONE);
        announce(&MixerConnect::offlineModeChanged, false);
    }
    setDisconnected(false);
    announce(&MixerConnect::mixerRIVOTypeChanged, m_modelToken);
    if (online) {
        announce(&MixerConnect::connectingToMixer, true);
        // The session's opening commands, whatever stood in for the mixer before.
        m_commandQueue.append(openingCommands());
        emit processQueue();
    } else if (!mixerWasThere) {
        // Answered here and now: queued, they could meet a mixer that connects meanwhile.
        for (const QByteArray& command : openingCommands()) {
            answerOffline(command);
        }
    }
    return true;
}

void MixerConnect::applySyncSendFilter()
{
    filterSyncSendLines(m_buffer, m_selectedCommands, [this](const QByteArray& line) { readLine(line); });
}

void MixerConnect::readLine(const QByteArray& line)
{
    // A mixer that talks once its opening is over holds the connection, whether it answers the
    // keep-alive or not: the link's failures are over. One that names its model and falls silent
    // ends nothing.
    if (m_state.load() == LinkState::Session) {
        m_linkFailures.ended("connected again");
    }
    // Only the first line of an answer to the request counts (KeepAliveAnswers says what else is
    // assumed of the answers); any other line is the mixer talking. The mixer answers in order:
    // the requests written while it opened are answered first, and tell of no session's lines.
    switch (m_answers.kindOf(line)) {
    case KeepAliveAnswers::LineKind::Answer:
        if (m_openingRequests > 0) {
            --m_openingRequests;
            break;
        }
        onKeepAliveAnswered();
        break;
    case KeepAliveAnswers::LineKind::OfAnAnswer:
        break;
    case KeepAliveAnswers::LineKind::Other:
        onMixerTalked();
        break;
    }
    parseCommand(line);
}

void MixerConnect::filterSyncSendLines(QByteArray& buffer, const QList<QByteArray>& prefixes,
                                       const std::function<void(const QByteArray&)>& take)
{
    const int last = buffer.lastIndexOf('\n');
    if (last < 0) {
        return;
    }
    // The stretches each prefix takes, gathered in one pass over the lines and handed on
    // prefix by prefix once the pass is over.
    std::vector<QList<QByteArray>> taken(static_cast<std::size_t>(prefixes.size()));
    const char* const bytes = buffer.constData();
    for (int start = 0; start <= last;) {
        const int end = buffer.indexOf('\n', start);
        std::string_view line(bytes + start, static_cast<std::size_t>(end - start));
        for (int i = 0; i < prefixes.size(); ++i) {
            const QByteArray& prefix = prefixes.at(i);
            const std::size_t at =
                line.find(std::string_view(prefix.constData(), std::size_t(prefix.size())));
            if (at == std::string_view::npos) {
                continue;
            }
            taken[std::size_t(i)].append(QByteArray(line.data() + at, int(line.size() - at)));
            line = line.substr(0, at);
        }
        start = end + 1;
    }
    buffer.remove(0, last + 1);
    for (const QList<QByteArray>& lines : taken) {
        for (const QByteArray& line : lines) {
            take(line);
        }
    }
}

void MixerConnect::parseCommand(const QByteArray& line, MixerLineOrigin origin)
{
    if (m_replies) {
        MixerReplyParser::parse(line, *m_replies, origin);
    }
}

void MixerConnect::decodeVU2(const QByteArray& payload)
{
    if (m_replies) {
        m_replies->meterFrame(payload);
    }
}

void MixerConnect::onRequestAppendCommand(const QByteArray& cmd, quint64 session)
{
    if (offlineMode()) {
        answerOffline(cmd);
        return;
    }
    if (session != 0 && session == m_standInEnded && session + 1 == m_session.load()) {
        // Made while the simulation stood in for the mixer whose opening has just ended, before the
        // models heard of its session: the simulation's, as they meant it. It is the session's
        // (weighed when the opening decides), and never the mixer's.
        if (loopsBack(cmd)) {
            parseCommand(cmd, MixerLineOrigin::Echo);
            toModels([this, session] { m_onTheirWay.allRead(session); });
        }
        return;
    }
    if (session != m_session) {
        qCDebug(lcMixerLink).noquote() << "Dropped a command of an ended session" << session << "(now"
                                       << m_session.load() << "):" << QString::fromUtf8(cmd.left(80));
        return;
    }
    // Nothing is queued for a connection whose opening is not over: its session has not begun.
    if (!m_link->isConnected() || !sends(m_state.load())) {
        return;
    }
    m_commandQueue.append(cmd);
    emit processQueue();
}

void MixerConnect::onRequestEchoMark(quint64 mark)
{
    if (offlineMode() || !m_link->isConnected() || !sends(m_state.load())) {
        // The simulation has answered every command before the mark, and a link that sends
        // nothing echoes nothing.
        announce(&MixerConnect::echoesMarked, mark);
        return;
    }
    m_commandQueue.append(markEntry(mark));
    emit processQueue();
}

void MixerConnect::onRequestDeliveryMark(quint64 mark, quint64 session)
{
    // Only a mixer whose session the commands were made for can have them.
    if (session != m_session || !m_link->isConnected() || !sends(m_state.load())) {
        return;
    }
    m_answers.awaitDelivery(mark, session);
    m_commandQueue.append(deliveryEntry(mark));
    emit processQueue();
}

void MixerConnect::onDeliveryMarkPassed(quint64 mark)
{
    switch (m_answers.deliveryPassed(mark, m_session)) {
    case KeepAliveAnswers::Passed::Ask:
        askWhatWasRead();
        break;
    case KeepAliveAnswers::Passed::Delivered:
        announce(&MixerConnect::delivered, mark);
        break;
    default:
        break;
    }
}

void MixerConnect::onKeepAliveAnswered()
{
    const KeepAliveAnswers::Answer answer = m_answers.answered();
    // A line the mixer sends unasked is no answer to a request still to be written.
    if (!answer.counted) {
        return;
    }
    // On this connection or the next: a mixer whose waits were given up answers again.
    if (!m_answers.givenUp()) {
        m_unanswered.ended("it answers again");
    }
    // In order with the reports read before and after it: the mixer has read up to this request.
    toModels([this, session = m_session.load(), request = answer.request, again = answer.answersAgain] {
        m_onTheirWay.answered(session, request, again);
    });
    announceDelivered(answer.delivered);
    // What it reported while its answers were given up may be what it made before it read ours.
    if (answer.answersAgain) {
        announce(&MixerConnect::readAgainDue);
    }
    if (answer.askAgain) {
        askWhatWasRead();
    }
}

void MixerConnect::onMixerTalked()
{
    const KeepAliveAnswers::Answer answer = m_answers.heard();
    if (!answer.givenUp) {
        return;
    }
    m_unanswered.occurred(QStringLiteral("The mixer at %1 talks but has answered no keep-alive request for "
                                         "%2 ms; what it is sent counts as read once written")
                              .arg(m_host)
                              .arg(m_timings.answerWaitMs)
                              .toStdString());
    // Ahead of the line that showed it: what the mixer reports from now on is taken.
    toModels([this, session = m_session.load()] { m_onTheirWay.unanswered(session); });
    announceDelivered(answer.delivered);
    // Whatever it reports from now on is taken, though it may have made it before it read ours.
    announce(&MixerConnect::readAgainDue);
}

void MixerConnect::announceDelivered(const QList<quint64>& marks)
{
    for (const quint64 mark : marks) {
        announce(&MixerConnect::delivered, mark);
    }
}

void MixerConnect::askWhatWasRead()
{
    const std::chrono::milliseconds wait = m_answers.untilRequest();
    if (wait.count() > 0) {
        if (!m_askTimer->isActive()) {
            m_askTimer->start(int(wait.count()));
        }
        return;
    }
    emit requestSendMessage(keepAliveRequest());
}

void MixerConnect::resetAnswers()
{
    m_answers.reset();
    if (m_askTimer) {
        m_askTimer->stop();
    }
}

QByteArray MixerConnect::markEntry(quint64 mark)
{
    return '\n' + QByteArray::number(mark);
}

QByteArray MixerConnect::deliveryEntry(quint64 mark)
{
    return DeliveryEntry + QByteArray::number(mark);
}

void MixerConnect::answerQueuedMarks()
{
    for (int i = 0; i < m_commandQueue.size();) {
        const QByteArray& entry = m_commandQueue.at(i);
        if (isDeliveryEntry(entry)) {
            m_commandQueue.removeAt(i);
        } else if (isMarkEntry(entry)) {
            announce(&MixerConnect::echoesMarked, m_commandQueue.takeAt(i).mid(1).toULongLong());
        } else {
            ++i;
        }
    }
}

void MixerConnect::dropQueuedCommands()
{
    answerQueuedMarks();
    m_commandQueue.clear();
}

void MixerConnect::simulatedText(const QByteArray& text)
{
    const LinkState state = m_state.load();
    if (state != LinkState::StandInHeader && state != LinkState::StandInAwaitingModel) {
        parseData(text);
        return;
    }
    // The link's bytes are the opening connection's: the simulation's lines go to the models as
    // its session's, apart from them.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.isEmpty()) {
            parseCommand(QByteArray(line).replace('\r', QByteArray()));
        }
    }
}

void MixerConnect::onOpeningTimeout()
{
    if (!opens(m_state.load())) {
        return;
    }
    m_unopened.occurred(
        QStringLiteral("The mixer at %1 has not opened its session (its header and model line) "
                       "%2 ms after the connection; dropping it")
            .arg(m_host)
            .arg(m_timings.openingMs)
            .toStdString());
    m_buffer.clear();
    emit requestDisconnectFromHost();
}

void MixerConnect::onProcessQueue()
{
    if (!sends(m_state.load())) {
        return;
    }
    // Everything queued goes, in its order, however many calls were asked for and however
    // they reach this slot. While a preset read is unanswered, further preset reads wait in
    // their place and the other commands overtake them.
    for (int i = 0; i < m_commandQueue.size();) {
        const bool presetRead = m_commandQueue.at(i).startsWith(mixerWordLead(MixerWord::ReadPreset));
        if (presetRead && m_presetPending) {
            ++i;
            continue;
        }
        const QByteArray command = m_commandQueue.takeAt(i);
        if (command.isEmpty()) {
            continue;
        }
        if (isDeliveryEntry(command)) {
            emit requestPassMark(command.mid(int(qstrlen(DeliveryEntry))).toULongLong() | DeliveryBit);
            continue;
        }
        if (isMarkEntry(command)) {
            // The mark travels by value on connections made once. A function posted for each
            // mark would be made on this thread and run and freed on the link's, ordered only
            // by Qt's own lock, which the thread sanitizer cannot see.
            emit requestPassMark(command.mid(1).toULongLong());
            continue;
        }
        if (presetRead) {
            m_presetPending = true;
            m_presetReadTimer->start();
        }
        emit requestSendMessage(command + '\n');
    }
}

void MixerConnect::presetReadAnswered()
{
    if (!m_presetPending) {
        return;
    }
    m_presetPending = false;
    m_presetReadTimer->stop();
    emit processQueue();
}

void MixerConnect::onPresetReadTimeout()
{
    if (m_presetPending) {
        qCWarning(lcMixerLink) << "Preset load timedout.";
        m_presetPending = false;
        emit processQueue();
    }
}

void MixerConnect::onMessageSent(const QByteArray& message)
{
    if (message == keepAliveRequest()) {
        if (!sends(m_state.load())) {
            ++m_openingRequests;
            return;
        }
        // Its answer tells the models that the mixer has read what they were handed back before.
        const quint64 request = m_answers.requestWritten();
        toModels([this, session = m_session.load(), request] { m_onTheirWay.asked(session, request); });
        return;
    }
    // Written to the mixer: the line comes back to the models as its echo, and the mixer is asked
    // to show that it has read it.
    if (loopsBack(message)) {
        parseCommand(message.left(message.size() - 1), MixerLineOrigin::Echo);
        if (m_answers.lineWritten()) {
            askWhatWasRead();
        }
    }
}

void MixerConnect::onError(const QString& errorString)
{
    m_linkFailures.occurred(QStringLiteral("Mixer link to %1: %2").arg(m_host, errorString).toStdString());
}

void MixerConnect::onDisconnected()
{
    // A drop reported while an earlier one is still being handled (the simulation waits
    // with the event loop running) needs nothing more: that handling ends with a new attempt.
    if (m_handlingDrop) {
        return;
    }
    m_handlingDrop = true;
    // What is still queued is never sent, so never echoed, and what was sent is read by no one.
    answerQueuedMarks();
    resetAnswers();
    announce(&MixerConnect::connectingToMixer, false);
    // The loss of the chosen mixer's session starts its absence, unless another mixer was
    // chosen; a connection that never named the chosen model (a failed attempt, a mixer of
    // another model at the address) neither starts nor ends it.
    const LinkState lost = m_state.load();
    if (isLinked(lost) || lost == LinkState::Header || lost == LinkState::AwaitingModel) {
        if (std::exchange(m_requestedDrop, false)) {
            m_absence.invalidate();
        } else if (sends(lost) && !m_absence.isValid()) {
            m_absence.start();
        }
        enterState(unlinkedState());
    } else if (lost == LinkState::StandInHeader || lost == LinkState::StandInAwaitingModel) {
        // A connection that never opened: the simulation goes on standing in, its session too.
        if (std::exchange(m_requestedDrop, false)) {
            m_absence.invalidate();
        }
        enterState(LinkState::OfflineSession);
    }
    if (!offlineMode()) {
        m_allCommandsTimer->stop();
        const SIMULATE_TYPE type = simulateType(m_modelToken);
        m_simulateType.store(type);
        announce(&MixerConnect::simulateTypeChanged, type);
        onSimulateTypeChanged(type);
        // Unless a connection made during the simulation has taken over.
        if (!isLinked(m_state.load())) {
            setDisconnected(m_modelToken.isEmpty());
        }
    }
    pause(m_timings.reconnectPauseMs);
    m_handlingDrop = false;
    if (!m_host.isEmpty()) {
        requestConnect();
    }
}

void MixerConnect::setDisconnected(bool disconnected)
{
    if (!onEngineThread()) {
        QMetaObject::invokeMethod(this, "setDisconnected", Qt::QueuedConnection, Q_ARG(bool, disconnected));
        return;
    }
    if (m_disconnected.load() == disconnected) {
        return;
    }
    qCInfo(lcMixerLink) << "Mixer disconnected:" << disconnected;
    m_disconnected.store(disconnected);
    announce(&MixerConnect::disconnectedChanged, disconnected);
}

void MixerConnect::onOpeningPlan(quint64 session, bool filtersDump)
{
    if (session != m_session.load() || m_state.load() != LinkState::SessionWindow) {
        return;
    }
    m_filtersDump = filtersDump;
    // The first plan of the session opens its window, and the bytes that waited for it are read.
    if (std::exchange(m_plannedSession, session) != session) {
        m_allCommandsTimer->start();
        parseData(QByteArray());
    }
}

void MixerConnect::onAllCommandReceviedTimeout()
{
    if (m_state.load() == LinkState::SessionWindow) {
        enterState(LinkState::Session);
    }
    announce(&MixerConnect::connectingToMixer, false);
    announce(&MixerConnect::allCommandsReceived);
}

void MixerConnect::setOfflineMode(bool offlineMode)
{
    if (!onEngineThread()) {
        QMetaObject::invokeMethod(this, "setOfflineMode", Qt::QueuedConnection, Q_ARG(bool, offlineMode));
        return;
    }
    onOffliModeChanged(offlineMode);
    // A connection made while the simulation waited has already announced the mode it left.
    if (this->offlineMode() == offlineMode) {
        announce(&MixerConnect::offlineModeChanged, offlineMode);
    }
}

void MixerConnect::onSimulateTypeChanged(SIMULATE_TYPE type)
{
    setOfflineMode(type != SIMULATE_NONE);
}

void MixerConnect::onOffliModeChanged(bool offlineMode)
{
    if (!offlineMode) {
        leaveOfflineMode();
        return;
    }
    const SIMULATE_TYPE type = simulateType();
    m_modelToken = modelToken(type);
    enterState(LinkState::OfflineHeader);
    parseData(QByteArrayLiteral("HTTP/1.1 200 OK\r\n\r\n"));
    const QList<QByteArray> effects = simulatedEffects(type);
    if (!effects.isEmpty()) {
        parseData(modelLine(m_modelToken));
        if (m_timings.simulationSettleMs > 0) {
            QEventLoop settle;
            QTimer::singleShot(m_timings.simulationSettleMs, &settle, &QEventLoop::quit);
            settle.exec();
        }
        // A connection made meanwhile ended the simulation.
        if (!this->offlineMode() || simulateType() != type) {
            return;
        }
        for (const QByteArray& line : effects) {
            simulatedText(line);
        }
    }
    setDisconnected(m_modelToken.isEmpty());
}

void MixerConnect::leaveOfflineMode()
{
    // A connection opening goes on opening, with nothing standing in for it now.
    const LinkState state = m_state.load();
    if (state == LinkState::StandInHeader) {
        enterState(LinkState::Header);
    } else if (state == LinkState::StandInAwaitingModel) {
        enterState(LinkState::AwaitingModel);
    } else if (offlineMode()) {
        enterState(unlinkedState());
    }
    setDisconnected(true);
}

void MixerConnect::answerOffline(const QByteArray& cmd)
{
    QString error;
    if (cmd.startsWith(mixerWordLead(MixerWord::SetNumber))) {
        // The simulated mixer runs it as it is written: it comes back as its echo, read. Without a
        // simulated mixer's session (a loudspeaker-only system) nothing runs it.
        const LinkState state = m_state.load();
        if (loopsBack(cmd) && (state == LinkState::OfflineSession || state == LinkState::StandInHeader ||
                               state == LinkState::StandInAwaitingModel)) {
            parseCommand(cmd, MixerLineOrigin::Echo);
            toModels([this, session = m_session.load()] { m_onTheirWay.allRead(session); });
        }
    } else if (cmd.startsWith(mixerWordLead(MixerWord::PresetList))) {
        const QString kind = QString::fromUtf8(cmd.mid(cmd.lastIndexOf('^') + 1));
        const QByteArray list = OfflinePresets::presetList(kind, &error);
        if (list.isEmpty()) {
            qCWarning(lcMixerLink).noquote() << error;
        } else {
            simulatedText(list + '\n');
        }
        announce(&MixerConnect::loadOfflineUserPresetList);
    } else if (cmd.startsWith(mixerWordLead(MixerWord::ReadPreset)) && cmd.contains("^f:")) {
        const QList<QByteArray> fields = cmd.split('^');
        if (fields.size() >= 3) {
            const QString kind = QString::fromUtf8(fields.at(1));
            const QString name = QString::fromUtf8(cmd.mid(cmd.lastIndexOf(':') + 1));
            const QByteArray preset = OfflinePresets::preset(kind, name, &error);
            if (preset.isEmpty()) {
                qCWarning(lcMixerLink).noquote() << error;
            } else {
                simulatedText(preset + '\n');
            }
        }
    } else if (cmd.startsWith(mixerWordLead(MixerWord::WritePreset))) {
        announce(&MixerConnect::loadOfflineUserPresetList);
    }
}

// ---- I/O-device set-up ----

void MixerConnect::setIoNexaContext(const IoNexaContext& context)
{
    std::lock_guard<std::mutex> lock(m_ioNexaMutex);
    m_ioNexaContext = context;
    m_ioNexaContextKnown = true;
}

void MixerConnect::setMixerFacts(const MixerFacts& facts)
{
    std::lock_guard<std::mutex> lock(m_ioNexaMutex);
    m_mixerFacts = facts;
}

int MixerConnect::sendIoNexa(int index)
{
    std::unique_lock<std::mutex> lock(m_ioNexaMutex);
    QString error;
    const QByteArray line =
        IoNexaSetup::line(index, m_mixerFacts.modelToken, m_ioNexaContext.network, &error);
    if (line.isEmpty()) {
        // The series repeats several times a second: each refusal is reported once.
        if (error != m_ioNexaRefusal) {
            m_ioNexaRefusal = error;
            lock.unlock();
            qCWarning(lcMixerLink).noquote() << error;
            announce(&MixerConnect::commandRefused, error);
        }
        return 0;
    }
    m_ioNexaRefusal.clear();
    lock.unlock();
    appendCommand(line);
    return line.size();
}

void MixerConnect::sendIoNexaToAll(const std::atomic<bool>& running)
{
    if (!running.load()) {
        return;
    }
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(m_ioNexaMutex);
        count = m_mixerFacts.auxCount + 2;
    }
    for (int index = 0; index < count; ++index) {
        bool known = false;
        bool inMixerMode = true;
        bool inDeviceView = false;
        {
            std::lock_guard<std::mutex> lock(m_ioNexaMutex);
            known = m_ioNexaContextKnown;
            inMixerMode = m_ioNexaContext.inMixerMode;
            inDeviceView = m_mixerFacts.inDeviceView;
        }
        if (!known || (inMixerMode && !inDeviceView)) {
            return;
        }
        const int length = sendIoNexa(index);
        if (length == 0) {
            return;
        }
        if (index + 1 < count) {
            const int wait = length * m_timings.ioNexaPacingMsPerByte;
            if (wait > 0) {
                QEventLoop pacing;
                QTimer::singleShot(wait, &pacing, &QEventLoop::quit);
                pacing.exec();
            }
        }
        if (!running.load()) {
            return;
        }
    }
}

} // namespace Nestra
