#pragma once

#include <QByteArray>
#include <QHash>

#include <mutex>

namespace Nestra {

// The number lines of the application's that are on their way to the mixer, by path
// ("i.3.mix", "f.0.par1"): handed to the link and not yet handed back by it as their echo, in the
// newest session they were made for. A line handed to the link is written to the mixer in its
// order and handed back once written, so what the mixer reports before a line's echo is back it
// made before it read that line: it runs the line after the report.
//
// A line the link drops never comes back; the link drops lines only as a session ends, so what
// was on its way in a session counts no longer once a line of a later one is handed, nor for a
// later session. Callable from any thread.
class LinesOnTheirWay
{
public:
    // A line for path, made for session, was handed to the link (before any session, 0, the link
    // sends nothing).
    void handed(const QByteArray& path, quint64 session);
    // The link handed back the echo of a line for path, in session: true when no later line of
    // ours for path is on its way (the mixer runs this one from now on).
    bool echoed(const QByteArray& path, quint64 session);
    // A line of ours for path made for session is on its way.
    bool onItsWay(const QByteArray& path, quint64 session) const;

private:
    mutable std::mutex m_mutex;
    quint64 m_session = 0;
    QHash<QByteArray, int> m_lines;
};

} // namespace Nestra
