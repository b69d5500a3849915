/*
 * Drives the report with a clock made of a plain integer of seconds, so that days pass at once and
 * each line's text can be compared exactly. The table-driven test plays a list of timed steps,
 * destroys the report at a chosen second and compares all the lines it wrote. Small helpers build
 * the step lists and the options. The tests at the end check the number of lines over a day, the
 * count, and the time left until a run is quiet.
 */
#include "common/RepeatedConditionReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ombrel::RepeatedConditionReport;

namespace {

// One step at second `at`: an occurrence with its message, the end (message empty) or, with
// message "?", a look whether the run has gone quiet.
struct Step
{
    // Seconds since the clock's zero, not since the step before, so steps must be listed in rising
    // order.
    int at;
    std::string message;
};

struct ReportCase
{
    // Also becomes the test's name in the suite, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<Step> steps;
    // The lines written, the report's last (when it is destroyed at second `destroyedAt`, in its
    // owner's words) included.
    std::vector<std::string> lines;
    // Matters only to a case that leaves a run open, because a closed one writes nothing when the
    // report is destroyed.
    int destroyedAt = 100000;
    RepeatedConditionReport::Options options = RepeatedConditionReport::Options();
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name instead of
// its raw bytes.
void PrintTo(const ReportCase& reportCase, std::ostream* out)
{
    *out << reportCase.name;
}

// n failures `every` seconds apart from second `from`, all with the same message.
std::vector<Step> failures(int n, int from = 0, const std::string& message = "refused", int every = 1)
{
    // For example, 3 failures from second 0 at 10 seconds apart fall at 0, 10 and 20.
    std::vector<Step> steps;
    steps.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        steps.push_back({from + i * every, message});
    }
    return steps;
}

// Appends without sorting or shifting the times: the second list must already begin after the
// first ends. Taking the first list by value lets calls be chained without changing their
// operands.
std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

RepeatedConditionReport::Options quietAfter(int seconds)
{
    // The clock is left empty here, since the test puts in its own before it builds the report.
    return RepeatedConditionReport::Options::untilQuiet(
        std::chrono::seconds(seconds), RepeatedConditionReport::Clock(), "still arriving", "block", "blocks");
}

RepeatedConditionReport::Options remindingLessOften(std::chrono::milliseconds longest)
{
    // The first wait stays at the default 10 minutes, and only the limit of the doubling changes.
    RepeatedConditionReport::Options options;
    options.longestReminderInterval = longest;
    return options;
}

class RepeatedConditionReportTest : public ::testing::TestWithParam<ReportCase>
{};

} // namespace

TEST_P(RepeatedConditionReportTest, LogsTheBeginningRemindersAndTheEndWithTheCount)
{
    const ReportCase& reportCase = GetParam();
    // Declared outside the inner block, as are the lines, because the report's destructor still
    // reads the clock and writes a line through these references.
    int now = 0;
    std::vector<std::string> lines;
    {
        // The owner says why a report still going on goes.
        RepeatedConditionReport::Options options = reportCase.options.endingWith("stopped with networking");
        // Set on the copy that endingWith returned, so the shared test parameter stays as it is.
        options.clock = [&] { return std::chrono::steady_clock::time_point(std::chrono::seconds(now)); };
        RepeatedConditionReport report(
            "Link", [&](const std::string& line) { lines.push_back(line); }, options);
        for (const Step& step : reportCase.steps) {
            now = step.at;
            if (step.message.empty()) {
                report.ended("connected again");
            } else if (step.message == "?") {
                report.endIfQuiet();
            } else {
                report.occurred(step.message);
            }
        }
        // Moves the clock before the block ends: the destructor takes this second as the end of a
        // run still open.
        now = reportCase.destroyedAt;
    }
    // Compared only after the block, when the destructor's line is in as well.
    EXPECT_EQ(lines, reportCase.lines);
}

