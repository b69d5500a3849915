#include "Model/mixer/SentNumbers.h"

#include "MixerLink/MixerLine.h"

#include <algorithm>

namespace Nestra {

void SentNumbers::await(const QByteArray& word, double value, bool overtakesReports)
{
    note(word, value);
    QVector<Awaited>& awaited = m_awaited[word];
    if (awaited.size() >= AwaitedLimit) {
        awaited.removeFirst();
    }
    awaited.append({value, overtakesReports});
}

SentNumbers::Report SentNumbers::take(const QByteArray& word, double reported)
{
    const auto found = m_awaited.find(word);
    if (found == m_awaited.end()) {
        const auto sent = m_sent.constFind(word);
        if (sent != m_sent.constEnd() && MixerLine::numberText(*sent) == MixerLine::numberText(reported)) {
            return {Report::Kind::Echo, *sent};
        }
        return {Report::Kind::Change, reported};
    }
    QVector<Awaited>& awaited = *found;
    const QByteArray text = MixerLine::numberText(reported);
    for (int i = 0; i < awaited.size(); ++i) {
        if (MixerLine::numberText(awaited.at(i).value) == text) {
            const double sent = awaited.at(i).value;
            awaited.remove(0, i + 1);
            return {Report::Kind::Echo, sent};
        }
    }
    const bool onItsWay = std::any_of(awaited.cbegin(), awaited.cend(),
                                      [](const Awaited& each) { return each.overtakesReports; });
    return {onItsWay ? Report::Kind::Overtaken : Report::Kind::Change, reported};
}

void SentNumbers::endRound()
{
    for (QVector<Awaited>& awaited : m_awaited) {
        for (Awaited& each : awaited) {
            each.overtakesReports = false;
        }
    }
}

} // namespace Nestra
