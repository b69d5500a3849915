#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Ombrel {

// Tells the log about a condition that a peer or a timer repeats without end (a mixer that
// refuses every connection attempt, a store that fails every retry): the first occurrence is
// logged as it is, the later ones are counted without a line, with a reminder once per
// reminder interval while they go on, and the end of the condition is one line with the count
// and the time it lasted. Not thread-safe: one owner thread. The clock is injectable.
class RepeatedConditionReport
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sink = std::function<void(const std::string& line)>;

    static constexpr std::chrono::minutes DefaultReminderInterval{10};

    // subject begins the reminder and end lines ("Mixer link"); sink writes one log line.
    RepeatedConditionReport(std::string subject, Sink sink,
                            std::chrono::milliseconds reminderInterval = DefaultReminderInterval,
                            Clock clock = Clock());

    // One more occurrence, described by message (the line logged for the first one).
    void occurred(const std::string& message);
    // The condition is over (how it ended: "connected again"): one line when it had occurred,
    // nothing otherwise. The next occurrence begins it anew.
    void ended(const std::string& how);

    bool active() const { return m_count > 0; }
    // Occurrences since the condition began.
    std::uint64_t count() const { return m_count; }

private:
    std::string lasted(std::chrono::steady_clock::time_point now) const;

    const std::string m_subject;
    const Sink m_sink;
    const std::chrono::milliseconds m_reminderInterval;
    const Clock m_clock;
    std::uint64_t m_count = 0;
    std::chrono::steady_clock::time_point m_began;
    std::chrono::steady_clock::time_point m_lastLine;
    std::string m_lastMessage;
};

} // namespace Ombrel
