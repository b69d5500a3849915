/*
 * Checks the registered control laws through their numbers: lookup by name and id, snapping and
 * clamping, texts written and read back, positions between 0 and 1, and stepping. The fixture
 * tests fetch a law by name and run tables of cases through one of its methods, usually with the
 * law's own minimum and maximum as the range. The tables hold raw values, which can differ from
 * what a text shows: a raw VomoDelay of 100 reads as 1 ms. The last test needs no registered laws;
 * it builds its own to try validators alone and in a chain.
 */
#include "RegisteredLaws.h"

#include "sarn/laws/IllegalRange.h"
#include "sarn/laws/SnapDisplayUnits.h"
#include "sarn/laws/UnitsFormatters.h"
#include "sarn/laws/VomoMcControlLaw.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Sarn;

namespace {

// Adds nothing to its base and only names the test suite; the law<T>() lookup used below is a
// member of RegisteredLaws.
class VomoControlLaws : public SarnTest::RegisteredLaws
{};

// Just below the largest finite float, about 3.4028e38. A range ending here is open upwards in
// practice, yet its end is still a finite number that a value can be moved to.
constexpr float OPEN_MAX = 3.4e38f;

} // namespace

TEST_F(VomoControlLaws, LookUpByName)
{
    EXPECT_EQ(ControlLawFactory::getSVClassID("VomoDelay"), 2700);
    EXPECT_EQ(ControlLawFactory::getSVClassID("KavrelLevelGain"), 2500);
    EXPECT_EQ(ControlLawFactory::getSVClassID("VomoKavrelLimiterThresholdMeterControlLaw"), 2505);
    EXPECT_EQ(ControlLawFactory::getControlLaw("VomoGateThresholdMeter")->getOstDataType(),
              OstDataType::UByte);

    // The table's configuration, counted over all its laws.
    std::size_t stepPoints = 0;
    std::size_t scaleMarks = 0;
    std::size_t curvePoints = 0;
    // The ids may have gaps, so each is checked before it is fetched. The three ids looked up
    // above lie inside these bounds; a law registered beyond 2724 would not be counted.
    for (unsigned short id = 2500; id <= 2724; ++id) {
        if (!ControlLawFactory::hasControlLaw(id)) {
            continue;
        }
        const ControlLawBase* law = ControlLawFactory::getControlLaw(id);
        scaleMarks += law->getSuggestedScaleMarks().size();
        // Scale marks count for every law found, step and curve points only for float laws of this
        // class. For any other law, such as the unsigned char gate meter, the cast gives null and
        // adds nothing.
        if (const auto* mc = dynamic_cast<const VomoMcControlLaw<float>*>(law)) {
            stepPoints += mc->getStepPoints().size();
            curvePoints += mc->getCurvePoints().size();
        }
    }
    // A total shows that a row was lost or added, not which one, and opposite changes cancel out.
    // A deliberate change to a law's steps, marks or curve has to be carried over to these
    // numbers.
    EXPECT_EQ(stepPoints, 73u);
    EXPECT_EQ(scaleMarks, 61u);
    EXPECT_EQ(curvePoints, 4u);
}

