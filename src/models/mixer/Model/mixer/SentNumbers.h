#pragma once

#include <QByteArray>
#include <QHash>
#include <QVector>

namespace Nestra {

// The echo rule: the link reads back every number line it sends as the mixer's report, so
// each number sent comes back once, in the order sent, written in the line's six figures. What
// comes back so confirms what was sent: it never stands for a change, and a number held with
// more figures than the line carries (one a system file keeps, say) stays whole.
//
// Kept by the word of the path ("mix", "aux.2.value", "2.par1"). A strip asks what a report
// stands for (`received`): the number last sent there when the report reads as it, else the
// report. The effects engines ask whether a report is the echo of a number still on its way
// (`confirms`), the echo of an earlier step of a drag included, and so what the mixer runs in
// full; they say so for each number they send (`await`).
class SentNumbers
{
public:
    // A number handed to the link for word (the last one there is what its reports stand for).
    void note(const QByteArray& word, double value) { m_sent.insert(word, value); }
    // As note, and its echo is awaited (see confirms).
    void await(const QByteArray& word, double value);
    // What a number the mixer reported for word stands for.
    double received(const QByteArray& word, double reported) const;
    // True when reported is the echo of a number sent for word whose echo had not come yet,
    // with *sent that number in full; that one, and any sent there before it (their echoes
    // are gone), are no longer awaited.
    bool confirms(const QByteArray& word, double reported, double* sent);
    // Nothing sent is on its way any more (the link dropped it, or a new session began).
    void forget();

private:
    // Echoes awaited on one word beyond this many are dropped, oldest first: a link that
    // never loops back (a drop, a held queue) leaves no unbounded record.
    static constexpr int AwaitedLimit = 256;

    QHash<QByteArray, double> m_sent;
    QHash<QByteArray, QVector<double>> m_awaited;
};

} // namespace Nestra