// Counts in the expected lines include the occurrence at second 0, so the one at second 600 is the
// 601st. An explicit end or the destructor measures up to its own time: 1300 failures end at
// second 1299, but the line says 1400 s. A quiet end measures to the last occurrence: blocks at 0,
// 10 and 20 give 20 s, even when the next comes days later. With the last block at second 1 and a
// quiet time of 600 s, the look at 500 does nothing, the one at 700 closes the run, and the one at
// 800 finds none.
INSTANTIATE_TEST_SUITE_P(
    Common, RepeatedConditionReportTest,
    ::testing::Values(
        ReportCase{"NothingHappened", {}, {}},
        ReportCase{"AnEndWithoutTheConditionSaysNothing", {{5, ""}}, {}},
        ReportCase{"OneFailure",
                   {{3, "refused"}, {4, ""}},
                   {"refused", "Link: connected again after 1 failure in 1 s"}},
        ReportCase{"ManyFailuresAreCounted",
                   failures(500) + std::vector<Step>{{520, ""}},
                   {"refused", "Link: connected again after 500 failures in 520 s"}},
        ReportCase{"StillGoingOnOnlyRemindsUntilTheOwnerGoes",
                   failures(1300),
                   {"refused", "Link: still failing, 601 times in 600 s; the last time: refused",
                    "Link: still failing, 1201 times in 1200 s; the last time: refused",
                    "Link: stopped with networking after 1300 failures in 1400 s"},
                   1400},
        ReportCase{"TheReminderNamesTheLastMessage",
                   failures(3) + failures(1, 700, "unreachable") + std::vector<Step>{{701, ""}},
                   {"refused", "Link: still failing, 4 times in 700 s; the last time: unreachable",
                    "Link: connected again after 4 failures in 701 s"}},
        ReportCase{"AnEndBeginsItAnew",
                   failures(3) + std::vector<Step>{{10, ""}} + failures(2, 20) +
                       std::vector<Step>{{30, ""}, {31, ""}},
                   {"refused", "Link: connected again after 3 failures in 10 s", "refused",
                    "Link: connected again after 2 failures in 10 s"}},
        // Without a quiet time nothing but ended closes a run, however long it rests.
        ReportCase{"WithoutAQuietTimeARunNeverRests",
                   failures(1, 0) + std::vector<Step>{{86400, "?"}} + failures(1, 172800),
                   {"refused", "Link: still failing, 2 times in 172800 s; the last time: refused",
                    "Link: stopped with networking after 2 failures in 172800 s"},
                   172800},
        // Two stray occurrences days apart are two runs, each closed with its own count.
        ReportCase{"AQuietTimeClosesTheRunBeforeTheNextOccurrence",
                   failures(3, 0, "stray", 10) + failures(1, 172800, "stray"),
                   {"stray", "Link: none for 600 s, over after 3 blocks in 20 s", "stray",
                    "Link: stopped with networking after 1 block in 0 s"},
                   172800,
                   quietAfter(600)},
        ReportCase{"AQuietRunIsClosedWhenLookedAt",
                   failures(2, 0, "stray") + std::vector<Step>{{500, "?"}, {700, "?"}, {800, "?"}} +
                       failures(1, 900, "stray"),
                   {"stray", "Link: none for 600 s, over after 2 blocks in 1 s", "stray",
                    "Link: stopped with networking after 1 block in 0 s"},
                   900,
                   quietAfter(600)},
        ReportCase{"OccurrencesCloserThanTheQuietTimeStayOneRun",
                   failures(5, 0, "stray", 500) + std::vector<Step>{{2100, "?"}},
                   {"stray", "Link: still arriving, 3 times in 1000 s; the last time: stray",
                    "Link: stopped with networking after 5 blocks in 2100 s"},
                   2100,
                   quietAfter(600)},
        // Reminders come at 10, 30 and 70 minutes, then every 40 minutes.
        ReportCase{"RemindersGrowSparser",
                   failures(541, 0, "refused", 10),
                   {"refused", "Link: still failing, 61 times in 600 s; the last time: refused",
                    "Link: still failing, 181 times in 1800 s; the last time: refused",
                    "Link: still failing, 421 times in 4200 s; the last time: refused",
                    "Link: stopped with networking after 541 failures in 5400 s"},
                   5400,
                   remindingLessOften(std::chrono::minutes(40))}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// A condition lasting a day, an occurrence every 10 s, writes a few dozen lines at most.
TEST(RepeatedConditionReportDay, ADayLongConditionWritesFewLines)
{
    // Reminders fall at 600, 1800, 4200, 9000 and 18600 s, then every 14400 s up to 76200 s, which
    // makes nine. With the first line and the closing one, that is 11, well inside the bounds
    // below.
    int now = 0;
    std::size_t lines = 0;
    RepeatedConditionReport::Options options = remindingLessOften(std::chrono::hours(4));
    options.clock = [&] { return std::chrono::steady_clock::time_point(std::chrono::seconds(now)); };
    {
        RepeatedConditionReport report(
            "Link", [&](const std::string&) { ++lines; }, options);
        // The loop variable is the clock itself, so each pass moves the time on by 10 s. 86400 /
        // 10 gives the 8640 occurrences.
        for (now = 0; now < 86400; now += 10) {
            report.occurred("refused");
        }
        EXPECT_EQ(report.count(), 8640u);
    }
    EXPECT_GE(lines, 3u);
    EXPECT_LE(lines, 20u);
}

// Uses the real clock, as none is given. The second occurrence comes far too soon for a reminder,
// so the two lines are the first occurrence and the end.
TEST(RepeatedConditionReportState, CountsWhileTheConditionLasts)
{
    int lines = 0;
    RepeatedConditionReport report("Link", [&](const std::string&) { ++lines; });
    EXPECT_FALSE(report.active());
    report.occurred("refused");
    report.occurred("refused");
    EXPECT_TRUE(report.active());
    EXPECT_EQ(report.count(), 2u);
    report.ended("connected again");
    EXPECT_FALSE(report.active());
    EXPECT_EQ(report.count(), 0u);
    EXPECT_EQ(lines, 2);
}

// What an owner's timer waits for before it looks whether the run is over.
TEST(RepeatedConditionReportState, TellsHowLongUntilARunIsQuiet)
{
    int now = 0;
    RepeatedConditionReport::Options options =
        RepeatedConditionReport::Options::untilQuiet(std::chrono::seconds(600), [&] {
            return std::chrono::steady_clock::time_point(std::chrono::seconds(now));
        });
    std::vector<std::string> lines;
    RepeatedConditionReport report(
        "Link", [&](const std::string& line) { lines.push_back(line); }, options);
    // With no run open, the whole quiet time is returned.
    EXPECT_EQ(report.quietIn(), std::chrono::seconds(600));
    report.occurred("refused");
    now = 100;
    report.occurred("refused");
    now = 250;
    // The second occurrence at 100 moved the end of the run to second 700, so 450 s remain at 250
    // and a look now must leave it open.
    EXPECT_EQ(report.quietIn(), std::chrono::seconds(450));
    EXPECT_FALSE(report.endIfQuiet());
    // Exactly 600 s after the last occurrence already counts as quiet. The closing line still says
    // 100 s, the time between the two occurrences, not 700.
    now = 700;
    EXPECT_EQ(report.quietIn(), std::chrono::seconds(0));
    EXPECT_TRUE(report.endIfQuiet());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"refused", "Link: none for 600 s, over after 2 failures in 100 s"}));
}