TEST_F(VomoControlLaws, ValidationSnapsAndKeepsValuesOutOfIllegalRanges)
{
    // Snapping goes to the nearest multiple of the band's step: 1.2345 / 0.02 is 61.7, rounds to
    // 62 and gives 1.24. Delay snaps to whole samples of 100000 / 48000 = 2.0833 ticks: 101 is
    // 48.48 samples, becomes 48 and returns to 100. VomoRatio jumps from 40 to 100, so the
    // dividing line is (40 + 100) / 2 = 70.
    const struct
    {
        const char* law;
        float value;
        float validated;
    } cases[] = {
        {"VomoCrossOverFrequency", 10.0f, 15.9f}, // into the illegal range's low end, then the minimum
        {"VomoCrossOverFrequency", 20050.0f, 20100.0f},
        {"VomoCrossOverFrequency", 123.4f, 123.0f}, // band 100 to 1000 in steps of 1
        {"VomoCrossOverFrequencyLP", 16.04f, 16.0f},
        {"VomoPeqFrequency", 5.0f, 20.0f},
        {"VomoRatio", 0.5f, 1.0f},
        {"VomoRatio", 1.23f, 1.2f},
        {"VomoRatio", 27.0f, 25.0f},
        {"VomoRatio", 55.0f, 40.0f}, // below the midpoint at 70
        {"VomoRatio", 75.0f, 100.0f},
        {"VomoRatio", 150.0f, 100.0f},
        {"VomoFilterQ", 20.0f, 16.0f},
        {"VomoFilterQ", 30.0f, 32.0f},
        {"VomoFilterQ", 1.2345f, 1.24f}, // the row (2, 0.02) covers 1 to 2
        {"VomoFilterQ", 0.05f, 0.1f},
        {"VomoFilterQ", 100.0f, 128.0f},
        {"VomoFilterSlope", 5.13f, 5.2f},
        {"KavrelLevelGain", 7.0f, 6.0f},
        {"KavrelLevelGain", -150.0f, -120.0f},
        {"KavrelLevelGain", -12.3f, -12.5f},
        {"VomoDelay", 100.001f, 100.0f}, // 48 samples at 48 kHz
        {"VomoDelay", 101.0f, 100.0f},
        {"VomoRelease", 52.7f, 55.0f}, // shown as 312.3, snapped to 310
        {"VomoRelease_01_10", 5.04f, 5.0f},
        {"VomoLinearGain", -3.14f, -3.1f},
        {"VomoPhase", -92.0f, -90.0f},
        {"VomoREMBAhp", 71.0f, 70.0f},
        {"VomoTimeMs01", 31.1f, 31.0f},
        {"VomoTimeMs01", 400.0f, 360.0f},
        {"VomoLongTime", 61.3f, 60.0f}, // grain 5 from a minute
        {"VomoLongTime", 299.0f, 300.0f},
        {"VomoLongTime", 330.0f, 360.0f}, // grain 60 from five minutes
        {"VomoLongTime", 12.4f, 12.0f},
    };
    for (const auto& c : cases) {
        // The explicit this-> is needed: the new reference is already in scope in its own
        // initializer and would hide the member template of the same name.
        const ControlLaw<float>& law = this->law<float>(c.law);
        float value = c.value;
        const bool changed = law.validateValue(law.getMin(), law.getMax(), true, true, value);
        EXPECT_FLOAT_EQ(value, c.validated) << c.law << " " << c.value;
        // Each row holds an input that has to move, so the flag must be true throughout; a law
        // that corrects the value but returns false fails here.
        EXPECT_EQ(changed, value != c.value) << c.law << " " << c.value;
    }
}

