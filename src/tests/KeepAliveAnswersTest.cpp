// What the link takes for the mixer's answers to its keep-alive requests, and what they deliver:
// only a line of the list asked for, never more than the requests written on the connection;
// the waits given up once a request has gone unanswered for the bound while the mixer talks, and
// kept again once it answers a request written since; and the link's own requests at most one at
// a time and spaced. The clock is the test's.
#include "MixerLink/KeepAliveAnswers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace Nestra;
using namespace std::chrono_literals;

namespace {

struct Step
{
    enum What
    {
        Line,      // a line whose reading is awaited was written; due: a request is due now
        Request,   // a keep-alive request was written
        Answer,    // an answer was read; counts: it answered a request
        Heard,     // another line was read; givenUp: the waits are given up now
        Await,     // a delivery mark is queued
        Pass,      // it passed; passed: what that calls for
        Wait,      // the clock moves on by ms
        Reconnect, // a connection ends and the next begins
    } what;
    bool flag = false;
    quint64 mark = 0;
    // The marks delivered by this step (an answer, the giving up, or the passing).
    std::vector<quint64> delivered = {};
    KeepAliveAnswers::Passed passed = KeepAliveAnswers::Passed::Awaited;
    int ms = 0;
};

Step line(bool due)
{
    return {Step::Line, due};
}
const Step request{Step::Request};
Step answer(bool counts, std::vector<quint64> delivered = {})
{
    return {Step::Answer, counts, 0, std::move(delivered)};
}
Step heard(bool givenUp, std::vector<quint64> delivered = {})
{
    return {Step::Heard, givenUp, 0, std::move(delivered)};
}
Step await(quint64 mark)
{
    return {Step::Await, false, mark};
}
Step pass(quint64 mark, KeepAliveAnswers::Passed passed)
{
    return {Step::Pass, false, mark, {}, passed};
}
Step wait(int ms)
{
    Step step{Step::Wait};
    step.ms = ms;
    return step;
}
const Step reconnect{Step::Reconnect};

using Passed = KeepAliveAnswers::Passed;

} // namespace

