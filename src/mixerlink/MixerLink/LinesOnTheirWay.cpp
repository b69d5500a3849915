#include "MixerLink/LinesOnTheirWay.h"

namespace Nestra {

bool LinesOnTheirWay::counts(quint64 session)
{
    if (session == 0 || session < m_session) {
        // Before any session, or one that has ended: the link drops its lines.
        return false;
    }
    if (session > m_session) {
        m_session = session;
        m_asked = 0;
        m_answered = 0;
        m_paths.clear();
    }
    return true;
}

void LinesOnTheirWay::handed(const QByteArray& path, quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (counts(session)) {
        ++m_paths[path].unwritten;
    }
}

bool LinesOnTheirWay::echoed(const QByteArray& path, quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (session != m_session) {
        return true;
    }
    const auto found = m_paths.find(path);
    if (found == m_paths.end() || found->unwritten == 0) {
        return true;
    }
    found->readAtAnswer = m_asked + 1;
    return --found->unwritten == 0;
}

void LinesOnTheirWay::asked(quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (counts(session)) {
        ++m_asked;
    }
}

void LinesOnTheirWay::answered(quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The link counts only the answers to requests it wrote.
    if (counts(session) && m_answered < m_asked) {
        ++m_answered;
    }
}

void LinesOnTheirWay::allRead(quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (counts(session)) {
        m_answered = ++m_asked;
    }
}

void LinesOnTheirWay::dropped(const QByteArray& path, quint64 session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (session != m_session) {
        return;
    }
    const auto found = m_paths.find(path);
    if (found != m_paths.end() && found->unwritten > 0) {
        --found->unwritten;
    }
}

bool LinesOnTheirWay::unwritten(const QByteArray& path, quint64 session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return session == m_session && m_paths.value(path).unwritten > 0;
}

bool LinesOnTheirWay::unread(const QByteArray& path, quint64 session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return session == m_session && unreadLocked(m_paths.value(path));
}

} // namespace Nestra
