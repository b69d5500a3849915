#include "Model/mixer/MixerSession.h"

#include "MixerLink/MixerConnect.h"
#include "Model/mixer/EffectsEngines.h"

namespace Nestra {

MixerSession::MixerSession(QObject* parent)
    : QObject(parent)
{}

void MixerSession::follow(MixerConnect& link, EffectsEngines& engines)
{
    m_link = &link;
    // The link reads the first opening as the session's opening says from the start.
    link.setSyncSend(sendFlag());
    // A session whose opening took the mixer's values (the list kept the mixer's settings: the
    // wizard's receive or a new system made from the mixer) has received them once the opening is
    // over; one that is to send, or to ask, stays not yet asked until it does.
    connect(&link, &MixerConnect::allCommandsReceived, this, [this] {
        if (m_direction == SessionDirection::NotAsked && !sendFlag()) {
            setDirection(SessionDirection::Received);
        }
    });
    // The session the models act for is the one the link told them of last.
    connect(&link, &MixerConnect::sessionBegan, this,
            [this](quint64 session, bool simulated) { setDirection(begin(session, simulated)); });
    // What a mixer reported of its devices is no report of the simulation's nor of the next mixer's.
    connect(&link, &MixerConnect::offlineModeChanged, this, [this] { m_heldDevices.clear(); });
    // What a mixer reports in a session is its own: nothing from a simulation or a mixer before.
    connect(&link, &MixerConnect::connectingToMixer, this, [this, &engines](bool connecting) {
        if (connecting) {
            engines.forgetReports();
            m_heldDevices.clear();
        }
    });
}

void MixerSession::mixerBack(bool keepMixerState)
{
    // Each session with a mixer starts not yet asked, unless the mixer is back while its session
    // still counts, which goes on as it was; whoever decides then says which way the settings go
    // (a Send, a Load while connected, a Receive).
    if (!keepMixerState) {
        setOpening(SessionOpening::Ask);
        setDirection(resume(false));
        return;
    }
    setDirection(resume(true));
    // Nothing of the mixer is taken while its question is unanswered, and a Send still due (one
    // answered while the simulation stood in, or one its opening was to make) is made at this
    // opening.
    if (m_opening != SessionOpening::Ask && m_opening != SessionOpening::Send) {
        setOpening(SessionOpening::Receive);
    }
}

void MixerSession::setOpening(SessionOpening opening)
{
    if (opening == m_opening) {
        return;
    }
    m_opening = opening;
    if (m_link) {
        m_link->setSyncSend(sendFlag());
    }
    emit openingChanged(opening);
}

SessionDirection MixerSession::begin(quint64 number, bool simulated)
{
    const bool afterAMixer = m_number != 0 && !m_simulated;
    m_number = number;
    m_simulated = simulated;
    if (simulated) {
        // It stands in for the session the drop interrupted, whose direction it keeps.
        if (afterAMixer) {
            m_interrupted = m_direction;
            m_standsIn = true;
        }
        return m_direction;
    }
    if (afterAMixer) {
        m_interrupted = m_direction;
    }
    // What the user answered while the simulation stood in for a session whose question was open.
    m_answeredMeanwhile =
        m_standsIn && m_interrupted == SessionDirection::NotAsked ? m_direction : SessionDirection::NotAsked;
    m_standsIn = false;
    return SessionDirection::NotAsked;
}

SessionDirection MixerSession::resume(bool inTime) const
{
    if (!inTime) {
        return SessionDirection::NotAsked;
    }
    if (m_interrupted != SessionDirection::NotAsked) {
        return SessionDirection::Received;
    }
    // Its question was open when it went: a Receive answered meanwhile holds for it (a Send
    // answered meanwhile is made at its opening).
    return m_answeredMeanwhile == SessionDirection::Received ? SessionDirection::Received
                                                             : SessionDirection::NotAsked;
}

bool MixerSession::standsInForAnOpenQuestion() const
{
    return m_simulated && m_standsIn && m_interrupted == SessionDirection::NotAsked;
}

void MixerSession::setDirection(SessionDirection direction)
{
    if (direction == m_direction) {
        return;
    }
    m_direction = direction;
    if (direction == SessionDirection::NotAsked) {
        m_heldDevices.clear();
    }
    emit directionChanged(direction);
}

void MixerSession::answer(SessionDirection direction)
{
    setDirection(direction);
    // A Send made while the simulation stands in for a mixer whose question was open answers that
    // mixer too: the mixer back is sent the system at its opening.
    if (direction == SessionDirection::Sent && standsInForAnOpenQuestion()) {
        setOpening(SessionOpening::Send);
    }
    emit answered(m_direction);
}

void MixerSession::systemSent()
{
    setOpening(standsInForAnOpenQuestion() ? SessionOpening::Send : SessionOpening::Receive);
}

bool MixerSession::endLoad()
{
    const bool saveDue = m_systemWrites == SystemWrites::SendingSaveDue;
    if (m_awaitedEcho != 0) {
        m_systemWrites = saveDue ? SystemWrites::EchoingSaveDue : SystemWrites::Echoing;
        return false;
    }
    m_systemWrites = SystemWrites::Writable;
    return saveDue;
}

bool MixerSession::systemFilesWritable()
{
    if (m_systemWrites == SystemWrites::Echoing) {
        m_systemWrites = SystemWrites::EchoingSaveDue;
    } else if (m_systemWrites == SystemWrites::Sending) {
        m_systemWrites = SystemWrites::SendingSaveDue;
    }
    return m_systemWrites == SystemWrites::Writable;
}

quint64 MixerSession::awaitEchoes()
{
    m_awaitedEcho = ++m_echoMark;
    return m_awaitedEcho;
}

MixerSession::EchoesIn MixerSession::echoesIn(quint64 mark)
{
    if (mark != m_awaitedEcho) {
        return EchoesIn::NotAwaited;
    }
    m_awaitedEcho = 0;
    const bool saveDue = m_systemWrites == SystemWrites::EchoingSaveDue;
    if (saveDue || m_systemWrites == SystemWrites::Echoing) {
        m_systemWrites = SystemWrites::Writable;
    }
    return saveDue ? EchoesIn::SaveDue : EchoesIn::Writable;
}

void MixerSession::followMixer()
{
    m_awaitedEcho = 0;
    if (m_systemWrites == SystemWrites::Echoing || m_systemWrites == SystemWrites::EchoingSaveDue) {
        m_systemWrites = SystemWrites::Writable;
    }
}

} // namespace Nestra
