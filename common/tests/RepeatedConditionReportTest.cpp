#include "common/RepeatedConditionReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ombrel::RepeatedConditionReport;

namespace {

// One step: at second `at`, an occurrence with its message, or the end (message empty).
struct Step
{
    int at;
    std::string message;
};

struct ReportCase
{
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> lines;
};

void PrintTo(const ReportCase& reportCase, std::ostream* out)
{
    *out << reportCase.name;
}

// n failures a second apart from second `from`, all with the same message.
std::vector<Step> failures(int n, int from = 0, const std::string& message = "refused")
{
    std::vector<Step> steps;
    steps.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        steps.push_back({from + i, message});
    }
    return steps;
}

std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class RepeatedConditionReportTest : public ::testing::TestWithParam<ReportCase>
{};

} // namespace

TEST_P(RepeatedConditionReportTest, LogsTheBeginningRemindersAndTheEndWithTheCount)
{
    const ReportCase& reportCase = GetParam();
    int now = 0;
    std::vector<std::string> lines;
    RepeatedConditionReport report(
        "Link", [&](const std::string& line) { lines.push_back(line); }, std::chrono::minutes(10),
        [&] { return std::chrono::steady_clock::time_point(std::chrono::seconds(now)); });
    for (const Step& step : reportCase.steps) {
        now = step.at;
        if (step.message.empty()) {
            report.ended("connected again");
        } else {
            report.occurred(step.message);
        }
    }
    EXPECT_EQ(lines, reportCase.lines);
}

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
        ReportCase{"StillGoingOnOnlyReminds",
                   failures(1300),
                   {"refused", "Link: still failing, 601 times in 600 s; the last time: refused",
                    "Link: still failing, 1201 times in 1200 s; the last time: refused"}},
        ReportCase{"TheReminderNamesTheLastMessage",
                   failures(3) + failures(1, 700, "unreachable") + std::vector<Step>{{701, ""}},
                   {"refused", "Link: still failing, 4 times in 700 s; the last time: unreachable",
                    "Link: connected again after 4 failures in 701 s"}},
        ReportCase{"AnEndBeginsItAnew",
                   failures(3) + std::vector<Step>{{10, ""}} + failures(2, 20) +
                       std::vector<Step>{{30, ""}, {31, ""}},
                   {"refused", "Link: connected again after 3 failures in 10 s", "refused",
                    "Link: connected again after 2 failures in 10 s"}}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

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
