#include "Model/mixer/MixerSession.h"

#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerWord.h"
#include "Model/mixer/EchoRule.h"
#include "Model/mixer/EffectsEngines.h"
#include "Model/mixer/ISessionActions.h"
#include "Model/mixer/MixerLog.h"

#include <utility>

namespace Nestra {

using State = MixerSession::State;
using Kind = MixerSession::Kind;

namespace {

Kind kindOf(State state)
{
    switch (state) {
    case State::OpensAsking:
    case State::OpensSending:
    case State::OpensReceiving:
    case State::OpensNew:
    case State::OpensComparing:
        return Kind::Opens;
    case State::Asking:
    case State::Sending:
    case State::Sent:
    case State::Received:
        return Kind::Runs;
    default:
        return Kind::StandsIn;
    }
}

// The state in which a session opens as opening says.
State opensWith(SessionOpening opening)
{
    static constexpr State States[] = {State::OpensAsking, State::OpensSending, State::OpensReceiving,
                                       State::OpensNew};
    return States[int(opening)];
}

// The state of a kind in which the session asks, sends the system, or has the mixer's settings.
State ofKind(Kind kind, SessionDirection direction)
{
    static constexpr State States[3][3] = {
        {State::OpensAsking, State::OpensSending, State::OpensReceiving},
        {State::Asking, State::Sending, State::Received},
        {State::StandsInAsking, State::StandsInSending, State::StandsInReceiving},
    };
    return States[int(kind)][int(direction)];
}

} // namespace

MixerSession::MixerSession(QObject* parent)
    : QObject(parent)
{
    m_offlineTime.setSingleShot(true);
    m_offlineTime.setInterval(60000);
    connect(&m_offlineTime, &QTimer::timeout, this, &MixerSession::offlineTimeOver);
}

void MixerSession::follow(MixerConnect& link, EffectsEngines& engines)
{
    m_link = &link;
    // Every opening of a mixer's session waits for the plan the session sets it (planOpening).
    link.expectOpeningPlans();
    connect(&link, &MixerConnect::allCommandsReceived, this, &MixerSession::openingOver);
    connect(&link, &MixerConnect::sessionBegan, this, [this, &engines](quint64, bool simulated) {
        // A mixer runs the effects engines it reports, never the simulation's (nor those of a
        // mixer before): its slots wait for its report.
        if (!simulated) {
            for (int slot = 0; slot < EffectsEngines::SlotCount; ++slot) {
                engines.setEngine(slot, nullptr);
            }
        }
        begin(simulated);
    });
    connect(&link, &MixerConnect::linkStateChanged, this, [this](MixerConnect::LinkState state) {
        setLinkSide(MixerConnect::isOffline(state), MixerConnect::isLinked(state));
    });
    // What a mixer reported of its devices is no report of the simulation's nor of the next mixer's.
    connect(&link, &MixerConnect::offlineModeChanged, this, [this] { m_heldDevices.clear(); });
    // What a mixer reports in a session is its own: nothing from a simulation or a mixer before.
    connect(&link, &MixerConnect::connectingToMixer, this, [this, &engines](bool connecting) {
        if (connecting) {
            engines.forgetReports();
            m_heldDevices.clear();
            mixerConfirmed();
        }
    });
    connect(&link, &MixerConnect::delivered, this, &MixerSession::onDelivered);
    connect(&link, &MixerConnect::readAgainDue, this, &MixerSession::readAgain);
    connect(&link, &MixerConnect::mixerBack, this, [this](qint64 absentMs) { m_absentMs = absentMs; });
}

void MixerSession::setOfflineTime(int ms)
{
    m_offlineTime.setInterval(ms);
}

void MixerSession::planOpening()
{
    if (m_link) {
        MixerConnect::OpeningPlan plan;
        plan.filtersDump = sendFlag();
        m_link->planOpening(number(), plan);
    }
}

SessionOpening MixerSession::opening() const
{
    switch (m_state) {
    case State::OpensAsking:
    case State::Asking:
    case State::StandsInAsking:
        return SessionOpening::Ask;
    case State::OpensSending:
    case State::Sending:
    case State::StandsInSending:
        return SessionOpening::Send;
    case State::OpensNew:
        return SessionOpening::New;
    default:
        return SessionOpening::Receive;
    }
}

SessionDirection MixerSession::direction() const
{
    switch (m_state) {
    case State::Sending:
    case State::Sent:
    case State::StandsInSending:
    case State::StandsInSent:
        return SessionDirection::Sent;
    case State::Received:
    case State::StandsInReceived:
    case State::StandsInReceiving:
        return SessionDirection::Received;
    default:
        return SessionDirection::NotAsked;
    }
}

quint64 MixerSession::number() const
{
    return m_link ? m_link->toldSession() : 0;
}

bool MixerSession::simulated() const
{
    return m_simulating;
}

void MixerSession::setLinkSide(bool simulating, bool linked)
{
    m_linked = linked;
    if (simulating != m_simulating) {
        m_simulating = simulating;
        emit simulatedChanged(simulating);
    }
}

bool MixerSession::runs() const
{
    return kindOf(m_state) == Kind::Runs;
}

bool MixerSession::standsIn() const
{
    return kindOf(m_state) == Kind::StandsIn;
}

void MixerSession::enter(State next)
{
    // A Send made anew waits for its own delivery.
    if (next == State::Sending || next == State::StandsInSending) {
        m_awaitedDelivery = 0;
    }
    if (next == m_state) {
        return;
    }
    const SessionDirection direction = this->direction();
    const SessionOpening opening = this->opening();
    m_state = next;
    // An opening begins anew what the session has for the mixer; one that compares reads it.
    if (kindOf(next) == Kind::Opens && next != State::OpensComparing) {
        m_had.clear();
        m_latest.clear();
    }
    if (next != State::OpensComparing) {
        m_untaken.clear();
        m_untakenAt.clear();
    }
    if (!standsIn()) {
        m_offlineTime.stop();
    }
    // The opening under way reads the dump as the session now says.
    planOpening();
    emit stateChanged(next);
    if (this->direction() != direction) {
        if (this->direction() == SessionDirection::NotAsked) {
            m_heldDevices.clear();
        }
        emit directionChanged(this->direction());
    }
    if (this->opening() != opening) {
        emit openingChanged(this->opening());
    }
    askDueRead();
}

Kind MixerSession::answeredKind() const
{
    // Whatever its opening was to do, a mixer connected has its session from the answer on.
    const Kind kind = kindOf(m_state);
    return kind == Kind::Opens && m_linked ? Kind::Runs : kind;
}

void MixerSession::answer(SessionDirection direction)
{
    if (direction != SessionDirection::NotAsked) {
        enter(ofKind(answeredKind(), direction));
    }
    if (direction == SessionDirection::Received) {
        askValues();
    }
}

void MixerSession::loaded()
{
    // A new system made for the mixer the wizard connects next is sent to none connected now.
    if (answeredKind() == Kind::Runs && m_state != State::OpensNew) {
        enter(State::Sending);
    }
}

void MixerSession::handedOver()
{
    if (m_state == State::Sending && m_awaitedDelivery == 0 && m_link) {
        m_awaitedDelivery = ++m_deliveryMark;
        m_link->awaitDelivery(m_awaitedDelivery, number());
        askDueRead();
    }
}

bool MixerSession::rememberedMixer()
{
    if (!m_rememberedDue) {
        return false;
    }
    m_rememberedDue = false;
    enter(State::OpensAsking);
    return true;
}

void MixerSession::mixerChosen(bool another)
{
    m_rememberedDue = false;
    if (another) {
        leave();
    }
}

void MixerSession::tell(SessionEvent event)
{
    switch (event) {
    case SessionEvent::SystemChosen:
        enter(ofKind(answeredKind(), SessionDirection::Sent));
        break;
    case SessionEvent::QuestionOpened:
        enter(ofKind(kindOf(m_state), SessionDirection::NotAsked));
        break;
    case SessionEvent::SendChosen:
        m_rememberedDue = false;
        enter(opensWith(SessionOpening::Send));
        break;
    case SessionEvent::ReceiveChosen:
        m_rememberedDue = false;
        enter(opensWith(SessionOpening::Receive));
        break;
    case SessionEvent::NewChosen:
        m_rememberedDue = false;
        enter(opensWith(SessionOpening::New));
        break;
    }
}

void MixerSession::useSystem(const std::function<void(SessionOpening)>& takeUp)
{
    const SessionOpening use = opening();
    takeUp(use);
    // With its files in and nothing sent, the user is asked which way the settings go.
    if (use == SessionOpening::Ask && m_actions) {
        m_actions->askSendOrReceive();
    }
}

void MixerSession::leave()
{
    enter(opensWith(opening()));
}

void MixerSession::begin(bool simulated)
{
    setLinkSide(simulated, !simulated);
    // What was asked of a session before is read by no one now; its opening reads the mixer.
    m_valuesAsked = 0;
    m_readAgainDue = false;
    if (simulated) {
        standIn();
    }
}

void MixerSession::standIn()
{
    if (runs()) {
        static constexpr State StandingIn[] = {State::StandsInAsking, State::StandsInSending,
                                               State::StandsInSent, State::StandsInReceived};
        enter(StandingIn[int(m_state) - int(State::Asking)]);
        m_latest = m_had;
        m_offlineTime.start();
    }
}

void MixerSession::mixerConfirmed()
{
    // A mixer whose session ran with no simulation between it and this one is back at once.
    standIn();
    // How long it was away as the link measured it, whatever kept this thread busy meanwhile:
    // back after the offline time, its session is one of its own.
    const qint64 absent = std::exchange(m_absentMs, -1);
    if (standsIn() && absent > m_offlineTime.interval()) {
        offlineTimeOver();
    }
    switch (m_state) {
    case State::StandsInAsking:
        // Its question stays open: nothing of it is taken until the answer.
        enter(State::OpensAsking);
        break;
    case State::StandsInSending:
        // It may never have read what it was sent: it is sent the system at its opening.
        enter(State::OpensSending);
        break;
    case State::StandsInSent:
    case State::StandsInReceived:
        // It runs what it was sent, or what was taken from it, unless it lost it meanwhile (a
        // restart): its opening tells.
        enter(State::OpensComparing);
        break;
    case State::StandsInReceiving:
        // Its settings are taken, as the user answered.
        enter(State::Received);
        break;
    default:
        break;
    }
    // Decided: the link reads the opening's dump as the session now says, and opens its window.
    planOpening();
}

void MixerSession::openingOver()
{
    if (m_state == State::OpensAsking) {
        // Asked until answered: again at the opening of a mixer back while the question was open,
        // whether it stayed on screen or not.
        enter(State::Asking);
        if (m_actions) {
            m_actions->askSendOrReceive();
        }
    } else if (m_state == State::OpensSending) {
        // The Send's answer, and its end, move the session on.
        if (m_actions) {
            m_actions->sendSystem();
        }
    } else if (m_state == State::OpensReceiving || m_state == State::OpensNew) {
        enter(State::Received);
    } else if (m_state == State::OpensComparing) {
        // The mixer holds what it had: it goes on, and what it reported is taken, in its order.
        const std::vector<Untaken> untaken = std::exchange(m_untaken, {});
        enter(State::Received);
        for (const Untaken& report : untaken) {
            if (report.take) {
                keep(m_had, report.path, report.value);
                report.take();
            }
        }
    }
}

void MixerSession::keep(QHash<QByteArray, QByteArray>& values, const QByteArray& path,
                        const QByteArray& value)
{
    if (values.size() < KeptPaths || values.contains(path)) {
        values.insert(path, value);
    }
}

bool MixerSession::mixerAway() const
{
    return standsIn() || m_state == State::OpensComparing;
}

void MixerSession::tookValue(const QByteArray& path, const QByteArray& value, MixerLineOrigin origin)
{
    keep(m_had, path, value);
    // What the user changes while the mixer is away is the session's from then on; what the
    // simulation reports of its own is not.
    if (origin == MixerLineOrigin::Echo && mixerAway()) {
        keep(m_latest, path, value);
    }
    // The echo of a line of ours comes after what the mixer reported before it read it.
    if (m_state == State::OpensComparing) {
        const auto at = m_untakenAt.find(path);
        if (at != m_untakenAt.end()) {
            m_untaken[*at].take = nullptr;
            m_untakenAt.erase(at);
        }
    }
}

void MixerSession::reportedUntaken(const QByteArray& path, const QByteArray& value,
                                   const std::function<void()>& take)
{
    if (m_state != State::OpensComparing) {
        return;
    }
    const auto latest = m_latest.constFind(path);
    if (latest == m_latest.constEnd() || EchoRule::sameValue(*latest, value)) {
        // The models hold it, unless the simulation reported a value of its own for it meanwhile.
        const auto held = m_had.constFind(path);
        if (latest != m_latest.constEnd() && held != m_had.constEnd() && EchoRule::sameValue(*held, value)) {
            return;
        }
        const auto at = m_untakenAt.constFind(path);
        if (at != m_untakenAt.constEnd()) {
            m_untaken[*at].value = value;
            m_untaken[*at].take = take;
            return;
        }
        if (m_untaken.size() < std::size_t(KeptPaths)) {
            m_untakenAt.insert(path, m_untaken.size());
            m_untaken.push_back({path, value, take});
            return;
        }
        qCInfo(lcMixer).noquote()
            << QStringLiteral("The mixer back reports more than %1 controls of its own: it is not the mixer "
                              "that went, and is asked \"Send or Receive?\"")
                   .arg(KeptPaths);
        enter(State::OpensAsking);
        return;
    }
    const QByteArray& had = *latest;
    qCInfo(lcMixer).noquote() << QStringLiteral(
                                     "The mixer back reports %1 as %2, where the session had %3: it is "
                                     "asked \"Send or Receive?\"")
                                     .arg(QString::fromUtf8(path), QString::fromUtf8(value),
                                          QString::fromUtf8(had));
    enter(State::OpensAsking);
}

bool MixerSession::asksValues() const
{
    return m_link && runs() && m_linked && !m_simulating && takesReports();
}

bool MixerSession::askValuesAgain()
{
    if (!asksValues()) {
        return true;
    }
    if (m_valuesAsked != 0) {
        return false;
    }
    askValues();
    return true;
}

void MixerSession::askValues()
{
    if (!m_link) {
        return;
    }
    m_link->appendCommand(mixerWordSpelling(MixerWord::Init), number());
    // An ask behind everything handed so far reads what a read again was due for.
    m_readAgainDue = false;
    if (m_linked && !m_simulating) {
        m_valuesAsked = ++m_deliveryMark;
        m_link->awaitDelivery(m_valuesAsked, number());
    }
}

void MixerSession::readAgain()
{
    m_readAgainDue = true;
    askDueRead();
}

void MixerSession::askDueRead()
{
    // Behind every line of a Send once it is all handed over, and behind what an ask under way
    // does not cover once it is read.
    const bool sendUnhanded = m_state == State::Sending && m_awaitedDelivery == 0;
    if (m_readAgainDue && asksValues() && m_valuesAsked == 0 && !sendUnhanded) {
        askValuesAgain();
    }
}

void MixerSession::onDelivered(quint64 mark)
{
    if (mark == m_valuesAsked) {
        m_valuesAsked = 0;
    }
    if (m_state == State::Sending && mark == m_awaitedDelivery) {
        enter(State::Sent);
    }
    askDueRead();
}

void MixerSession::offlineTimeOver()
{
    // Back later, the mixer's session is one of its own, whose user is asked.
    if (standsIn()) {
        enter(State::OpensAsking);
    }
}

} // namespace Nestra