TEST(KeepAliveAnswersTest, OnlyALineOfTheListAskedForAnswers)
{
    const struct
    {
        const char* line;
        bool answers;
    } cases[] = {
        {"SNAPSHOTLIST^Default^1", true},
        {"SNAPSHOTLIST^Default^Verse^Chorus", true},
        {"SNAPSHOTLIST^Default", true},
        {"SNAPSHOTLIST^Bank2^4", false},
        {"SNAPSHOTLIST^Defaults^1", false},
        {"SNAPSHOTLIST^", false},
        {"SNAPSHOTLIST", false},
        {"SETS^SNAPSHOTLIST^Default^1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepAliveAnswers::answers(c.line), c.answers) << c.line;
    }
}

TEST(KeepAliveAnswersTest, TheAnswersDeliverWhatTheyMayAndTheWaitsEnd)
{
    const struct
    {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"an answer for each request written, and no more",
         {request, answer(true), answer(false), request, request, answer(true), answer(true), answer(false)}},
        {"a request of the connection before is answered by nothing of this one",
         {request, request, reconnect, answer(false), request, answer(true), answer(false)}},
        {"a mark is delivered by the answer to the first request written after it passed",
         {request, await(1), pass(1, Passed::Awaited), answer(true), request, answer(true, {1})}},
        {"a mark that passes with nothing outstanding asks at once", {await(1), pass(1, Passed::Ask)}},
        {"the link's own requests: one at a time, one more when it is answered",
         {line(true), line(false), request, line(false), line(false), answer(true), request, answer(true),
          line(true)}},
        {"a mixer that talks without answering has its waits given up at the bound, not before",
         {await(1), pass(1, Passed::Ask), request, wait(5999), heard(false), wait(1), heard(true, {1}),
          heard(false)}},
        {"a silent mixer gives up nothing here: the watchdog drops it",
         {await(1), pass(1, Passed::Ask), request, wait(60000), request, answer(true, {1}), answer(true)}},
        {"the bound runs from the oldest request outstanding, whatever answers the others get",
         {request, wait(1000), request, wait(4000), answer(true), wait(1999), heard(false), wait(1),
          heard(true)}},
        {"given up: lines count as read once written, marks once passed",
         {request, wait(6000), heard(true), line(false), await(2), pass(2, Passed::Delivered), request,
          wait(6000), heard(false)}},
        {"late answers to the requests given up end nothing; one to a request written since does",
         {request, request, wait(6000), heard(true), request, answer(true), answer(true), line(false),
          answer(true), line(true), await(3), pass(3, Passed::Awaited), request, wait(6000),
          heard(true, {3})}},
        {"a connection after a give-up waits for its mixer's answers again",
         {request, wait(6000), heard(true), reconnect, line(true), request, wait(5000), heard(false)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto now = std::chrono::steady_clock::time_point() + 1h;
        MixerLinkTimings timings;
        timings.answerWaitMs = 6000;
        timings.linkClock = [&now] { return now; };
        KeepAliveAnswers answers(timings);
        int n = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "step " << ++n);
            std::vector<quint64> delivered;
            switch (step.what) {
            case Step::Line:
                EXPECT_EQ(answers.lineWritten(), step.flag);
                break;
            case Step::Request:
                answers.requestWritten();
                break;
            case Step::Answer: {
                const KeepAliveAnswers::Answer got = answers.answered();
                EXPECT_EQ(got.counted, step.flag);
                delivered.assign(got.delivered.begin(), got.delivered.end());
                break;
            }
            case Step::Heard: {
                const KeepAliveAnswers::Answer got = answers.heard();
                EXPECT_EQ(got.givenUp, step.flag);
                delivered.assign(got.delivered.begin(), got.delivered.end());
                break;
            }
            case Step::Await:
                answers.awaitDelivery(step.mark, 1);
                break;
            case Step::Pass:
                EXPECT_EQ(int(answers.deliveryPassed(step.mark, 1)), int(step.passed));
                break;
            case Step::Wait:
                now += std::chrono::milliseconds(step.ms);
                break;
            case Step::Reconnect:
                answers.reset();
                break;
            }
            EXPECT_EQ(delivered, step.delivered);
        }
    }
}

