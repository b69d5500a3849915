#include "Model/mixer/SystemFileWrites.h"

namespace Nestra {

bool SystemFileWrites::endLoad()
{
    const bool saveDue = m_systemWrites == SystemWrites::SendingSaveDue;
    if (m_awaitedEcho != 0) {
        m_systemWrites = saveDue ? SystemWrites::EchoingSaveDue : SystemWrites::Echoing;
        return false;
    }
    m_systemWrites = SystemWrites::Writable;
    return saveDue;
}

bool SystemFileWrites::systemFilesWritable()
{
    if (m_systemWrites == SystemWrites::Echoing) {
        m_systemWrites = SystemWrites::EchoingSaveDue;
    } else if (m_systemWrites == SystemWrites::Sending) {
        m_systemWrites = SystemWrites::SendingSaveDue;
    }
    return m_systemWrites == SystemWrites::Writable;
}

quint64 SystemFileWrites::awaitEchoes()
{
    m_awaitedEcho = ++m_echoMark;
    return m_awaitedEcho;
}

SystemFileWrites::EchoesIn SystemFileWrites::echoesIn(quint64 mark)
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

void SystemFileWrites::followMixer()
{
    m_awaitedEcho = 0;
    if (m_systemWrites == SystemWrites::Echoing || m_systemWrites == SystemWrites::EchoingSaveDue) {
        m_systemWrites = SystemWrites::Writable;
    }
}

} // namespace Nestra
