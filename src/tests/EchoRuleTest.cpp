// The echo rule as the models meet it: what a value line the link hands on does, told by whose
// line it is and by the lines of ours for the same control still on their way to the mixer's
// reading (LinesOnTheirWay, as the link tells it of its keep-alive requests and their answers).
#include "Model/mixer/EchoRule.h"
#include "MixerLink/LinesOnTheirWay.h"
#include "Model/mixer/IReportedSession.h"
#include "Model/mixer/SentNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Nestra;

namespace {

using Verdict = EchoRule::Verdict;

// One step of a case: a line of ours handed to the link, a new session, a keep-alive request the
// link wrote or the mixer's answer to the oldest unanswered one, or a line the link hands on (an
// echo or a report) with the verdict it should get.
struct Step
{
    enum What
    {
        Hand,
        NewSession,
        // The session is to ask which way the settings go; the user answers.
        Ask,
        Answer,
        KeepAliveAsked,
        KeepAliveAnswered,
        // The simulation has run every line written.
        AllRead,
        // The link gave up waiting for the mixer's answers.
        Unanswered,
        Echo,
        Report,
        AsksSoFar,
    } what;
    const char* path = "f.0.par1";
    Verdict verdict = Verdict::Report;
    // An echo's or a report's value field.
    const char* value = "";
    // AsksSoFar: the times the rule has asked for the mixer's values by then.
    int asks = 0;
};

Step hand(const char* path = "f.0.par1")
{
    return {Step::Hand, path};
}
Step echo(Verdict verdict, const char* path = "f.0.par1")
{
    return {Step::Echo, path, verdict};
}
Step report(Verdict verdict, const char* path = "f.0.par1")
{
    return {Step::Report, path, verdict};
}
Step echoOf(Verdict verdict, const char* value, const char* path = "i.0.mix")
{
    return {Step::Echo, path, verdict, value};
}
Step reportOf(Verdict verdict, const char* value, const char* path = "i.0.mix")
{
    return {Step::Report, path, verdict, value};
}
Step asksSoFar(int asks)
{
    return {Step::AsksSoFar, "", Verdict::Report, "", asks};
}
const Step asked{Step::KeepAliveAsked};
const Step answered{Step::KeepAliveAnswered};

// The session as the rule sees it: numbered, and asking which way the settings go or not.
struct Session : IReportedSession
{
    quint64 number() const override { return current; }
    bool takesReports() const override { return !asking; }
    bool askValuesAgain() override
    {
        ++asks;
        return true;
    }
    void tookValue(const QByteArray&, const QByteArray&, MixerLineOrigin) override {}
    void reportedUntaken(const QByteArray&, const QByteArray&, const std::function<void()>&) override {}
    quint64 current = 1;
    bool asking = false;
    int asks = 0;
};

std::string name(Verdict verdict)
{
    static const char* const Names[] = {"echo", "superseded", "overtaken", "report", "unanswered"};
    return Names[int(verdict)];
}

// Runs the steps on a rule of their own, each line's verdict checked; the number of times the
// rule asked the session to have the mixer report its values again.
int run(const std::vector<Step>& steps)
{
    LinesOnTheirWay lines;
    Session session;
    EchoRule rule(lines, session);
    // The link's count of the session's requests and answers, which it tells by their numbers;
    // it gives up its waits at the requests written so far, and an answer to a later one ends that.
    struct
    {
        quint64 asked = 0;
        quint64 answered = 0;
        bool givenUp = false;
        quint64 givenUpAt = 0;
    } link;
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        if (step.what == Step::AsksSoFar) {
            EXPECT_EQ(session.asks, step.asks) << "step " << n;
        } else if (step.what == Step::Hand) {
            lines.handed(step.path, session.current);
        } else if (step.what == Step::NewSession) {
            ++session.current;
            link = {};
        } else if (step.what == Step::Ask) {
            session.asking = true;
        } else if (step.what == Step::Answer) {
            session.asking = false;
        } else if (step.what == Step::KeepAliveAsked) {
            lines.asked(session.current, ++link.asked);
        } else if (step.what == Step::KeepAliveAnswered) {
            // Never more answers than requests written.
            if (link.answered < link.asked) {
                ++link.answered;
                const bool again = link.givenUp && link.answered > link.givenUpAt;
                link.givenUp = link.givenUp && !again;
                lines.answered(session.current, link.answered, again);
            }
        } else if (step.what == Step::AllRead) {
            lines.allRead(session.current);
        } else if (step.what == Step::Unanswered) {
            link.givenUp = true;
            link.givenUpAt = link.asked;
            lines.unanswered(session.current);
        } else {
            const MixerLineOrigin origin =
                step.what == Step::Echo ? MixerLineOrigin::Echo : MixerLineOrigin::Report;
            const Verdict again = rule.again(step.path, origin);
            const Verdict taken = rule.take(step.path, step.value, origin);
            EXPECT_EQ(name(taken), name(step.verdict)) << "step " << n;
            // Asked again for another part of the same line, the rule says the same.
            EXPECT_EQ(name(rule.again(step.path, origin)), name(taken)) << "step " << n;
            if (origin == MixerLineOrigin::Report) {
                EXPECT_EQ(name(again), name(taken)) << "step " << n;
            }
        }
    }
    return session.asks;
}

} // namespace