TEST_F(VomoControlLaws, TextsShowTheLawValueWithPrefixUnitAndOutTexts)
{
    // The digits come from each law rather than from the 6: under this one format -3 reads
    // "-3.0dB" in VomoLinearGain and "-3dB" in VomoLinearGain1.
    const ControlLawStringFormat lawFormat(6, ControlLawStringFormat::USE_LAW_FORMAT);
    // Delay shows one raw value in three units: 1234 / 100 = 12.34 ms, 1234 x 0.01127 = 13.91 ft,
    // 1234 x 0.00343 = 4.23 m. Release shows 365 - raw, so 5 reads as 360. The recall list drops
    // the fraction and adds one, so 24.9 becomes 24 + 1 = 25, while 25 itself has a text of its
    // own.
    const struct
    {
        const char* law;
        float value;
        // Passed for both flags of toString. With it set, 15.9 in VomoCrossOverFrequency reads
        // "Out"; without it the same value is printed as a number.
        bool outs;
        const char* text;
    } cases[] = {
        {"VomoCrossOverFrequency", 15.9f, true, "Out"},
        {"VomoCrossOverFrequency", 15.9f, false, "15.9Hz"},
        {"VomoCrossOverFrequency", 1500.0f, true, "1.5kHz"},
        {"VomoCrossOverFrequencyLP", 20100.0f, true, "Out"},
        {"VomoRatio", 100.0f, true, "Inf:1"},
        {"VomoRatio", 2.5f, true, "2.5:1"},
        {"VomoRatioNG", 4.0f, true, "1:4"},
        {"VomoRelease", 5.0f, true, "360dB/s"},
        {"VomoRelease", 360.0f, true, "5dB/s"},
        {"VomoRelease_01_10", 0.1f, true, "10.0dB/s"},
        {"VomoRembaFrequency", 0.0f, true, "-"},
        {"VomoRembaFrequency", 100.0f, true, "100.00Hz"},
        {"VomoRembaGain", 0.0f, true, "-"},
        {"VomoRembaQ", 0.0f, true, "-"},
        {"VomoREMBAhp", 28.0f, true, "Off"},
        {"VomoREMBAhp", 100.0f, true, "100Hz"},
        {"VomoLinearGain", -3.0f, true, "-3.0dB"},
        {"VomoLinearGain1", -3.0f, true, "-3dB"},
        {"VomoMaxAtten", 120.0f, true, "Inf"},
        {"VomoPhase", -90.0f, true, "-90 deg"},
        {"VomoTimeMs", 12.5f, true, "12.5 ms"},
        {"VomoTimeMs01", 12.0f, true, "12.0 ms"},
        {"VomoAutoEqPeqType", 2.0f, true, "Maybe"},
        {"KavrelLevelGain", -10.0f, true, "-10.0dB"},
        {"VomoDelay", 1234.0f, true, "12.34ms/13.91ft/4.23m"},
        {"VomoDelay", 0.0f, true, "0ms/0ft/0m"},
        {"VomoDelay", 500.0f, true, "5ms/5.64ft/1.72m"},
        {"VomoDelay", 100000.0f, true, "1000ms/1127ft/343m"},
        {"VomoLongTime", 45.0f, true, "45s"},
        {"VomoLongTime", 60.0f, true, "1m "},
        {"VomoLongTime", 90.0f, true, "1m 30s"},
        {"VomoLongTime", 3600.0f, true, "60m "},
        {"VomoRecallList", 24.9f, true, "1 to 25"},
        {"VomoRecallList", 0.0f, true, "1 to 1"},
        {"VomoRecallList", 25.0f, true, "All Presets"},
    };
    for (const auto& c : cases) {
        const ControlLaw<float>& law = this->law<float>(c.law);
        EXPECT_EQ(law.toString(c.value, law.getMin(), law.getMax(), c.outs, c.outs, lawFormat), c.text)
            << c.law << " " << c.value;
    }

    const ControlLaw<unsigned char>& gate = law<unsigned char>("VomoGateThresholdMeter");
    const ControlLaw<unsigned char>& limiter =
        law<unsigned char>("VomoKavrelLimiterThresholdMeterControlLaw");
    // Both arrays are indexed by the raw value. The gate gives 1 and 2 the same text, while the
    // limiter keeps 1 apart as the knee.
    const char* gateTexts[] = {"Under", "Over", "Over"};
    const char* limiterTexts[] = {"Under", "Knee", "Over"};
    for (unsigned char raw = 0; raw <= 2; ++raw) {
        EXPECT_EQ(gate.toString(raw, 0, 2, false, false, lawFormat), gateTexts[raw]);
        EXPECT_EQ(limiter.toString(raw, 0, 2, false, false, lawFormat), limiterTexts[raw]);
    }
}

