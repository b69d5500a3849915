#include "MixerLink/KeepAliveAnswers.h"

#include "MixerLink/MixerLine.h"

namespace Nestra {

namespace {

KeepAliveAnswers::Clock clockOf(const MixerLinkTimings& timings)
{
    if (timings.linkClock) {
        return timings.linkClock;
    }
    return [] { return std::chrono::steady_clock::now(); };
}

} // namespace

KeepAliveAnswers::KeepAliveAnswers(const MixerLinkTimings& timings)
    : m_clock(clockOf(timings))
    , m_answerWait(timings.answerWaitMs)
    , m_requestSpacing(timings.requestSpacingMs)
{}

bool KeepAliveAnswers::answers(const QByteArray& line)
{
    // The request names the list it asks for; the answer is a line of that list.
    static const QByteArray list = MixerLine::command(MixerWord::SnapshotList, {"Default"});
    return line.startsWith(list) && (line.size() == list.size() || line.at(list.size()) == '^');
}

namespace {

// A field that is a count or an index: digits only, within what a count of snapshots may be.
bool wholeNumber(const QByteArray& field, qint64* value)
{
    if (field.isEmpty() || field.size() > 9) {
        return false;
    }
    for (const char c : field) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    *value = field.toLongLong();
    return true;
}

} // namespace

KeepAliveAnswers::LineKind KeepAliveAnswers::kindOf(const QByteArray& line)
{
    if (!answers(line)) {
        return LineKind::Other;
    }
    // The fields after the list's name.
    const QList<QByteArray> fields = line.split('^').mid(2);
    qint64 number = 0;
    const bool counted = !fields.isEmpty() && wholeNumber(fields.first(), &number);
    Connection& c = m_connection;
    if (c.answersLines > 0 && counted && fields.size() >= 2) {
        // A snapshot the answer before listed, by its index.
        --c.answersLines;
        return LineKind::OfAnAnswer;
    }
    c.answersLines = counted && fields.size() == 1 ? number : 0;
    return LineKind::Answer;
}

bool KeepAliveAnswers::awaitReading()
{
    m_connection.writtenSince = true;
    if (!due()) {
        return false;
    }
    m_connection.requestDue = true;
    return true;
}

quint64 KeepAliveAnswers::requestWritten()
{
    Connection& c = m_connection;
    const TimePoint at = now();
    ++c.written;
    if (!c.givenUp) {
        c.outstanding.append({c.written, at});
    }
    c.lastRequest = at;
    c.writtenSince = false;
    // Whichever request this is, it is outstanding now: none more is due until it is answered.
    c.requestDue = false;
    return c.written;
}

KeepAliveAnswers::Answer KeepAliveAnswers::answered()
{
    Connection& c = m_connection;
    Answer answer;
    // Never more answers than requests written on this connection.
    if (c.answered >= c.written) {
        return answer;
    }
    answer.counted = true;
    answer.request = ++c.answered;
    while (!c.outstanding.isEmpty() && c.outstanding.first().first <= c.answered) {
        c.outstanding.removeFirst();
    }
    if (c.givenUp && c.answered > c.givenUpAt) {
        // It answers again: its lines wait for its answers from now on, and the requests still
        // outstanding from now on the bound.
        c.givenUp = false;
        answer.answersAgain = true;
        if (c.answered < c.written) {
            c.outstanding.append({c.written, now()});
        }
    }
    for (int i = 0; i < c.deliveries.size();) {
        const Delivery delivery = c.deliveries.at(i);
        if (delivery.answers != 0 && delivery.answers <= c.answered) {
            c.deliveries.removeAt(i);
            answer.delivered.append(delivery.mark);
        } else {
            ++i;
        }
    }
    if (due()) {
        c.requestDue = true;
        answer.askAgain = true;
    }
    return answer;
}

KeepAliveAnswers::Answer KeepAliveAnswers::heard()
{
    Connection& c = m_connection;
    Answer answer;
    if (c.givenUp || c.outstanding.isEmpty() || now() - c.outstanding.first().second < m_answerWait) {
        return answer;
    }
    // It talks and does not answer: what was written counts as read, and the marks that passed
    // as delivered. The requests stay counted, in their order: an answer that comes late answers
    // the oldest of them, never one written after it.
    answer.givenUp = true;
    c.givenUp = true;
    c.givenUpAt = c.written;
    c.outstanding.clear();
    c.writtenSince = false;
    for (int i = 0; i < c.deliveries.size();) {
        if (c.deliveries.at(i).answers != 0) {
            answer.delivered.append(c.deliveries.takeAt(i).mark);
        } else {
            ++i;
        }
    }
    return answer;
}

void KeepAliveAnswers::awaitDelivery(quint64 mark, quint64 session)
{
    m_connection.deliveries.append({mark, session, 0});
}

KeepAliveAnswers::Passed KeepAliveAnswers::deliveryPassed(quint64 mark, quint64 session)
{
    Connection& c = m_connection;
    for (int i = 0; i < c.deliveries.size(); ++i) {
        Delivery& delivery = c.deliveries[i];
        if (delivery.mark != mark || delivery.session != session || delivery.answers != 0) {
            continue;
        }
        if (c.givenUp) {
            c.deliveries.removeAt(i);
            return Passed::Delivered;
        }
        delivery.answers = c.written + 1;
        return awaitReading() ? Passed::Ask : Passed::Awaited;
    }
    return Passed::Unknown;
}

std::chrono::milliseconds KeepAliveAnswers::untilRequest() const
{
    const Connection& c = m_connection;
    if (c.written == 0) {
        return std::chrono::milliseconds(0);
    }
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now() - c.lastRequest);
    return since >= m_requestSpacing ? std::chrono::milliseconds(0) : m_requestSpacing - since;
}

} // namespace Nestra
