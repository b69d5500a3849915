#pragma once

#include <QByteArray>
#include <QHash>

#include <functional>
#include <mutex>

namespace Nestra {

// The number lines of the application's that are on their way to the mixer, by path
// ("i.3.mix", "f.0.par1"), in the newest session they were made for: handed to the link and not
// yet read by the mixer. A line handed to the link is written to the mixer in its order and handed
// back once written, as its echo; the mixer shows that it has read what was written before a
// keep-alive request by answering it. What the mixer reports before it has read a line of ours
// for the same control it made before it read that line: it runs ours after the report. That
// holds for a report that comes after our line's echo too, as long as the answer to a request
// written after the line has not come: the report crossed our line on the network.
//
// The link counts its requests and their answers (KeepAliveAnswers); it tells of each on the
// models' thread by its number, in the order of what it wrote and read, among the echoes and the
// reports: the request numbered N was written (asked()), the mixer has read up to request N
// (answered()). Nothing here counts them again. The simulation runs every line as it is written:
// its lines are read at their echo (allRead()).
//
// A line the link drops never comes back; the link drops lines as a session ends, so what
// was on its way in a session counts no longer once a line of a later one is handed or the link
// tells of a later one's requests, nor for a later session; and it drops the settings held for a
// connection whose opening decides what the mixer runs, each told of (dropped()). A silent mixer
// answers nothing: its lines stay on their way until then. A mixer that talks and does not answer
// has the link give up its waits (unanswered()): its lines count as read from then on, each at its
// echo, until it answers again. Each path of ours in a session is kept until it ends. Callable
// from any thread.
class LinesOnTheirWay
{
public:
    // A line for path, made for session, was handed to the link (before any session, 0, the link
    // sends nothing).
    void handed(const QByteArray& path, quint64 session);
    // The link handed back the echo of a line for path, in session: it was written. True when no
    // later line of ours for path is still to be written (the mixer runs this one once it has
    // read it).
    bool echoed(const QByteArray& path, quint64 session);
    // The link wrote its keep-alive request numbered request (from 1) in session, behind every
    // line echoed so far.
    void asked(quint64 session, quint64 request);
    // The mixer has read up to request of session, as the link counted its answer: every line
    // written before that request. answersAgain: the link had given up waiting for the answers,
    // and this one, to a request written since, has the lines wait for its answers again.
    void answered(quint64 session, quint64 request, bool answersAgain);
    // The link gave up waiting for the mixer's answers in session: every line echoed so far
    // counts as read, and each one echoed from now on at its echo, until the mixer answers a
    // request written from now on.
    void unanswered(quint64 session);
    // The mixer has read every line of session echoed so far.
    void allRead(quint64 session);
    // The link dropped a line for path made for session without writing it: the session's opening
    // decides what the mixer runs instead. It never comes back, and counts no longer.
    void dropped(const QByteArray& path, quint64 session);
    // A line of ours for path made for session is still to be written: its echo has not come.
    bool unwritten(const QByteArray& path, quint64 session) const;
    // A line of ours for path made for session is still to be read by the mixer, written or not.
    bool unread(const QByteArray& path, quint64 session) const;

    // Told, on the thread that tells of it, each time the mixer has shown that it read more of
    // session's lines: an answer, allRead, or any other way lines come to count as read, each of
    // which calls nowRead() once it has counted them, outside the lock. A report held back for a
    // line on its way can be weighed then (the echo rule). One listener; empty: none.
    void setReadListener(std::function<void(quint64 session)> listener);

private:
    struct Path
    {
        int unwritten = 0;
        // The request whose answer tells that the last line written was read (0: none written, or
        // read).
        quint64 readAtAnswer = 0;
    };
    // Whether what happens in session counts: the newest session so far, which a later one
    // replaces. Under the lock.
    bool counts(quint64 session);
    // The mixer has now read more of session's lines: the listener hears of it. Not under the lock.
    void nowRead(quint64 session);
    bool unreadLocked(const Path& path) const { return path.unwritten > 0 || path.readAtAnswer > m_answered; }

    mutable std::mutex m_mutex;
    quint64 m_session = 0;
    // The session's last request written and the last one answered, by the link's numbers.
    quint64 m_asked = 0;
    quint64 m_answered = 0;
    // The link has given up waiting for the answers, until it tells of an answer again.
    bool m_unanswered = false;
    QHash<QByteArray, Path> m_paths;
    std::function<void(quint64)> m_readListener;
};

} // namespace Nestra
