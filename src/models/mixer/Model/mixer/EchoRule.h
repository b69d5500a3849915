#pragma once

#include "MixerLink/MixerLineOrigin.h"

#include <QByteArray>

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

    EchoRule(LinesOnTheirWay& lines, const IReportedSession& session);

    // The verdict on one line for path, asked once per line: an echo is counted in.
    Verdict take(const QByteArray& path, MixerLineOrigin origin);
    // The verdict take gave on the line just taken, for another part of it (an engine's line
    // reaches its effects return, then the engine).
    Verdict again(const QByteArray& path, MixerLineOrigin origin) const;
    // Whether a model takes the line's value: the echo of our last line and the mixer's report.
    static bool changes(Verdict verdict) { return verdict == Verdict::Echo || verdict == Verdict::Report; }

private:
    Verdict reportVerdict(const QByteArray& path) const;

    LinesOnTheirWay& m_lines;
    const IReportedSession& m_session;
};

} // namespace Nestra