TEST(EchoRuleTest, ALineIsTakenByWhoseItIsAndByWhatOfOursIsOnItsWay)
{
    const struct
    {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing of ours on its way: a report is the mixer's", {report(Verdict::Report)}},
        {"a drag: only the last step's echo stands, a desk report before it is overtaken",
         {hand(), hand(), hand(), report(Verdict::Overtaken), echo(Verdict::Superseded),
          echo(Verdict::Superseded), report(Verdict::Overtaken), echo(Verdict::Echo), asked, answered,
          report(Verdict::Report)}},
        {"a report that crossed our last line on the wire, after its echo, is overtaken until the "
         "mixer answers a request written behind the line",
         {hand(), echo(Verdict::Echo), report(Verdict::Overtaken), asked, report(Verdict::Overtaken),
          answered, report(Verdict::Report)}},
        {"the answer to a request written before our line tells nothing of it",
         {asked, hand(), echo(Verdict::Echo), answered, report(Verdict::Overtaken), asked, answered,
          report(Verdict::Report)}},
        {"a line written behind the request waits for the answer to the next",
         {hand(), echo(Verdict::Echo), asked, hand(), echo(Verdict::Echo), answered,
          report(Verdict::Overtaken), asked, answered, report(Verdict::Report)}},
        {"a mixer that answers nothing keeps our line on its way",
         {hand(), echo(Verdict::Echo), asked, asked, report(Verdict::Overtaken)}},
        {"once the link gives up waiting for the answers, our lines count as read, each at its echo, "
         "until the mixer answers a request written since",
         {hand(),
          echo(Verdict::Echo),
          asked,
          report(Verdict::Overtaken),
          {Step::Unanswered},
          report(Verdict::Report),
          hand(),
          echo(Verdict::Echo),
          report(Verdict::Report),
          asked,
          answered,
          hand(),
          echo(Verdict::Echo),
          report(Verdict::Report),
          answered,
          hand(),
          echo(Verdict::Echo),
          report(Verdict::Overtaken),
          asked,
          answered,
          report(Verdict::Report)}},
        {"the simulation has read each line at its echo",
         {hand(), echo(Verdict::Echo), {Step::AllRead}, report(Verdict::Report)}},
        {"another control is a control of its own",
         {hand("f.0.par1"), report(Verdict::Report, "f.0.par2"), echo(Verdict::Echo, "i.3.mix")}},
        {"a line another of ours sent (a preset's) counts as ours",
         {hand("i.3.eq.b1.gain"), hand("i.3.eq.b1.gain"), echo(Verdict::Superseded, "i.3.eq.b1.gain"),
          echo(Verdict::Echo, "i.3.eq.b1.gain")}},
        {"a line of a session that ended is on its way no longer, and its echo stands",
         {hand(), {Step::NewSession}, report(Verdict::Report), echo(Verdict::Echo)}},
        {"a session's requests before its first line count, those of the session before do not",
         {asked,
          {Step::NewSession},
          asked,
          hand(),
          echo(Verdict::Echo),
          answered,
          report(Verdict::Overtaken),
          asked,
          answered,
          report(Verdict::Report)}},
        {"until the question is answered a report is the mixer's unanswered one; echoes stand",
         {{Step::Ask},
          report(Verdict::Unanswered),
          hand(),
          report(Verdict::Overtaken),
          echo(Verdict::Echo),
          asked,
          answered,
          {Step::Answer},
          report(Verdict::Report)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), 0) << "asked for the mixer's values";
    }
}

