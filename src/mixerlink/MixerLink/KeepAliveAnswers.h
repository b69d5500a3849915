#pragma once

#include <QList>

namespace Nestra {

// The keep-alive requests written on one connection and the mixer's answers to them, which tell
// what the mixer has read: it answers each request, in the order asked, once it has read what was
// written before it.
//
// Besides the requests the link writes at every keep-alive interval, one more is due as soon as
// lines whose reading is awaited have been written and no request is outstanding (written, or
// asked for, and not answered yet): at most one at a time, and one more when its answer comes and
// such lines were written since. So the mixer shows within a round trip that it has read them. A
// mixer that answers nothing is asked once.
//
// It also keeps the delivery marks: each counts as delivered once the mixer has answered the
// first request written after it passed. Engine thread only.
class KeepAliveAnswers
{
public:
    // What an answer read from the mixer says.
    struct Answer
    {
        // It answers a request written (the mixer's own line of that kind answers none).
        bool counted = false;
        // A request is due now, for lines written since the one answered.
        bool askAgain = false;
        // The delivery marks it delivers, in the order awaited.
        QList<quint64> delivered;
    };

    // A connection begins or ends: nothing is written or answered on it, no mark awaited.
    void reset();

    // A line whose reading is awaited was written. True when a request is due now: the caller
    // writes it.
    bool lineWritten() { return awaitReading(); }
    // A keep-alive request was written, the link's own or one due here.
    void requestWritten();
    // An answer to a keep-alive request was read.
    Answer answered();

    // A delivery mark of session is queued behind the commands it follows.
    void awaitDelivery(quint64 mark, quint64 session);
    // The link's thread has passed that mark, in session: the request written next is the first
    // whose answer tells that the mixer read what went before it. True when a request is due now.
    bool deliveryPassed(quint64 mark, quint64 session);

private:
    bool awaitReading();
    bool due() const { return m_writtenSince && !m_requestDue && m_answered == m_written; }

    struct Delivery
    {
        quint64 mark;
        quint64 session;
        quint64 answers; // the request whose answer delivers it; 0 until the mark passed
    };

    quint64 m_written = 0;
    quint64 m_answered = 0;
    // Lines whose reading is awaited were written after the last request written.
    bool m_writtenSince = false;
    // A request due here was handed to the link and is not written yet.
    bool m_requestDue = false;
    QList<Delivery> m_deliveries;
};

} // namespace Nestra