// An answer is counted once, however many lines it has, where its lines tell it: a first line
// with a count has up to that many indexed snapshot lines after it, which answer nothing more. A
// line of the list that tells nothing of the answer before it (no count pending, no index) is an
// answer of its own, asked or not, as long as a request is outstanding: so a mark is delivered by
// the answer to the request written after it, not by the further lines of the one before.
TEST(KeepAliveAnswersTest, AnAnswerIsCountedOnceWhereItsLinesTellIt)
{
    using Kind = KeepAliveAnswers::LineKind;
    struct Read
    {
        const char* line; // null: a request is written
        Kind kind = Kind::Answer;
        bool counted = false;
        std::vector<quint64> delivered = {};
    };
    const Read request{nullptr};
    const struct
    {
        const char* what;
        std::vector<Read> reads;
    } cases[] = {
        {"a count and the three snapshots it lists are one answer: the mark waits for the next",
         {request,
          {"SNAPSHOTLIST^Default^3", Kind::Answer, true},
          {"SNAPSHOTLIST^Default^0^Intro", Kind::OfAnAnswer},
          {"SNAPSHOTLIST^Default^1^Verse", Kind::OfAnAnswer},
          {"SNAPSHOTLIST^Default^2^Chorus", Kind::OfAnAnswer},
          {"SNAPSHOTLIST^Default^1", Kind::Answer, true, {1}}}},
        {"one-line answers, back to back, are one each",
         {request,
          {"SNAPSHOTLIST^Default^1", Kind::Answer, true},
          {"SNAPSHOTLIST^Default^1", Kind::Answer, true, {1}}}},
        {"a snapshot line beyond the count is an answer of its own",
         {request,
          {"SNAPSHOTLIST^Default^1", Kind::Answer, true},
          {"SNAPSHOTLIST^Default^0^Intro", Kind::OfAnAnswer},
          {"SNAPSHOTLIST^Default^1^Verse", Kind::Answer, true, {1}}}},
        {"lines without an index after a count tell nothing: each is an answer",
         {request,
          {"SNAPSHOTLIST^Default^2", Kind::Answer, true},
          {"SNAPSHOTLIST^Default^Intro", Kind::Answer, true, {1}}}},
        {"a one-line list of names is one answer",
         {request,
          {"SNAPSHOTLIST^Default^Verse^Chorus", Kind::Answer, true},
          {"SNAPSHOTLIST^Default", Kind::Answer, true, {1}}}},
        {"another list's lines, its count among them, answer nothing and take no line of an answer",
         {request,
          {"SNAPSHOTLIST^Bank2^2", Kind::Other},
          {"SNAPSHOTLIST^Bank2^0^A", Kind::Other},
          {"SNAPSHOTLIST^Default^0^Intro", Kind::Answer, true},
          {"SNAPSHOTLIST^Default", Kind::Answer, true, {1}}}},
        {"a line of the list unasked, with nothing outstanding, answers nothing",
         {{"SNAPSHOTLIST^Default", Kind::Answer, false},
          request,
          {"SNAPSHOTLIST^Default^1", Kind::Answer, true}}},
        {"a new connection forgets the snapshots an answer had still to list",
         {request,
          {"SNAPSHOTLIST^Default^2", Kind::Answer, true},
          {"reconnect"},
          request,
          {"SNAPSHOTLIST^Default^0^Intro", Kind::Answer, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeepAliveAnswers answers;
        // The mark passes after the first request: the second one's answer delivers it.
        bool marked = false;
        int n = 0;
        for (const Read& read : c.reads) {
            SCOPED_TRACE(testing::Message() << "step " << ++n);
            if (!read.line) {
                answers.requestWritten();
                if (!marked) {
                    marked = true;
                    answers.awaitDelivery(1, 1);
                    EXPECT_EQ(int(answers.deliveryPassed(1, 1)), int(KeepAliveAnswers::Passed::Awaited));
                    answers.requestWritten();
                }
                continue;
            }
            if (std::string(read.line) == "reconnect") {
                answers.reset();
                marked = true;
                continue;
            }
            const Kind kind = answers.kindOf(read.line);
            EXPECT_EQ(int(kind), int(read.kind)) << read.line;
            std::vector<quint64> delivered;
            bool counted = false;
            if (kind == Kind::Answer) {
                const KeepAliveAnswers::Answer got = answers.answered();
                counted = got.counted;
                delivered.assign(got.delivered.begin(), got.delivered.end());
            }
            EXPECT_EQ(counted, read.counted) << read.line;
            EXPECT_EQ(delivered, read.delivered) << read.line;
        }
    }
}

// However many lines are written, the link's own requests keep their spacing from the request
// written before: a request due waits for it.
TEST(KeepAliveAnswersTest, ARequestDueWaitsForItsSpacing)
{
    auto now = std::chrono::steady_clock::time_point() + 1h;
    MixerLinkTimings timings;
    timings.requestSpacingMs = 250;
    timings.linkClock = [&now] { return now; };
    KeepAliveAnswers answers(timings);
    EXPECT_EQ(answers.untilRequest(), 0ms) << "the first request goes at once";
    ASSERT_TRUE(answers.lineWritten());
    answers.requestWritten();
    now += 100ms;
    EXPECT_TRUE(answers.answered().counted);
    ASSERT_TRUE(answers.lineWritten());
    EXPECT_TRUE(answers.requestDue());
    EXPECT_EQ(answers.untilRequest(), 150ms);
    now += 150ms;
    EXPECT_EQ(answers.untilRequest(), 0ms);
    answers.requestWritten();
    EXPECT_FALSE(answers.requestDue());
}
