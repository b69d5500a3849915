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
// and the time it lasted. A condition still going on when the report is destroyed gets its
// closing line then, in the words its owner chose for why it goes (Options::endReason). Not
// thread-safe: one owner thread. The clock is injectable.
//
// A condition that nothing ends (stray datagrams, connections let go in a flood) can be given
// a quiet time: an occurrence after that long without one closes the run before it (its line
// with the count) and begins a new one, and endIfQuiet closes it without waiting for one (an
// owner's timer calls it when quietIn has passed).
class RepeatedConditionReport
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sink = std::function<void(const std::string& line)>;

    static constexpr std::chrono::minutes DefaultReminderInterval{10};

    struct Options
    {
        std::chrono::milliseconds reminderInterval = DefaultReminderInterval;
        // Above reminderInterval: each reminder doubles the wait for the next, up to this, so
        // that a condition lasting days writes a few dozen lines. Otherwise the wait stays.
        std::chrono::milliseconds longestReminderInterval{0};
        // Above zero: a run without an occurrence for this long is over.
        std::chrono::milliseconds quietTime{0};
        // The words of the reminder and of the count ("still failing", "failure", "failures").
        std::string ongoing = "still failing";
        std::string occurrence = "failure";
        std::string occurrences = "failures";
        // How the closing line of a condition still going on when the report is destroyed says
        // it ended: why the owner goes ("stopped with networking"). Only an owner that lives
        // until the application quits may say "still going on at shutdown".
        std::string endReason = "no longer watched";
        Clock clock;

        // These options with the given end reason.
        Options endingWith(std::string reason) const;

        // For a condition that nothing ends and that may last for days: the given quiet time
        // and words, reminders growing sparser up to LongestSparseReminder.
        static Options untilQuiet(std::chrono::milliseconds quietTime, Clock clock,
                                  std::string ongoing = "still failing", std::string occurrence = "failure",
                                  std::string occurrences = "failures");
    };
    static constexpr std::chrono::hours LongestSparseReminder{4};

    // subject begins the reminder and end lines ("Mixer link"); sink writes one log line.
    RepeatedConditionReport(std::string subject, Sink sink,
                            std::chrono::milliseconds reminderInterval = DefaultReminderInterval,
                            Clock clock = Clock());
    RepeatedConditionReport(std::string subject, Sink sink, Options options);
    // Closes a condition still going on, with the options' end reason.
    ~RepeatedConditionReport();

    RepeatedConditionReport(const RepeatedConditionReport&) = delete;
    RepeatedConditionReport& operator=(const RepeatedConditionReport&) = delete;

    // One more occurrence, described by message (the line logged for the first one).
    void occurred(const std::string& message);
    // The condition is over (how it ended: "connected again"): one line when it had occurred,
    // nothing otherwise. The next occurrence begins it anew.
    void ended(const std::string& how);
    // With a quiet time: closes a run that has had no occurrence for that long; true when it
    // did. Without one: nothing.
    bool endIfQuiet();
    // With a quiet time and the condition going on: how long until the run is over unless it
    // occurs again (zero once it is). Otherwise the quiet time (zero without one).
    std::chrono::steady_clock::duration quietIn() const;

    bool active() const { return m_count > 0; }
    // Occurrences since the condition began.
    std::uint64_t count() const { return m_count; }

private:
    void close(const std::string& how, std::chrono::steady_clock::time_point end);
    bool quietSince(std::chrono::steady_clock::time_point now) const;
    std::string wholeSeconds(std::chrono::steady_clock::duration duration) const;

    const std::string m_subject;
    const Sink m_sink;
    const Options m_options;
    std::uint64_t m_count = 0;
    std::chrono::steady_clock::time_point m_began;
    std::chrono::steady_clock::time_point m_lastLine;
    std::chrono::steady_clock::time_point m_lastOccurrence;
    std::chrono::milliseconds m_nextReminder{0};
};

} // namespace Ombrel
