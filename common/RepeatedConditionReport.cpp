#include "common/RepeatedConditionReport.h"

#include <utility>

namespace Ombrel {

RepeatedConditionReport::RepeatedConditionReport(std::string subject, Sink sink,
                                                 std::chrono::milliseconds reminderInterval, Clock clock)
    : m_subject(std::move(subject))
    , m_sink(std::move(sink))
    , m_reminderInterval(reminderInterval)
    , m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{}

void RepeatedConditionReport::occurred(const std::string& message)
{
    const auto now = m_clock();
    m_lastMessage = message;
    if (m_count++ == 0) {
        m_began = now;
        m_lastLine = now;
        m_sink(message);
        return;
    }
    if (m_reminderInterval.count() > 0 && now - m_lastLine >= m_reminderInterval) {
        m_lastLine = now;
        m_sink(m_subject + ": still failing, " + std::to_string(m_count) + " times in " + lasted(now) +
               "; the last time: " + message);
    }
}

void RepeatedConditionReport::ended(const std::string& how)
{
    if (m_count == 0) {
        return;
    }
    m_sink(m_subject + ": " + how + " after " + std::to_string(m_count) +
           (m_count == 1 ? " failure" : " failures") + " in " + lasted(m_clock()));
    m_count = 0;
    m_lastMessage.clear();
}

std::string RepeatedConditionReport::lasted(std::chrono::steady_clock::time_point now) const
{
    // Whole seconds: the clock's fractions say nothing here, and the text stays the same in
    // every locale.
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(now - m_began).count();
    return std::to_string(seconds) + " s";
}

} // namespace Ombrel
