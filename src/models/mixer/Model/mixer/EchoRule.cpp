/*
 * Judges each value line in take, which remembers the last echo and the held reports of one
 * session by path. As the mixer gets through our lines, m_lines calls read, which compares held
 * reports with those echoes and may ask for all values again. That memory is dropped when take
 * meets another session number; again repeats a verdict without storing anything.
 */
#include "Model/mixer/EchoRule.h"

#include "MixerLink/LinesOnTheirWay.h"
#include "MixerLink/MixerLine.h"
#include "Model/mixer/IReportedSession.h"
#include "Model/mixer/MixerLog.h"

namespace Nestra {

EchoRule::EchoRule(LinesOnTheirWay& lines, IReportedSession& session)
    : m_lines(lines)
    , m_session(session)
{
    m_lines.setReadListener([this](quint64 number) { read(number); });
}

EchoRule::~EchoRule()
{
    // The listener captures this object, so it must not outlive it.
    m_lines.setReadListener({});
}

bool EchoRule::sameValue(const QByteArray& a, const QByteArray& b)
{
    if (a == b) {
        return true;
    }
    bool aIsNumber = false;
    bool bIsNumber = false;
    const double x = a.toDouble(&aIsNumber);
    const double y = b.toDouble(&bIsNumber);
    // Compared as the text the line would carry: 0.5 and 0.50 match, while a number never matches
    // a word.
    return aIsNumber && bIsNumber && MixerLine::numberText(x) == MixerLine::numberText(y);
}

void EchoRule::follow(quint64 session)
{
    if (session != m_heldSession) {
        m_heldSession = session;
        m_ours.clear();
        m_held.clear();
        m_askDue = false;
    }
}

EchoRule::Verdict EchoRule::take(const QByteArray& path, const QByteArray& value, MixerLineOrigin origin)
{
    const quint64 session = m_session.number();
    follow(session);
    if (origin == MixerLineOrigin::Echo) {
        // Stored whatever the verdict, so after several echoes the last one's value remains.
        m_ours.insert(path, value);
        return m_lines.echoed(path, session) ? Verdict::Echo : Verdict::Superseded;
    }
    const Verdict verdict = reportVerdict(path);
    if (verdict == Verdict::Overtaken && m_session.takesReports()) {
        m_held.insert(path, value);
    }
    return verdict;
}

void EchoRule::read(quint64 session)
{
    if (session != m_heldSession || session != m_session.number()) {
        return;
    }
    QByteArray differing;
    QByteArray reported;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (m_lines.unread(held.key(), session)) {
            ++held;
            continue;
        }
        if (!sameValue(held.value(), m_ours.value(held.key()))) {
            m_askDue = true;
            differing = held.key();
            reported = held.value();
        }
        // erase returns the next entry, so only the branch that keeps a report advances the
        // iterator itself.
        held = m_held.erase(held);
    }
    if (!differing.isEmpty()) {
        qCInfo(lcMixer).noquote()
            << QStringLiteral("The mixer reported %1 as %2 right before it showed it read ours (%3): "
                              "its values are asked for again")
                   .arg(QString::fromUtf8(differing), QString::fromUtf8(reported),
                        QString::fromUtf8(m_ours.value(differing)));
    }
    // One ask for all the reports found differing; while one is still to be read by the mixer, at
    // the next answer.
    if (m_askDue && m_session.askValuesAgain()) {
        // Stays set when the ask is refused, so a later read retries even with nothing held.
        m_askDue = false;
    }
}

EchoRule::Verdict EchoRule::again(const QByteArray& path, MixerLineOrigin origin) const
{
    if (origin == MixerLineOrigin::Echo) {
        // Only looks, where take calls echoed, which counts the line: one echo must not count
        // twice.
        return m_lines.unwritten(path, m_session.number()) ? Verdict::Superseded : Verdict::Echo;
    }
    return reportVerdict(path);
}

EchoRule::Verdict EchoRule::reportVerdict(const QByteArray& path) const
{
    // Tested first, so a crossed report is Overtaken even while the session takes none; take then
    // does not hold it.
    if (m_lines.unread(path, m_session.number())) {
        return Verdict::Overtaken;
    }
    return m_session.takesReports() ? Verdict::Report : Verdict::Unanswered;
}

} // namespace Nestra