TEST_F(VomoControlLaws, TextsReadBack)
{
    // Reading undoes the conversions of the texts: 10 ft / 0.01127 is 887.3 ticks, a release of
    // 100 is 365 - 100 = 265, and "1 to 7" is 7 - 1 = 6. A long time needs its unit letters: "2m
    // 5s" is 2 x 60 + 5 = 125, but a bare "125" gives 0.
    const struct
    {
        const char* law;
        const char* text;
        float value;
    } cases[] = {
        {"VomoDelay", "1000ms", 100000.0f},
        {"VomoDelay", "0s", 0.0f},
        {"VomoDelay", "5 ms", 500.0f},
        {"VomoDelay", "5ms/5.64ft/1.72m", 500.0f}, // a whole text reads through its first part
        {"VomoDelay", "10ft", 10.0f / 0.01127f},
        {"VomoDelay", "3 m", 3.0f / 0.00343f},
        // The units limits are the ticks of construction: 2 s is 200000 ticks, for the state
        // variable's range check to bound.
        {"VomoDelay", "2 s", 200000.0f},
        {"VomoDelay", "-inf", 0.0f},
        {"VomoRatioNG", "1:4", 4.0f},
        {"VomoRatioNG", "x1:4", 1.0f}, // the prefix goes by position
        {"VomoRatio", "Inf:1", 100.0f},
        {"VomoRatio", "3", 3.0f},
        {"VomoRelease", "100", 265.0f},
        {"VomoCrossOverFrequency", "Out", 15.9f},
        {"VomoCrossOverFrequency", "Out of range", 15.9f}, // no number: 0, clamped to the minimum
        {"VomoCrossOverFrequency", "2k", 2000.0f},
        {"VomoCrossOverFrequencyLP", "-inf", 15.9f},
        {"VomoRembaGain", "-", 0.0f},
        {"VomoMaxAtten", "Inf", 120.0f},
        {"VomoTimeMs", "12ms", 12.0f},
        {"VomoTimeMs", "12 ms", 12.0f},
        {"VomoPhase", "-90 deg", -90.0f},
        {"VomoLongTime", "2m 5s", 125.0f},
        {"VomoLongTime", "90s", 90.0f},
        {"VomoLongTime", "3m", 180.0f},
        {"VomoLongTime", "125", 0.0f},
        {"VomoRecallList", "1 to 7", 6.0f},
        {"VomoRecallList", "All Presets", 25.0f},
        {"VomoRecallList", "1 to", -1.0f}, // short texts read no number
        {"VomoRecallList", "", -1.0f},
    };
    for (const auto& c : cases) {
        // The tolerance absorbs rounding in quotients such as 10 / 0.01127. At 200000 neighbouring
        // floats are about 0.016 apart, so there it demands the exact value.
        EXPECT_NEAR(law<float>(c.law).fromString(c.text), c.value, 1e-3) << c.law << " \"" << c.text << '"';
    }
}

