#pragma once

#include "MixerLink/MixerLinkTimings.h"

#include <QByteArray>
#include <QList>

#include <chrono>

namespace Nestra {

// The keep-alive requests written on one connection and the mixer's answers to them, which tell
// what the mixer has read.
//
// What is assumed of a mixer's answers to these requests is said here (a preset read's answer is
// another matter: MixerConnect takes any "READPRESET^" line for it, and waits presetReadTimeoutMs
// at most). A mixer answers each request ("SNAPSHOTLIST^Default") with the list it names, in the
// order asked, on the connection it was asked on, once it has read what was written before the
// request. The answer is counted, not its lines (kindOf()):
// - its first line, a line of that list ("SNAPSHOTLIST^Default", alone or with fields after it:
//   answers()), is the answer;
// - a first line whose one field is a count ("SNAPSHOTLIST^Default^3") tells how many snapshots
//   the answer lists: up to that many lines of the list that follow it with an index and more
//   ("SNAPSHOTLIST^Default^0^Intro") are that answer's, and answer nothing more;
// - any other line of the list is an answer of its own, so an answer whose further lines tell
//   nothing of it (no count before them, or lines without an index) is counted once per line: the
//   link then takes the mixer to have read more than it has. Nothing tells such an answer apart,
//   nor a line of that list the mixer sends unasked: each is taken for the answer to the oldest
//   request outstanding (none outstanding: nothing).
// So a line of another snapshot list ("SNAPSHOTLIST^Bank2^4", which a mixer may send unasked when
// its snapshots change) answers nothing, an answer beyond the requests written answers nothing,
// and nothing read on a connection before (reset) answers a request of this one. That a mixer
// answers at all is not assumed: when a request has gone unanswered for the timings' answerWaitMs
// and the mixer talks, every wait for its reading is given up (heard()): what it was sent until
// then counts as read, and what it is sent from then on as read once written, until it answers a
// request written after that (answers to the earlier ones, coming late, are counted in their order
// but end nothing; the answer that ends the giving up says so: Answer::answersAgain). Either way
// the link cannot know what the mixer runs: its caller has it read again. A mixer that says
// nothing at all is no concern of this: the link's watchdog drops it.
//
// Besides the requests the link writes at every keep-alive interval, one more is due as soon as
// lines whose reading is awaited have been written and no request is outstanding (written, or
// asked for, and not answered yet): at most one at a time, and one more when its answer comes and
// such lines were written since. So the mixer shows within a round trip that it has read them. A
// mixer that answers nothing is asked once. Those requests keep a least spacing from the request
// written before (untilRequest()), so that however many lines are written the link asks at most
// a few times a second.
//
// It also keeps the delivery marks: each counts as delivered once the mixer has answered the
// first request written after it passed, or once its waits are given up. Engine thread only.
class KeepAliveAnswers
{
public:
    using Clock = Ombrel::RepeatedConditionReport::Clock;

    // What a line read from the mixer says.
    struct Answer
    {
        // It answers a request written (the mixer's own line of that kind answers none): the one
        // numbered request, from 1 on the connection.
        bool counted = false;
        quint64 request = 0;
        // A request is due now, for lines written since the one answered.
        bool askAgain = false;
        // The mixer has talked without answering for the bound: its waits are given up now.
        bool givenUp = false;
        // It answers a request written since its waits were given up: they are kept again.
        bool answersAgain = false;
        // The delivery marks it delivers, in the order awaited.
        QList<quint64> delivered;
    };
    // What the passing of a delivery mark calls for.
    enum class Passed
    {
        Awaited,   // the answer to a request already asked for delivers it
        Ask,       // a request is due now: the caller writes it
        Delivered, // the mixer's waits are given up: it counts as delivered now
        Unknown,   // no such mark is awaited
    };

    explicit KeepAliveAnswers(const MixerLinkTimings& timings = MixerLinkTimings());

    // Whether a line read from the mixer is of the list the link's request asks for.
    static bool answers(const QByteArray& line);
    // What a line read from the mixer is on this connection: an answer to a request (its first
    // line), a further line of the answer before it (the snapshots its count announced), or any
    // other line (the mixer talks).
    enum class LineKind
    {
        Answer,
        OfAnAnswer,
        Other,
    };
    LineKind kindOf(const QByteArray& line);

    // A connection begins or ends: nothing is written or answered on it, no mark awaited.
    void reset() { m_connection = Connection(); }

    // A line whose reading is awaited was written. True when a request is due now: the caller
    // writes it, once untilRequest() has passed.
    bool lineWritten() { return !m_connection.givenUp && awaitReading(); }
    // A keep-alive request was written, the link's own or one due here: its number, from 1 on
    // the connection. The link's one count of its requests: whoever follows what the mixer has read
    // is told these numbers (LinesOnTheirWay).
    quint64 requestWritten();
    // An answer to a keep-alive request was read.
    Answer answered();
    // Any other line was read from the mixer: it talks. When the oldest request outstanding was
    // written the bound ago or longer, every wait is given up: the answer tells so, with the
    // marks it delivers.
    Answer heard();

    // A delivery mark of session is queued behind the commands it follows.
    void awaitDelivery(quint64 mark, quint64 session);
    // The link's thread has passed that mark, in session: the request written next is the first
    // whose answer tells that the mixer read what went before it.
    Passed deliveryPassed(quint64 mark, quint64 session);

    // A request is due and not written yet.
    bool requestDue() const { return m_connection.requestDue; }
    // How long until a request due may be written (zero: now).
    std::chrono::milliseconds untilRequest() const;
    // The waits are given up: the mixer has not answered for the bound while it talked.
    bool givenUp() const { return m_connection.givenUp; }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    bool awaitReading();
    bool due() const
    {
        return m_connection.writtenSince && !m_connection.requestDue &&
               m_connection.answered == m_connection.written;
    }
    TimePoint now() const { return m_clock(); }

    struct Delivery
    {
        quint64 mark;
        quint64 session;
        quint64 answers; // the request whose answer delivers it; 0 until the mark passed
    };

    // What one connection has written and read.
    struct Connection
    {
        quint64 written = 0;
        quint64 answered = 0;
        // Lines whose reading is awaited were written after the last request written.
        bool writtenSince = false;
        // A request due here was handed to the link, or waits for its spacing, and is not
        // written yet.
        bool requestDue = false;
        // The mixer has talked without answering for the bound: the waits are given up until it
        // answers a request written after the last one written then (givenUpAt).
        bool givenUp = false;
        quint64 givenUpAt = 0;
        // The lines still to come of the last answer, as its count announced them.
        qint64 answersLines = 0;
        // The requests outstanding while the waits are kept, oldest first: those up to the
        // number given were written at the time given (those written while the waits were given
        // up count as written when the mixer answers again). A few: the oldest goes within the
        // bound, by its answer or by the giving up.
        QList<std::pair<quint64, TimePoint>> outstanding;
        // The last request written (none while written is 0).
        TimePoint lastRequest;
        QList<Delivery> deliveries;
    };

    const Clock m_clock;
    const std::chrono::milliseconds m_answerWait;
    const std::chrono::milliseconds m_requestSpacing;
    Connection m_connection;
};

} // namespace Nestra
