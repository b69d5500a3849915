/*
 * Turns a stream of repeated occurrences into a few log lines by keeping one run at a time: a
 * count, when it began, when it last occurred and when a line was last written. A count of zero
 * means that no run is open, and the times are then stale. The first occurrence opens a run, later
 * ones raise the count and may write a reminder, and a single closing routine writes the last
 * line, whether the owner, the quiet time or the destructor ends the run. Nothing here runs on a
 * timer, so reminders appear only when an occurrence arrives.
 */
#include "common/RepeatedConditionReport.h"

#include <algorithm>
#include <utility>

namespace Ombrel {

namespace {

// Calling an empty std::function throws, and the members call the clock unchecked, so an empty one
// is replaced before the options become const.
RepeatedConditionReport::Options withClock(RepeatedConditionReport::Options options)
{
    if (!options.clock) {
        options.clock = [] { return std::chrono::steady_clock::now(); };
    }
    return options;
}

RepeatedConditionReport::Options plainOptions(std::chrono::milliseconds reminderInterval,
                                              RepeatedConditionReport::Clock clock)
{
    RepeatedConditionReport::Options options;
    options.reminderInterval = reminderInterval;
    options.clock = std::move(clock);
    return options;
}

} // namespace

RepeatedConditionReport::Options
RepeatedConditionReport::Options::untilQuiet(std::chrono::milliseconds quietTime, Clock clock,
                                             std::string ongoing, std::string occurrence,
                                             std::string occurrences)
{
    // The first reminder interval keeps its default of 10 minutes, and an empty clock may be
    // passed on, since the constructor fills it in.
    Options options;
    options.longestReminderInterval = LongestSparseReminder;
    options.quietTime = quietTime;
    options.ongoing = std::move(ongoing);
    options.occurrence = std::move(occurrence);
    options.occurrences = std::move(occurrences);
    options.clock = std::move(clock);
    return options;
}

RepeatedConditionReport::Options RepeatedConditionReport::Options::endingWith(std::string reason) const
{
    Options options = *this;
    options.endReason = std::move(reason);
    return options;
}

RepeatedConditionReport::RepeatedConditionReport(std::string subject, Sink sink,
                                                 std::chrono::milliseconds reminderInterval, Clock clock)
    : RepeatedConditionReport(std::move(subject), std::move(sink),
                              plainOptions(reminderInterval, std::move(clock)))
{}

RepeatedConditionReport::RepeatedConditionReport(std::string subject, Sink sink, Options options)
    : m_subject(std::move(subject))
    , m_sink(std::move(sink))
    , m_options(withClock(std::move(options)))
{}

RepeatedConditionReport::~RepeatedConditionReport()
{
    // The sink is called from here too, so whatever it refers to must outlive the report.
    if (m_count > 0) {
        close(m_options.endReason, m_options.clock());
    }
}

void RepeatedConditionReport::occurred(const std::string& message)
{
    const auto now = m_options.clock();
    // Must come before m_lastOccurrence is overwritten: both the quiet test and the closing line's
    // duration need the old value. With the count back at zero, this occurrence then opens a new
    // run below.
    if (m_count > 0 && quietSince(now)) {
        endIfQuiet();
    }
    m_lastOccurrence = now;
    if (m_count++ == 0) {
        m_began = now;
        m_lastLine = now;
        m_nextReminder = m_options.reminderInterval;
        m_sink(message);
        return;
    }
    // An interval of zero turns reminders off. The wait counts from the last line written, not
    // from the beginning of the run.
    if (m_nextReminder.count() > 0 && now - m_lastLine >= m_nextReminder) {
        m_lastLine = now;
        // With 10 minutes and a longest wait of 4 hours, the waits are 10, 20, 40, 80, 160 and
        // then 240 minutes, because doubling 160 to 320 is cut to the limit.
        if (m_options.longestReminderInterval > m_nextReminder) {
            m_nextReminder = std::min(m_nextReminder * 2, m_options.longestReminderInterval);
        }
        m_sink(m_subject + ": " + m_options.ongoing + ", " + std::to_string(m_count) + " times in " +
               wholeSeconds(now - m_began) + "; the last time: " + message);
    }
}

void RepeatedConditionReport::ended(const std::string& how)
{
    if (m_count > 0) {
        close(how, m_options.clock());
    }
}

bool RepeatedConditionReport::endIfQuiet()
{
    if (m_count == 0 || !quietSince(m_options.clock())) {
        return false;
    }
    // The run lasted until its last occurrence, not until the quiet was noticed.
    close("none for " + wholeSeconds(m_options.quietTime) + ", over", m_lastOccurrence);
    return true;
}

std::chrono::steady_clock::duration RepeatedConditionReport::quietIn() const
{
    if (m_count == 0 || m_options.quietTime.count() == 0) {
        return m_options.quietTime;
    }
    const auto quietAt = m_lastOccurrence + m_options.quietTime;
    const auto now = m_options.clock();
    // Held at zero once the moment has passed, so a timer is not given a negative wait.
    return quietAt > now ? quietAt - now : std::chrono::steady_clock::duration::zero();
}

bool RepeatedConditionReport::quietSince(std::chrono::steady_clock::time_point now) const
{
    return m_options.quietTime.count() > 0 && now - m_lastOccurrence >= m_options.quietTime;
}

// Callers make sure that the count is above zero. The count is cleared only after the line that
// needs it, and the next occurrence sets the times anew.
void RepeatedConditionReport::close(const std::string& how, std::chrono::steady_clock::time_point end)
{
    m_sink(m_subject + ": " + how + " after " + std::to_string(m_count) + " " +
           (m_count == 1 ? m_options.occurrence : m_options.occurrences) + " in " +
           wholeSeconds(end - m_began));
    m_count = 0;
}

std::string RepeatedConditionReport::wholeSeconds(std::chrono::steady_clock::duration duration) const
{
    // Whole seconds: the clock's fractions say nothing here, and the text stays the same in
    // every locale.
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(duration).count()) + " s";
}

} // namespace Ombrel
