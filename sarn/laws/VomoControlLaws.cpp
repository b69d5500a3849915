/*
 * Builds a family of control laws, one block or helper call per law, and registers each under a
 * numeric id and a name. A block creates the law with its raw range and end texts, sets precision,
 * steps, scale and validators, then moves it into add, which leaves the local pointer empty. The
 * small helpers hold the settings that several laws share. Step tables given here are in law
 * values and are walked by VomoMcControlLaw::step.
 */
#include "sarn/laws/VomoControlLaws.h"

#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/IllegalRange.h"
#include "sarn/laws/SnapDisplayUnits.h"
#include "sarn/laws/SnapUnits.h"
#include "sarn/laws/UnitsFormatters.h"
#include "sarn/laws/VomoDelayControlLaw.h"
#include "sarn/laws/VomoLongTimeControlLaw.h"
#include "sarn/laws/VomoMcAgcLimThrMeterLaw.h"
#include "sarn/laws/VomoMcControlLaw.h"
#include "sarn/laws/VomoRecallListControlLaw.h"

#include <initializer_list>
#include <memory>

namespace Sarn {

namespace {

using McLaw = VomoMcControlLaw<float>;
using FloatOut = OutValue<float>;

// The family's own formatters: their names begin with a blank, so the number is shown with a
// blank before the unit ("-90 deg", "12.5 ms").
const UnitsFormatter& spacedDegreesFormatter()
{
    static const UnitsFormatter formatter(" deg, degrees");
    return formatter;
}

const UnitsFormatter& spacedMillisecondsFormatter()
{
    // Milliseconds are the base unit here, so the number is not scaled: raw 12.5 means 12.5 ms. In
    // unitsSeconds the same unit is the milli scale of a value in seconds.
    static const UnitsFormatter formatter(" ms, ms");
    return formatter;
}

// Single-precision limits and delay steps (in ticks: one, three, twelve and forty-eight samples
// at 48 kHz; the last three one single-precision step above 6.25, 25 and 100).
constexpr float OPEN_MAX = 3.4e38f;
// Used both as the minimum of the crossover laws and as the place of an "Out" text, so the two
// stay exactly equal.
constexpr float CROSSOVER_MIN = 15.9f;
constexpr float TENTH = 0.1f;
// The f suffix rounds to single precision and the cast widens that number unchanged. One sample
// lasts 1 / 48000 s, about 20.83 microseconds, which is 2.083 ticks of 10 microseconds.
constexpr double S1 = static_cast<double>(2.0833332538604736f);
constexpr double S3 = static_cast<double>(6.250000476837158f);
constexpr double S12 = static_cast<double>(25.000001907348633f);
constexpr double S48 = static_cast<double>(100.00000762939453f);
// In seconds, not ticks, because SnapUnits works on the units value and the delay law's units are
// seconds.
constexpr double SAMPLE_SECONDS = 1.0 / 48000.0;

// Real steps in the tables below are positive, so this value cannot clash with one, and -1 is
// exact in a double, so comparing with == is reliable.
constexpr double MIDPOINT = -1.0; // a step marking a midpoint row

// Carries the midpoint flag inside the step, so that a table needs two columns only; stepPoints
// unpacks it.
struct Row
{
    double threshold;
    double step;
};

// Rows whose step is MIDPOINT are midpoint rows (their step, never used, is kept as the table's).
void stepPoints(McLaw& law, std::initializer_list<Row> rows, double midpointStep = 0.0)
{
    for (const Row& row : rows) {
        if (row.step == MIDPOINT) {
            law.addStepPoint(row.threshold, midpointStep, true);
        } else {
            law.addStepPoint(row.threshold, row.step);
        }
    }
}

void enums(ControlLawBase& law, std::initializer_list<const char*> texts)
{
    for (const char* text : texts) {
        law.addEnum(text);
    }
}

void snap(McLaw& law, double step)
{
    law.addValidator(std::make_unique<SnapDisplayUnits<float>>(step));
}

void snapToStepPoints(McLaw& law)
{
    // Hands the validator the law's step table, where snap gives it one fixed step for the whole
    // range.
    law.addValidator(std::make_unique<SnapDisplayUnits<float>>(1.0, law.getStepPoints()));
}

void illegal(McLaw& law, float low, float high, int mode)
{
    law.addValidator(std::make_unique<IllegalRange<float>>(low, high, mode));
}

// toMcUnits, used for showing and stepping, reads the law mapping, while fromUnits divides by the
// base law's slope. Both get the same numbers so that the two directions agree: with slope -1 and
// intercept 365, raw 15 gives 350, and fromUnits(350) gives (350 - 365) / -1 = 15.
void bothMappings(McLaw& law, double slope, double intercept)
{
    law.setLawMapping(slope, intercept);
    law.setLinearMappingMC(slope, intercept);
}

// The two crossover laws differ only in the end their "Out" value sits at.
std::unique_ptr<McLaw> crossOverFrequency(FloatOut minOut, FloatOut maxOut)
{
    auto law = std::make_unique<McLaw>(unitsHertz(), CROSSOVER_MIN, 20100.0f, minOut, maxOut);
    law->addScaleMarksInUnits({16, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200});
    law->setDisplayPrecision(2);
    illegal(*law, 0.0f, 16.0f, IllegalRange<float>::ToLow);
    illegal(*law, 20000.0f, OPEN_MAX, IllegalRange<float>::ToHigh);
    snapToStepPoints(*law);
    // The first threshold is the floor for stepping down. A value of 50 moves by 0.1, one of 500
    // by 1 and one of 12000 by 100. The maximum lies one step above 20000, so that 20000 + 100
    // reaches the end where the low-pass variant has its "Out".
    stepPoints(*law, {{15.9, 0.1}, {100, 0.1}, {1000, 1}, {10000, 10}, {20100, 100}});
    law->setLogarithmic(true);
    return law;
}

std::unique_ptr<McLaw> linearGain(int precision, double step)
{
    auto law = std::make_unique<McLaw>(unitsDecibels(), -200.0f, 200.0f);
    law->addScaleMarksInUnits({0, -50, 50, -20, 20, -10, 10});
    law->setDisplayPrecision(precision, false);
    // Stepping and snapping get the same step, so a stepped value lies on the grid that the
    // validator uses.
    law->setStepSize(step);
    snap(*law, step);
    return law;
}

// Takes ownership of the law and passes it on through the base class, so laws over different value
// types share this path.
void add(unsigned short id, const char* name, std::unique_ptr<ControlLawBase> law)
{
    ControlLawFactory::addControlLaw(id, std::move(law), name);
}

} // namespace

void add_VomoControlLaws()
{
    {
        auto law = std::make_unique<ControlLaw<unsigned char>>(unitsNone(), 0, 2);
        enums(*law, {"Under", "Knee", "Over"});
        add(2505, "VomoKavrelLimiterThresholdMeterControlLaw", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsNone(), 0.0f, 2.0f);
        enums(*law, {"Off", "On", "Maybe"});
        snap(*law, 1);
        add(2707, "VomoAutoEqPeqType", std::move(law));
    }
    {
        auto law = std::make_unique<VomoDelayControlLaw>();
        law->setDisplayPrecision(2);
        // In ticks, 100 being 1 ms: a step is one sample below 1 ms, three below 10 ms, twelve
        // below 100 ms and forty-eight (1 ms) from there up to one second.
        stepPoints(*law, {{0, S1}, {S48, S1}, {1000, S3}, {10000, S12}, {100000, S48}});
        law->addValidator(std::make_unique<SnapUnits<float>>(SAMPLE_SECONDS));
        add(2700, "VomoDelay", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsRatio(), 1.0f, 100.0f, FloatOut(), FloatOut("Inf:1", 100.0f));
        law->setDisplayPrecision(1);
        // The midpoint 70 lies halfway between 40 and 100, the last two values. With a law slope
        // of 1, a step up from 40 gives 100, which the rounding to multiples of 60 makes 120 and
        // the limit cuts back to 100. A step down from 100 gives 40, rounded to 60; since 60 is
        // below 70, snapping belongs to the 40 side. Without the midpoint row that changeover
        // would be lost.
        stepPoints(*law, {{1, 0.1}, {2, 0.1}, {4, 0.2}, {15, 1}, {40, 5}, {70, MIDPOINT}, {100, 60}}, 0.1);
        snapToStepPoints(*law);
        add(2701, "VomoRatio", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsNone(), 1.0f, 15.0f);
        // toString passes the prefix on to the number formatting and fromString takes it off
        // again, so "1:4" is read as 4.
        law->setPrefix("1:");
        law->setDisplayPrecision(1);
        stepPoints(*law, {{1, 0.1}, {2, 0.1}, {4, 0.2}, {15, 1}});
        snapToStepPoints(*law);
        add(2717, "VomoRatioNG", std::move(law));
    }
    add(2702, "VomoCrossOverFrequency", crossOverFrequency(FloatOut("Out", CROSSOVER_MIN), FloatOut()));
    add(2721, "VomoCrossOverFrequencyLP", crossOverFrequency(FloatOut(), FloatOut("Out", 20100.0f)));
    {
        auto law = std::make_unique<McLaw>(unitsHertz(), 20.0f, 22000.0f);
        law->addScaleMarksInUnits({20, 1000, 5000, 22000, 100, 2000, 10000, 50, 500, 200});
        law->setDisplayPrecision(2);
        illegal(*law, 0.0f, 20.0f, IllegalRange<float>::ToLow);
        illegal(*law, 22000.0f, OPEN_MAX, IllegalRange<float>::ToHigh);
        snapToStepPoints(*law);
        stepPoints(*law, {{20, 0.1}, {100, 0.1}, {1000, 1}, {10000, 10}, {22000, 100}});
        law->setLogarithmic(true);
        add(2706, "VomoPeqFrequency", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsHertz(), 0.0f, 20000.0f, FloatOut("-", 0.0f));
        law->addScaleMarksInUnits({20, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200});
        law->setDisplayPrecision(2, false);
        // This block adds no validator, so the table governs stepping alone and does not restrict
        // the values that are set.
        stepPoints(*law, {{0, 0.1}, {100, 0.1}, {1000, 1}, {10000, 10}, {20000, 100}});
        law->setLogarithmic(true);
        add(2708, "VomoRembaFrequency", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsDecibels(), -200.0f, 0.0f, FloatOut(), FloatOut("-", 0.0f));
        law->setDisplayPrecision(1);
        law->setStepSize(0.1);
        snap(*law, 0.1);
        add(2709, "VomoRembaGain", std::move(law));
    }
    {
        auto law = std::make_unique<ControlLaw<float>>(unitsNone(), 0.0f, 200.0f, FloatOut("-", 0.0f));
        law->setDisplayPrecision(1);
        add(2710, "VomoRembaQ", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsHertz(), 28.0f, 500.0f, FloatOut("Off", 28.0f));
        law->setDisplayPrecision(0);
        // The minimum 28 carries the text "Off"; one step of 2 up from it gives 30.
        stepPoints(*law, {{28, 2}, {60, 2}, {120, 5}, {240, 10}, {500, 20}});
        snapToStepPoints(*law);
        add(2723, "VomoREMBAhp", std::move(law));
    }
    add(2703, "VomoLinearGain", linearGain(1, 0.1));
    add(2724, "VomoLinearGain1", linearGain(0, 1));
    {
        auto law = std::make_unique<McLaw>(unitsNone(), TENTH, 128.0f);
        law->setDisplayPrecision(3);
        // From 16 up the values double: steps of 16, 32 and 64 lead from 16 to 32, 64 and 128, and
        // back down the same way. The midpoints are the halfway values, such as (16 + 32) / 2 =
        // 24.
        stepPoints(*law, {{0.1, 0.001},
                          {0.2, 0.002},
                          {0.4, 0.004},
                          {1, 0.008},
                          {2, 0.02},
                          {4, 0.04},
                          {10, 0.08},
                          {16, 0.2},
                          {24, MIDPOINT},
                          {32, 16},
                          {48, MIDPOINT},
                          {64, 32},
                          {96, MIDPOINT},
                          {128, 64}});
        snapToStepPoints(*law);
        add(2704, "VomoFilterQ", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsNone(), 3.0f, 15.0f);
        law->setDisplayPrecision(3);
        // Both ends of each band are multiples of its step, for example 3 = 20 x 0.15 and 4.2 = 28
        // x 0.15, then 4.2 = 21 x 0.2 and 6 = 30 x 0.2. Keep this when changing a row, because
        // step rounds to multiples of the step and would otherwise move a value off the band's
        // end.
        stepPoints(*law, {{3, 0.01}, {4.2, 0.15}, {6, 0.2}, {10.5, 0.3}, {15, 0.5}});
        snapToStepPoints(*law);
        add(2705, "VomoFilterSlope", std::move(law));
    }
    add(2711, "VomoLongTime", std::make_unique<VomoLongTimeControlLaw>());
    {
        auto law = std::make_unique<McLaw>(spacedMillisecondsFormatter(), 0.0f, OPEN_MAX);
        law->setStepSize(0.1);
        law->setDisplayPrecision(1, false);
        // Stepping down stops at 0.1, the first threshold, although the range begins at 0. The
        // range is open at the top; past 360 no row applies and step falls back to 1, which equals
        // the last row's step.
        stepPoints(*law, {{0.1, 0.1}, {10, 0.1}, {30, 0.2}, {100, 0.5}, {360, 1}});
        snapToStepPoints(*law);
        add(2712, "VomoTimeMs01", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(spacedMillisecondsFormatter(), 0.0f, OPEN_MAX);
        law->setDisplayPrecision(1);
        snap(*law, 1);
        add(2713, "VomoTimeMs", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsSeconds(), 0.0f, OPEN_MAX);
        law->setStepSize(0.1);
        law->setDisplayPrecision(1);
        snap(*law, 0.1);
        add(2714, "VomoTimeS", std::move(law));
    }
    {
        // Shown as 365 - raw: raw 5 shows 360 dB/s and raw 360 shows 5 dB/s.
        auto law = std::make_unique<McLaw>(unitsDBPerSecond(), 5.0f, 360.0f);
        law->setDisplayPrecision(1);
        bothMappings(*law, -1, 365);
        // The rows hold shown values, not raw ones, and the negative slope turns the direction
        // round: one step up takes raw 265, shown as 100, to raw 267, shown as 98, using the step
        // 2 of the row for 150.
        stepPoints(*law, {{5, 1}, {50, 1}, {150, 2}, {360, 5}});
        snapToStepPoints(*law);
        add(2715, "VomoRelease", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsDBPerSecond(), TENTH, 10.0f);
        law->setStepSize(0.1);
        law->setDisplayPrecision(1, false);
        // The intercept is the sum of the two limits, so the mapping swaps the ends: raw 0.1 shows
        // 10 and raw 10 shows 0.1.
        bothMappings(*law, -1, 10.1);
        snap(*law, 0.1);
        add(2716, "VomoRelease_01_10", std::move(law));
    }
    {
        auto law = std::make_unique<VomoMcAgcLimThrMeterLaw<unsigned char>>(unitsNone(), 0, 2);
        // toMcUnits makes 1 of both raw 1 and raw 2, and toString looks up the enum text by that
        // value, so the two upper states share one text.
        enums(*law, {"Under", "Over", "Over"});
        add(2718, "VomoGateThresholdMeter", std::move(law));
    }
    {
        auto law =
            std::make_unique<McLaw>(unitsDecibels(), 0.0f, 120.0f, FloatOut(), FloatOut("Inf", 120.0f));
        law->setDisplayPrecision(0, false);
        snap(*law, 1);
        add(2719, "VomoMaxAtten", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(unitsDecibels(), -200.0f, 200.0f);
        law->addScaleMarksInUnits({0, -30, 30, -10, 10, 6, 6});
        law->setDisplayPrecision(1, false);
        // The table is narrower than the raw range: stepping down stops at -120, and above 6 no
        // row applies, so steps are 1 dB.
        stepPoints(*law, {{-120, 1}, {-30, 1}, {-10, 0.5}, {6, 0.2}});
        snapToStepPoints(*law);
        // Joins law values to positions by straight lines: -20 lies halfway between -30 and -10
        // and gets 0.125 + 0.375 / 2 = 0.3125. The first entry names std::pair because the list
        // takes its element type from it.
        for (const auto& [lawValue, position] :
             {std::pair{-120.0, 0.0}, {-30.0, 0.125}, {-10.0, 0.5}, {6.0, 1.0}}) {
            law->addCurvePoint(lawValue, position);
        }
        add(2500, "KavrelLevelGain", std::move(law));
    }
    {
        auto law = std::make_unique<McLaw>(spacedDegreesFormatter(), -180.0f, 0.0f);
        law->setStepSize(5);
        law->setDisplayPrecision(0, false);
        snap(*law, 5);
        add(2720, "VomoPhase", std::move(law));
    }
    {
        auto law = std::make_unique<VomoRecallListControlLaw>();
        law->setStepSize(1);
        law->setDisplayPrecision(0);
        snap(*law, 1);
        add(2722, "VomoRecallList", std::move(law));
    }
}

} // namespace Sarn
