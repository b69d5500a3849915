#include "Model/mixer/MixerSession.h"

namespace Nestra {

MixerSession::MixerSession(QObject* parent)
    : QObject(parent)
{}

SessionDirection MixerSession::begin(quint64 number, bool simulated)
{
    m_number = number;
    m_simulated = simulated;
    if (simulated) {
        return m_direction;
    }
    m_interrupted = m_direction;
    return SessionDirection::NotAsked;
}

SessionDirection MixerSession::resume(bool inTime) const
{
    if (!inTime || m_interrupted == SessionDirection::NotAsked) {
        return SessionDirection::NotAsked;
    }
    return SessionDirection::Received;
}

bool MixerSession::setDirection(SessionDirection direction)
{
    if (direction == m_direction) {
        return false;
    }
    m_direction = direction;
    if (direction == SessionDirection::NotAsked) {
        m_heldDevices.clear();
    }
    return true;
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
