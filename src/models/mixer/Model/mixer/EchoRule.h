#pragma once

#include "MixerLink/MixerLineOrigin.h"

#include <QByteArray>
#include <QHash>

namespace Nestra {

class LinesOnTheirWay;
class IReportedSession;

// The one rule by which the mixer's models take a value line the link hands on, told by whose
// line it is and by the lines of ours for the same control (its path) still on their way:
// - the echo of a line of ours: the mixer runs its number once it has read it, unless a later
//   line of ours for the control is still to be written, which it runs after it;
// - a report the mixer made before it read a line of ours for the control (it came before the
//   mixer answered a keep-alive request written after that line, whether before the line's echo
//   or after it, having crossed our line on the network): the mixer read our line after it made
//   the report, so it runs ours;
// - any other report is the mixer's value, taken once the session takes what the mixer reports:
//   until the user has said whether the system is sent or the mixer's settings received, it
//   changes nothing (a Receive asks the mixer for its settings again).
// The mixer may also have made a report it sends before the answer after reading our line (the
// desk's own change, right after it ran ours): nothing on the line tells the two apart. So a
// report taken as overtaken while the session takes reports is held, the last one for each
// control; once the mixer has shown it read our lines for the control, a held report whose value
// differs from the one we sent last there has the mixer asked for all its values again: once for
// the reports found at one answer, and not again while that ask is still to be read (the mixer
// reads it behind every line of ours handed before it, so what it reports in answer is weighed as
// any report). The screen, the files and the mixer so end alike, whichever it was.
// Lives on the models' thread.
class EchoRule
{
public:
    enum class Verdict
    {
        Echo,       // the last line of ours for the control written: the mixer runs it once read
        Superseded, // an echo that a later line of ours for the control follows
        Overtaken,  // the mixer's report, which a line of ours on its way replaces
        Report,     // the mixer's own value
        Unanswered, // the mixer's own value while the session takes none
    };

    // Hears from lines each time the mixer has read more of ours, until it is destroyed.
    EchoRule(LinesOnTheirWay& lines, IReportedSession& session);
    ~EchoRule();
    EchoRule(const EchoRule&) = delete;
    EchoRule& operator=(const EchoRule&) = delete;

    // The verdict on one line for path carrying value (its value field as the line writes it),
    // asked once per line: an echo is counted in, an overtaken report may be held.
    Verdict take(const QByteArray& path, const QByteArray& value, MixerLineOrigin origin);
    // The verdict take gave on the line just taken, for another part of it (an engine's line
    // reaches its effects return, then the engine).
    Verdict again(const QByteArray& path, MixerLineOrigin origin) const;
    // Whether a model takes the line's value: the echo of our last line and the mixer's report.
    static bool changes(Verdict verdict) { return verdict == Verdict::Echo || verdict == Verdict::Report; }
    // Whether two value fields stand for the same value: alike, or numbers the line writes alike.
    static bool sameValue(const QByteArray& a, const QByteArray& b);

private:
    Verdict reportVerdict(const QByteArray& path) const;
    // What is kept of a session before: nothing.
    void follow(quint64 session);
    // The mixer has read more of session's lines: the held reports of controls read are weighed.
    void read(quint64 session);

    LinesOnTheirWay& m_lines;
    IReportedSession& m_session;
    // Of the session m_heldSession: the value of our last echo, and the last report held, by path;
    // and whether the mixer is to be asked for its values (once the ask under way is read).
    quint64 m_heldSession = 0;
    QHash<QByteArray, QByteArray> m_ours;
    QHash<QByteArray, QByteArray> m_held;
    bool m_askDue = false;
};

} // namespace Nestra
