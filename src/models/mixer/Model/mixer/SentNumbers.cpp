#include "Model/mixer/SentNumbers.h"

#include "MixerLink/MixerLine.h"

namespace Nestra {

void SentNumbers::await(const QByteArray& word, double value)
{
    note(word, value);
    QVector<double>& awaited = m_awaited[word];
    if (awaited.size() >= AwaitedLimit) {
        awaited.removeFirst();
    }
    awaited.append(value);
}

double SentNumbers::received(const QByteArray& word, double reported) const
{
    const auto sent = m_sent.constFind(word);
    return sent == m_sent.constEnd() ? reported : MixerLine::reportedValue(*sent, reported);
}

bool SentNumbers::confirms(const QByteArray& word, double reported, double* sent)
{
    const auto found = m_awaited.find(word);
    if (found == m_awaited.end()) {
        return false;
    }
    QVector<double>& awaited = *found;
    const QByteArray text = MixerLine::numberText(reported);
    for (int i = 0; i < awaited.size(); ++i) {
        if (MixerLine::numberText(awaited.at(i)) == text) {
            *sent = awaited.at(i);
            awaited.remove(0, i + 1);
            return true;
        }
    }
    return false;
}

void SentNumbers::forget()
{
    m_sent.clear();
    m_awaited.clear();
}

} // namespace Nestra
