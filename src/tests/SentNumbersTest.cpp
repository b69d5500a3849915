// The echo rule as the strips and the effects engines ask it: what a report the mixer makes for
// a word is, after what was sent there.
#include "Model/mixer/SentNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Nestra;

namespace {

using Kind = SentNumbers::Report::Kind;

// One step of a case: a number sent (awaited one by one, as a whole engine's, or noted as a
// strip's last), the end of a round, or a report with what it should be.
struct Step
{
    enum What
    {
        Await,
        AwaitWithEngine,
        Note,
        EndRound,
        Report,
    } what;
    double value = 0.0;
    Kind kind = Kind::Change;
    double standsFor = 0.0;
};

Step sent(double value)
{
    return {Step::Await, value};
}
Step sentWithEngine(double value)
{
    return {Step::AwaitWithEngine, value};
}
Step noted(double value)
{
    return {Step::Note, value};
}
Step roundEnds()
{
    return {Step::EndRound};
}
Step reported(double value, Kind kind, double standsFor)
{
    return {Step::Report, value, kind, standsFor};
}

struct Case
{
    const char* what;
    std::vector<Step> steps;
};

std::string kindName(Kind kind)
{
    return kind == Kind::Echo ? "echo" : kind == Kind::Overtaken ? "overtaken" : "change";
}

} // namespace

TEST(SentNumbersTest, AReportIsAnEchoAnOvertakenReportOrAChange)
{
    const double dragged = 0.44283353365384603;
    const Case cases[] = {
        {"nothing sent", {reported(0.25, Kind::Change, 0.25)}},
        {"a drag's echoes come in order, each the number sent in full",
         {sent(0.3), sent(dragged), reported(0.3, Kind::Echo, 0.3), reported(0.442834, Kind::Echo, dragged),
          reported(0.442834, Kind::Change, 0.442834)}},
        {"the echo of a later step ends the wait for the ones before it",
         {sent(0.1), sent(0.2), sent(0.3), reported(0.2, Kind::Echo, 0.2), reported(0.1, Kind::Change, 0.1),
          reported(0.3, Kind::Echo, 0.3)}},
        {"a report made before a whole engine sent reached the mixer is overtaken",
         {sentWithEngine(0.6), reported(0.3111, Kind::Overtaken, 0.3111), reported(0.6, Kind::Echo, 0.6),
          reported(0.3111, Kind::Change, 0.3111)}},
        {"a drag's step overtakes no report", {sent(0.6), reported(0.3111, Kind::Change, 0.3111)}},
        {"the echoes of a round that ended are still echoes, and overtake nothing",
         {sentWithEngine(0.6), sentWithEngine(dragged), roundEnds(), reported(0.3111, Kind::Change, 0.3111),
          reported(0.6, Kind::Echo, 0.6), reported(0.442834, Kind::Echo, dragged)}},
        {"a strip's last number: the report that reads as it stands for it whole",
         {noted(0.5), noted(0.7647058824), reported(0.764706, Kind::Echo, 0.7647058824),
          reported(0.764706, Kind::Echo, 0.7647058824), reported(0.5, Kind::Change, 0.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SentNumbers numbers;
        int n = 0;
        for (const Step& step : c.steps) {
            ++n;
            switch (step.what) {
            case Step::Await:
            case Step::AwaitWithEngine:
                numbers.await("2.par1", step.value, step.what == Step::AwaitWithEngine);
                break;
            case Step::Note:
                numbers.note("2.par1", step.value);
                break;
            case Step::EndRound:
                numbers.endRound();
                break;
            case Step::Report: {
                const SentNumbers::Report report = numbers.take("2.par1", step.value);
                EXPECT_EQ(kindName(report.kind), kindName(step.kind)) << "step " << n;
                EXPECT_EQ(report.value, step.standsFor) << "step " << n;
                break;
            }
            }
        }
        // Another word is a word of its own.
        EXPECT_EQ(kindName(numbers.take("2.par2", 0.6).kind), kindName(Kind::Change));
    }
}
