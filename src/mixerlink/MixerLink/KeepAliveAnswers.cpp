#include "MixerLink/KeepAliveAnswers.h"

namespace Nestra {

void KeepAliveAnswers::reset()
{
    *this = KeepAliveAnswers();
}

bool KeepAliveAnswers::awaitReading()
{
    m_writtenSince = true;
    if (!due()) {
        return false;
    }
    m_requestDue = true;
    return true;
}

void KeepAliveAnswers::requestWritten()
{
    ++m_written;
    m_writtenSince = false;
    // Whichever request this is, it is outstanding now: none more is due until it is answered.
    m_requestDue = false;
}

KeepAliveAnswers::Answer KeepAliveAnswers::answered()
{
    Answer answer;
    if (m_answered >= m_written) {
        return answer;
    }
    answer.counted = true;
    ++m_answered;
    for (int i = 0; i < m_deliveries.size();) {
        const Delivery delivery = m_deliveries.at(i);
        if (delivery.answers != 0 && delivery.answers <= m_answered) {
            m_deliveries.removeAt(i);
            answer.delivered.append(delivery.mark);
        } else {
            ++i;
        }
    }
    if (due()) {
        m_requestDue = true;
        answer.askAgain = true;
    }
    return answer;
}

void KeepAliveAnswers::awaitDelivery(quint64 mark, quint64 session)
{
    m_deliveries.append({mark, session, 0});
}

bool KeepAliveAnswers::deliveryPassed(quint64 mark, quint64 session)
{
    for (Delivery& delivery : m_deliveries) {
        if (delivery.mark == mark && delivery.session == session && delivery.answers == 0) {
            delivery.answers = m_written + 1;
            return awaitReading();
        }
    }
    return false;
}

} // namespace Nestra
