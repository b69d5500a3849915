#include "MixerLink/LinesOnTheirWay.h"

namespace Nestra {

void LinesOnTheirWay::handed(const QByteArray& path, quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (session == 0 || session < m_session) {
        // Made before any session, or for one that has ended: the link drops it.
        return;
    }
    if (session > m_session) {
        m_session = session;
        m_lines.clear();
    }
    ++m_lines[path];
}

bool LinesOnTheirWay::echoed(const QByteArray& path, quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (session != m_session) {
        return true;
    }
    const auto found = m_lines.find(path);
    if (found == m_lines.end()) {
        return true;
    }
    if (--*found > 0) {
        return false;
    }
    m_lines.erase(found);
    return true;
}

bool LinesOnTheirWay::onItsWay(const QByteArray& path, quint64 session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return session == m_session && m_lines.value(path) > 0;
}

} // namespace Nestra
