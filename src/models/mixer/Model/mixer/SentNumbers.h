#pragma once

#include <QByteArray>
#include <QHash>
#include <QVector>

namespace Nestra {

// The echo rule: the link reads back every number line it sends as the mixer's report, so
// each number sent comes back once, in the order sent, written in the line's six figures. What
// comes back so confirms what was sent: it never stands for a change, never changes whose
// values a place holds, and a number held with more figures than the line carries (one a system
// file keeps, say) stays whole.
//
// Kept by the word of the path ("mix", "aux.2.value", "2.par1"), and asked one question
// (`take`): what a report is. For a word whose echoes are awaited one by one (an effects
// engine's parameter, `await`) it is the echo of a number sent, an earlier step of a drag's or
// one of the system before's included; a report the mixer made before a whole engine sent to
// it reached it; or the mixer's own change. For a word whose last number is noted (a strip's,
// `note`) a report that reads as that number is its echo, and anything else a change.
class SentNumbers
{
public:
    // What a report the mixer made for a word is.
    struct Report
    {
        enum class Kind
        {
            // The echo of a number sent, which confirms it; value is that number in full.
            Echo,
            // Made before a number sent as part of a whole engine in this round reached the
            // mixer, which runs that one from now on: it changes nothing.
            Overtaken,
            // The mixer's own value; value is the report.
            Change,
        };
        Kind kind;
        double value;
    };

    // A number handed to the link for word (the last one there is what its echo stands for).
    void note(const QByteArray& word, double value) { m_sent.insert(word, value); }
    // As note, and its echo is awaited (see take). A number sent with the rest of its engine
    // (a Load's, a Send's) overtakes what the mixer reports of the word until its echo is in.
    void await(const QByteArray& word, double value, bool overtakesReports = false);
    // What reported, a number the mixer reported for word, is; its value is what the report
    // stands for (an echo's, the number sent in full). An awaited echo ends the wait for that
    // number, and for any sent there before it (their echoes are gone).
    Report take(const QByteArray& word, double reported);
    // What was sent so far belongs to a round that ended (a session, or a mixer of another
    // model): its echoes may still come back (a simulation answers whatever it was handed) and
    // are known as echoes, but they overtake no report.
    void endRound();

private:
    // Echoes awaited on one word beyond this many are dropped, oldest first: a link that
    // never loops back (a drop, a held queue) leaves no unbounded record.
    static constexpr int AwaitedLimit = 256;

    struct Awaited
    {
        double value;
        bool overtakesReports;
    };

    QHash<QByteArray, double> m_sent;
    QHash<QByteArray, QVector<Awaited>> m_awaited;
};

} // namespace Nestra