// A report held back for a line of ours on its way may have been made after the mixer read our
// line (the desk's change right after it ran ours, sent before the answer to the request behind
// it): once the mixer has shown it read our line, a held value that differs from the one we sent
// last has the mixer asked for its values again, once for the reports weighed at one answer.
TEST(EchoRuleTest, AHeldReportThatDiffersFromOursAsksTheMixerForItsValuesOnceOursIsRead)
{
    const struct
    {
        const char* what;
        std::vector<Step> steps;
        int asks;
    } cases[] = {
        {"the desk's change right after ours, held until the answer",
         {hand("i.0.mix"), echoOf(Verdict::Echo, "0.6"), asked, reportOf(Verdict::Overtaken, "0.9"),
          asksSoFar(0), answered},
         1},
        {"a held report of our own value asks nothing",
         {hand("i.0.mix"), echoOf(Verdict::Echo, "0.6"), asked, reportOf(Verdict::Overtaken, "0.600000"),
          answered},
         0},
        {"a report read before our line is written, of another value, asks too",
         {hand("i.0.mix"), reportOf(Verdict::Overtaken, "0.9"), echoOf(Verdict::Echo, "0.6"), asked,
          answered},
         1},
        {"held reports of two controls ask once",
         {hand("i.0.mix"), hand("i.0.mute"), echoOf(Verdict::Echo, "0.6"),
          echoOf(Verdict::Echo, "1", "i.0.mute"), asked, reportOf(Verdict::Overtaken, "0.9"),
          reportOf(Verdict::Overtaken, "0", "i.0.mute"), answered, asked, answered},
         1},
        {"another control's line still on its way holds nothing back",
         {hand("i.0.mix"), echoOf(Verdict::Echo, "0.6"), asked, reportOf(Verdict::Overtaken, "0.9"),
          hand("i.1.mix"), echoOf(Verdict::Echo, "0.2", "i.1.mix"), answered, asksSoFar(1), asked, answered},
         1},
        {"a held control with a line of ours still unread is weighed once that is read",
         {hand("i.0.mix"), echoOf(Verdict::Echo, "0.6"), asked, reportOf(Verdict::Overtaken, "0.6"),
          hand("i.0.mix"), echoOf(Verdict::Echo, "0.7"), answered, asksSoFar(0), asked, answered},
         1},
        {"with the answers given up, a held report is weighed once our line is written",
         {hand("i.0.mix"),
          asked,
          {Step::Unanswered},
          reportOf(Verdict::Overtaken, "0.9"),
          asksSoFar(0),
          echoOf(Verdict::Echo, "0.6")},
         1},
        {"the simulation reads every line at its echo: nothing is held",
         {hand("i.0.mix"), echoOf(Verdict::Echo, "0.6"), {Step::AllRead}, reportOf(Verdict::Report, "0.9")},
         0},
        {"a held report of a session that ended asks nothing",
         {hand("i.0.mix"),
          echoOf(Verdict::Echo, "0.6"),
          asked,
          reportOf(Verdict::Overtaken, "0.9"),
          {Step::NewSession},
          asked,
          answered},
         0},
        {"nothing is held while the session takes no report",
         {{Step::Ask},
          hand("i.0.mix"),
          echoOf(Verdict::Echo, "0.6"),
          asked,
          reportOf(Verdict::Overtaken, "0.9"),
          {Step::Answer},
          answered},
         0},
        {"an engine's value and a text are held alike",
         {hand("f.0.par1"), hand("i.0.name"), echoOf(Verdict::Echo, "0.3", "f.0.par1"),
          echoOf(Verdict::Echo, "Kick", "i.0.name"), asked, reportOf(Verdict::Overtaken, "0.3", "f.0.par1"),
          reportOf(Verdict::Overtaken, "Snare", "i.0.name"), answered},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.steps), c.asks);
    }
}

// The line carries six figures: what comes back as the number last sent stands for it whole.
TEST(EchoRuleTest, ANumberTheLineWritesAsTheOneSentStandsForItInFull)
{
    SentNumbers numbers;
    EXPECT_EQ(numbers.inFull("mix", 0.764706), 0.764706);
    numbers.note("mix", 0.5);
    numbers.note("mix", 0.7647058824);
    EXPECT_EQ(numbers.inFull("mix", 0.764706), 0.7647058824);
    EXPECT_EQ(numbers.inFull("mix", 0.5), 0.5);
    EXPECT_EQ(numbers.inFull("pan", 0.764706), 0.764706);
}
