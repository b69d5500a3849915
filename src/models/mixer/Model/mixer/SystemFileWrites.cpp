/*
 * Tracks when system files may be written, using a state and the one echo mark awaited. A mark has
 * to be requested with awaitEchoes before endLoad, which otherwise makes the files writable at
 * once.
 */
#include "Model/mixer/SystemFileWrites.h"

namespace Nestra {

bool SystemFileWrites::endLoad()
{
    const bool saveDue = m_state == State::SendingSaveDue;
    if (m_awaitedEcho != 0) {
        m_state = saveDue ? State::EchoingSaveDue : State::Echoing;
        return false;
    }
    m_state = State::Writable;
    return saveDue;
}

bool SystemFileWrites::systemFilesWritable()
{
    if (m_state == State::Echoing) {
        m_state = State::EchoingSaveDue;
    } else if (m_state == State::Sending) {
        m_state = State::SendingSaveDue;
    }
    return m_state == State::Writable;
}

quint64 SystemFileWrites::awaitEchoes()
{
    // Marks start at 1, so 0 can mean that none is awaited; a newer mark replaces the older.
    m_awaitedEcho = ++m_echoMark;
    return m_awaitedEcho;
}

SystemFileWrites::EchoesIn SystemFileWrites::echoesIn(quint64 mark)
{
    if (mark != m_awaitedEcho) {
        return EchoesIn::NotAwaited;
    }
    m_awaitedEcho = 0;
    const bool saveDue = m_state == State::EchoingSaveDue;
    // During a Load or a Send the state stays, and endLoad then finds no mark awaited.
    if (saveDue || m_state == State::Echoing) {
        m_state = State::Writable;
    }
    return saveDue ? EchoesIn::SaveDue : EchoesIn::Writable;
}

void SystemFileWrites::followMixer()
{
    m_awaitedEcho = 0;
    if (m_state == State::Echoing || m_state == State::EchoingSaveDue) {
        m_state = State::Writable;
    }
}

} // namespace Nestra