TEST_F(VomoControlLaws, PositionsFollowLogarithmsAndCurves)
{
    // The middle of a logarithmic scale is the geometric mean of its ends: the square root of 20 x
    // 22000 is 663.325. The minimum must give exactly 0, while the other results carry rounding
    // from the logarithms.
    const ControlLaw<float>& peq = law<float>("VomoPeqFrequency");
    EXPECT_EQ(peq.toNormalized(20.0f, 20.0f, 22000.0f), 0.0);
    EXPECT_NEAR(peq.toNormalized(22000.0f, 20.0f, 22000.0f), 1.0, 1e-12);
    EXPECT_NEAR(peq.toNormalized(663.3250f, 20.0f, 22000.0f), 0.5, 1e-6);
    EXPECT_NEAR(peq.fromNormalized(0.5, 20.0f, 22000.0f, 0.0f), 663.325f, 1e-3);

    // The curve sets these positions, not the range passed in: a straight line from -200 to 200
    // would put -30 at 170 / 400 = 0.425. Between -30 and -10 every 10 dB takes 0.1875, giving
    // 0.125, 0.3125 and 0.5, and the top position is 6, not 200.
    const ControlLaw<float>& level = law<float>("KavrelLevelGain");
    EXPECT_DOUBLE_EQ(level.toNormalized(-30.0f, -200.0f, 200.0f), 0.125);
    EXPECT_DOUBLE_EQ(level.toNormalized(-20.0f, -200.0f, 200.0f), 0.3125);
    EXPECT_EQ(level.fromNormalized(0.5, -200.0f, 200.0f, 0.0f), -10.0f);
    EXPECT_EQ(level.fromNormalized(1.0, -200.0f, 200.0f, 0.0f), 6.0f);

    // Both raw values above 0 count as fully over; a straight line over 0 to 2 would put 1 at 0.5.
    const ControlLaw<unsigned char>& gate = law<unsigned char>("VomoGateThresholdMeter");
    EXPECT_EQ(gate.toNormalized(0, 0, 2), 0.0);
    EXPECT_EQ(gate.toNormalized(1, 0, 2), 1.0);
    EXPECT_EQ(gate.toNormalized(2, 0, 2), 1.0);
    EXPECT_EQ(gate.toUnits(static_cast<unsigned char>(2)), 1.0);

    // A logarithmic law whose range starts at 0: only the out value there has position 0, every
    // other value a finite position, and no position gives NaN.
    const ControlLaw<float>& remba = law<float>("VomoRembaFrequency");
    EXPECT_EQ(remba.toNormalized(0.0f, 0.0f, 20000.0f), 0.0);
    EXPECT_EQ(remba.fromNormalized(0.0, 0.0f, 20000.0f, 5.0f), 0.0f);
    for (const float value : {0.001f, 0.01f, 1.0f, 20000.0f}) {
        const double position = remba.toNormalized(value, 0.0f, 20000.0f);
        EXPECT_TRUE(position >= 0.0 && position <= 1.0) << value << " at " << position;
    }
    for (const double position : {1e-9, 0.3, 1.0}) {
        EXPECT_FALSE(std::isnan(remba.fromNormalized(position, 0.0f, 20000.0f, 5.0f))) << position;
    }
    const ControlLaw<float>& longTime = law<float>("VomoLongTime");
    EXPECT_EQ(longTime.toNormalized(0.0f, 0.0f, 3600.0f), 0.0);
    // The scale behaves as if it began at 1: 60 x 60 = 3600, so log(60) / log(3600) is 0.5.
    EXPECT_NEAR(longTime.toNormalized(60.0f, 0.0f, 3600.0f), 0.5, 1e-12);
}

TEST_F(VomoControlLaws, StepsMoveBandByBand)
{
    // At a band's edge the direction picks the step: a ratio of 2 goes up by 0.2 but down by 0.1,
    // and 60 s goes up by 5 but down by 1. Off the grid the value is rounded first: 999 / 6.25 is
    // 159.84, becomes 160, and one step more is 161 x 6.25 = 1006.25.
    const struct
    {
        const char* law;
        float value;
        int steps;
        float stepped;
    } cases[] = {
        {"VomoDelay", 100.0f, 1, 102.08333f}, // one sample more: 100 still belongs to the first band
        {"VomoDelay", 1000.0f, 1, 1025.0f},   // from 10 ms on, twelve samples
        {"VomoDelay", 999.0f, 1, 1006.25f},   // three samples, rounded to whole steps of three
        {"VomoDelay", 1000.0f, -1, 993.75f},
        {"VomoDelay", 0.0f, -1, 0.0f},   // the first threshold holds
        {"VomoRatio", 50.0f, 1, 100.0f}, // the midpoint row is skipped; 120 is beyond the maximum
        {"VomoRatio", 2.0f, 1, 2.2f},
        {"VomoRatio", 2.0f, -1, 1.9f},
        {"VomoRatio", 1.5f, 3, 1.8f},
        {"VomoFilterQ", 16.0f, 1, 32.0f},
        {"VomoFilterQ", 32.0f, -1, 16.0f},
        {"VomoRelease", 5.0f, 1, 10.0f}, // shown as 365 - raw: the shown value goes down by 5
        {"VomoLinearGain", 0.0f, -2, -0.2f},
        {"VomoPhase", -90.0f, 1, -85.0f},
        {"VomoTimeS", 1.0f, 3, 1.3f},
        {"VomoLongTime", 60.0f, 1, 65.0f},
        {"VomoLongTime", 60.0f, -1, 59.0f},
        {"VomoLongTime", 10.0f, 7, 11.0f}, // one grain whatever the count
        {"VomoLongTime", 300.0f, -1, 295.0f},
        {"VomoLongTime", 300.0f, 1, 360.0f},
        {"VomoLongTime", 42.0f, 0, 42.0f},
    };
    for (const auto& c : cases) {
        const ControlLaw<float>& law = this->law<float>(c.law);
        float value = c.value;
        law.step(c.steps, law.getMin(), law.getMax(), false, false, value);
        EXPECT_FLOAT_EQ(value, c.stepped) << c.law << " " << c.value << " by " << c.steps;
    }

    // A law with its first configuration: law values are raw values, one step is one unit.
    VomoMcControlLaw<float> plain(unitsHertz(), 0.0f, 96000.0f);
    float value = 10.0f;
    plain.step(3, 0.0f, 96000.0f, false, false, value);
    EXPECT_EQ(value, 13.0f);
    // The precision acts as an upper limit here: 1500 gives "1.5" rather than "1.50", and 0 gives
    // a bare "0".
    plain.setDisplayPrecision(2);
    EXPECT_EQ(plain.toString(1500.0f, 0.0f, 96000.0f, false, false, ControlLawStringFormat(2, 0x20001)),
              "1.5kHz");
    EXPECT_EQ(plain.toString(0.0f, 0.0f, 96000.0f, false, false, ControlLawStringFormat(2, 0x20001)), "0Hz");
}

