/*
 * Keeps, for each path, a count of lines still to be written and the number of the keep-alive
 * request whose answer will show that the last written one was read. handed() raises the count,
 * echoed() lowers it and ties the line to a coming request, and answered() only moves one number
 * forward, which unread() compares with each path's own. One mutex guards this state and is
 * released before the read listener runs.
 */
#include "MixerLink/LinesOnTheirWay.h"

#include <algorithm>

namespace Nestra {

// More than a test: a later session's number wipes the state of the one before and restarts the
// request numbers from 0. echoed() and dropped() compare the session themselves, so neither can
// begin one.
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
        m_unanswered = false;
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
    bool last = false;
    bool readNow = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (session != m_session) {
            return true;
        }
        const auto found = m_paths.find(path);
        if (found == m_paths.end() || found->unwritten == 0) {
            return true;
        }
        // The next request is the first one written behind this line. With m_asked at 4 the line
        // waits for answer 5: answer 4 leaves it unread (5 > 4), answer 5 makes it read.
        found->readAtAnswer = m_unanswered ? 0 : m_asked + 1;
        last = --found->unwritten == 0;
        // With the answers given up, a line counts as read once written.
        readNow = m_unanswered && last;
    }
    if (readNow) {
        nowRead(session);
    }
    return last;
}

void LinesOnTheirWay::asked(quint64 session, quint64 request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (counts(session)) {
        m_asked = std::max(m_asked, request);
    }
}

void LinesOnTheirWay::answered(quint64 session, quint64 request, bool answersAgain)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!counts(session) || request <= m_answered) {
            return;
        }
        m_answered = request;
        m_unanswered = m_unanswered && !answersAgain;
    }
    nowRead(session);
}

void LinesOnTheirWay::unanswered(quint64 session)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!counts(session)) {
            return;
        }
        m_unanswered = true;
        // The unwritten counts stay, so a line not yet echoed is still unread.
        for (Path& path : m_paths) {
            path.readAtAnswer = 0;
        }
    }
    // Given up, every line written counts as read: the reports held back for them are weighed.
    nowRead(session);
}

void LinesOnTheirWay::allRead(quint64 session)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!counts(session)) {
            return;
        }
        // No request stands between the simulation and our lines: each written is read.
        for (Path& path : m_paths) {
            path.readAtAnswer = 0;
        }
    }
    nowRead(session);
}

void LinesOnTheirWay::setReadListener(std::function<void(quint64 session)> listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readListener = std::move(listener);
}

void LinesOnTheirWay::nowRead(quint64 session)
{
    std::function<void(quint64)> listener;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied so that the call runs without the lock: m_mutex is not recursive, and a listener
        // that asks unread() would otherwise deadlock.
        listener = m_readListener;
    }
    if (listener) {
        listener(session);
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
        // readAtAnswer stays: an earlier line for this path, already written, still waits for its
        // answer.
        --found->unwritten;
    }
}

bool LinesOnTheirWay::unwritten(const QByteArray& path, quint64 session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // For an unknown path value() gives a default Path, with nothing unwritten, and inserts
    // nothing.
    return session == m_session && m_paths.value(path).unwritten > 0;
}

bool LinesOnTheirWay::unread(const QByteArray& path, quint64 session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return session == m_session && unreadLocked(m_paths.value(path));
}

} // namespace Nestra
