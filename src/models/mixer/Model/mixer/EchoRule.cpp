#include "Model/mixer/EchoRule.h"

#include "MixerLink/LinesOnTheirWay.h"
#include "Model/mixer/IReportedSession.h"

namespace Nestra {

EchoRule::EchoRule(LinesOnTheirWay& lines, const IReportedSession& session)
    : m_lines(lines)
    , m_session(session)
{}

EchoRule::Verdict EchoRule::take(const QByteArray& path, MixerLineOrigin origin)
{
    if (origin == MixerLineOrigin::Echo) {
        return m_lines.echoed(path, m_session.number()) ? Verdict::Echo : Verdict::Superseded;
    }
    return reportVerdict(path);
}

EchoRule::Verdict EchoRule::again(const QByteArray& path, MixerLineOrigin origin) const
{
    if (origin == MixerLineOrigin::Echo) {
        return m_lines.unwritten(path, m_session.number()) ? Verdict::Superseded : Verdict::Echo;
    }
    return reportVerdict(path);
}

EchoRule::Verdict EchoRule::reportVerdict(const QByteArray& path) const
{
    if (m_lines.unread(path, m_session.number())) {
        return Verdict::Overtaken;
    }
    return m_session.takesReports() ? Verdict::Report : Verdict::Unanswered;
}

} // namespace Nestra