TEST(VomoValidators, IllegalRangesMoveTheValuesStrictlyInside)
{
    ControlLaw<float> law(unitsNone(), 0.0f, 30000.0f);
    const IllegalRange<float> high(20000.0f, OPEN_MAX, IllegalRange<float>::ToHigh);
    // A tie goes up: 8 is exactly halfway and moves to 16, while 7.9 moves to 0.
    const IllegalRange<float> nearer(0.0f, 16.0f, IllegalRange<float>::ToNearer);
    // Mode 7 selects no direction, so 8 stays put where ToNearer with the same limits moves it.
    const IllegalRange<float> none(0.0f, 16.0f, 7);
    // The ends are outside the forbidden part: 20000 and 16 stay as they are. 20000.5 goes all the
    // way to OPEN_MAX, far above the law's 30000, because this validator alone does not clamp to
    // the range.
    const struct
    {
        // Only a reference, so the three ranges above have to outlive the table.
        const IllegalRange<float>& range;
        float value;
        float result;
    } cases[] = {
        {high, 20000.0f, 20000.0f}, {high, 20000.5f, OPEN_MAX}, {nearer, 8.0f, 16.0f},
        {nearer, 7.9f, 0.0f},       {nearer, 16.0f, 16.0f},     {none, 8.0f, 8.0f},
    };
    for (const auto& c : cases) {
        float value = c.value;
        const bool changed = c.range.validate(law, 0.0f, 30000.0f, false, false, value);
        EXPECT_EQ(value, c.result) << c.value;
        EXPECT_EQ(changed, c.result != c.value) << c.value;
    }
    // In a chain, the range check after the validator brings it back into the range.
    law.addValidator(std::make_unique<IllegalRange<float>>(20000.0f, OPEN_MAX, IllegalRange<float>::ToHigh));
    float value = 20000.5f;
    // Here 20000.5 first becomes OPEN_MAX and is then cut to 30000; the returned flag covers the
    // whole chain.
    EXPECT_TRUE(law.validateValue(0.0f, 30000.0f, false, false, value));
    EXPECT_EQ(value, 30000.0f);

    // Display snapping works on the signal-processing family's laws only.
    ControlLaw<float> other(unitsNone(), 0.0f, 10.0f);
    // 1.3 is not a multiple of the snap of 1.0, so an unchanged value shows that the validator
    // declined, not that it had nothing to do.
    float unsnapped = 1.3f;
    EXPECT_FALSE(SnapDisplayUnits<float>(1.0).validate(other, 0.0f, 10.0f, false, false, unsnapped));
    EXPECT_EQ(unsnapped, 1.3f);
}
