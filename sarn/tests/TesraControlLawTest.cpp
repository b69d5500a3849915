/*
 * Checks the laws that addTesraControlLaws registers, reached through the static ControlLawFactory
 * by id or by class name. The fixture starts the runtime and fills the factory before a test and
 * shuts it down afterwards, so the tests share no registrations. The first two tests walk the
 * whole id range and check counts, round trips and units. The others check chosen laws with worked
 * values: gains in half decibels, enumerations, signed decibel bytes and the logarithmic
 * frequency.
 */
#include "FamilyLawChecks.h"

#include "sarn/families/TesraControlLaw.h"
#include "sarn/families/TesraControlLaws.h"
#include "sarn/families/TesraGainControlLaw.h"
#include "sarn/families/TesraGainReductionControlLaw.h"
#include "sarn/families/TesraSignedByteControlLaw.h"
#include "sarn/laws/LogControlLaw.h"
#include "sarn/runtime/Sarn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

using namespace Sarn;
using SarnTest::Back;
using SarnTest::Expectation;

namespace {

// The framework's generic laws and the amplifier family's table alone.
class TesraControlLaws : public testing::Test
{
protected:
    void SetUp() override
    {
        Sarn::startup();
        Sarn::addTesraControlLaws();
    }
    // The factory is static, so without this the registrations would outlast the fixture object.
    void TearDown() override { Sarn::shutdown(); }

    static constexpr unsigned short FIRST_ID = 512;
    static constexpr unsigned short LAST_ID = 1091;

    static std::vector<unsigned short> tableIds()
    {
        std::vector<unsigned short> ids;
        // Ids in the range may be unused, so all 580 are probed one by one; the result is
        // ascending and is expected to hold 180 of them.
        for (unsigned id = FIRST_ID; id <= LAST_ID; ++id) {
            if (ControlLawFactory::hasControlLaw(static_cast<unsigned short>(id))) {
                ids.push_back(static_cast<unsigned short>(id));
            }
        }
        return ids;
    }

    static const ControlLaw<unsigned char>& byteLaw(unsigned short id)
    {
        // The id has to belong to a law over unsigned char, because the result of the typed lookup
        // is dereferenced at once.
        return *ControlLawFactory::getTypedControlLaw<unsigned char>(id);
    }

    static OstString shown(unsigned short id, unsigned char raw)
    {
        const auto& law = byteLaw(id);
        return law.toString(raw, law.getMin(), law.getMax(), true, true, law.getFormat());
    }
};

// The kind of a registered law, as the table names it.
std::string kindOf(const ControlLawBase* law)
{
    // The class is asked before the data type: the logarithmic float law would otherwise count as
    // a plain F. dynamic_cast also accepts derived classes, so where one of these classes extends
    // another, the derived one has to come first.
    if (dynamic_cast<const TesraGainReductionControlLaw*>(law) != nullptr) {
        return "TGR";
    }
    if (dynamic_cast<const TesraGainControlLaw*>(law) != nullptr) {
        return "TG";
    }
    if (dynamic_cast<const TesraControlLaw*>(law) != nullptr) {
        return "T";
    }
    if (dynamic_cast<const LogControlLaw<float>*>(law) != nullptr) {
        return "LF";
    }
    switch (law->getOstDataType()) {
    case OstDataType::UByte:
        return "U8";
    case OstDataType::UWord:
        return "U16";
    case OstDataType::ULong:
        return "U32";
    case OstDataType::Float32:
        return "F";
    case OstDataType::String:
        return "S";
    default:
        // No expected count has this key, so a law of another type makes the comparison of kinds
        // fail.
        return "other";
    }
}

} // namespace

TEST_F(TesraControlLaws, EveryLawRoundTripsAndStepsAtItsEnds)
{
    const auto ids = tableIds();
    ASSERT_EQ(ids.size(), 180u) << "every row has an id of its own";
    for (const unsigned short id : ids) {
        Expectation expect;
        if (ControlLawFactory::getControlLaw(id)->getOstDataType() == OstDataType::Float32) {
            expect = {Back::Close, Back::Close};
        }
        // The frequency is shown to a tenth of a hertz (kilohertz from 1 kHz on).
        if (id == 587) {
            // Has to come after the float setting because it overrides the text part of it:
            // 1234.56 is shown as 1.2kHz, which cannot give the value back, so only the text has
            // to match when shown again.
            expect.text = Back::SameText;
        }
        // One unit is below a float's resolution at +-3.4e38.
        expect.stepsMoveInward = id != 535 && id != 733;
        SarnTest::checkRegisteredLaw(id, expect);
    }
}

TEST_F(TesraControlLaws, TheTableHasItsKindsUnitsAndNoOutValues)
{
    std::map<std::string, int> kinds;
    std::map<std::string, int> units;
    for (const unsigned short id : tableIds()) {
        const ControlLawBase* law = ControlLawFactory::getControlLaw(id);
        const std::string kind = kindOf(law);
        ++kinds[kind];
        ++units[law->getUnitsFormatter().format(UnitsFormatter::UnitsType::Normal, false)];
        EXPECT_FALSE(law->hasMinOut() || law->hasMaxOut()) << id;
        EXPECT_EQ(law->areEnumsSet(), kind == "T") << id;
        if (kind == "S") {
            EXPECT_EQ(law->getMinValue().toString(), "") << id;
            EXPECT_EQ(law->getMaxValue().toString(), "") << id;
        }
    }
    // Both lists add up to the 180 laws. Whole maps are compared, so a kind or unit that is not
    // listed fails just as a wrong count does.
    const std::map<std::string, int> expectedKinds{{"T", 76},  {"TG", 3}, {"TGR", 1}, {"U8", 37}, {"U16", 10},
                                                   {"U32", 6}, {"F", 42}, {"LF", 1},  {"S", 4}};
    EXPECT_EQ(kinds, expectedKinds);
    const std::map<std::string, int> expectedUnits{{"", 160}, {"dB", 18}, {"dBFS", 1}, {"Hz", 1}};
    EXPECT_EQ(units, expectedUnits);
}

TEST_F(TesraControlLaws, GainLawsCountHalfDecibelsFromRaw200At0dB)
{
    EXPECT_EQ(ControlLawFactory::getSVClassID("TesraGain"), 581);
    EXPECT_EQ(ControlLawFactory::getSVClassID("TesraLevel"), 692);
    const auto& gain = byteLaw(581);
    const auto& reduction = byteLaw(646);
    // The scale is dB = (raw - 200) / 2: raw 199 gives -0.5 and raw 255 gives 27.5. Both laws
    // share these numbers and differ here in the unit shown.
    const struct
    {
        unsigned char raw;
        double dB;
        const char* gainText;
        const char* reductionText;
    } scale[] = {
        {0, -100, "-100dB", "-100dBFS"}, {199, -0.5, "-0.5dB", "-0.5dBFS"}, {200, 0, "0dB", "0dBFS"},
        {240, 20, "20dB", "20dBFS"},     {255, 27.5, "27.5dB", "27.5dBFS"},
    };
    for (const auto& c : scale) {
        // Halves are exact in binary, so the doubles can be compared for equality. The int cast
        // prints the raw value as a number, not as a character.
        EXPECT_EQ(gain.toUnits(c.raw), c.dB) << int(c.raw);
        EXPECT_EQ(reduction.toUnits(c.raw), c.dB) << int(c.raw);
        EXPECT_EQ(gain.toString(c.raw, 0, 255, false, false, gain.getFormat()), c.gainText);
        EXPECT_EQ(reduction.toString(c.raw, 0, 255, false, false, reduction.getFormat()), c.reductionText);
    }
    // The way back is 200 + 2 * dB, rounded to the nearest count with halves going up, then held
    // within 0 to 255: -99.75 gives 0.5 and so 1, -99.8 gives 0.4 and so 0, 30 gives 260 and so
    // 255. NaN ends at 0.
    const struct
    {
        double dB;
        int raw;
    } back[] = {
        {-100, 0},   {-150, 0},   {-99.8, 0},  {-99.75, 1},
        {0, 200},    {0.25, 201}, {20, 240},   {25, 250},
        {27.5, 255}, {30, 255},   {-1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : back) {
        EXPECT_EQ(gain.fromUnits(c.dB), c.raw) << c.dB;
        EXPECT_EQ(reduction.fromUnits(c.dB), c.raw) << c.dB;
    }
    EXPECT_EQ(gain.fromString("-inf"), 0);
    EXPECT_EQ(gain.fromString("-6 dB"), 188);

    // A step is one decibel, two counts; the range check keeps the law's 0 to 240.
    const auto stepped = [&](unsigned char raw, int steps) {
        // Works on the lambda's own copy of the raw value. 240 plus three steps asks for 246 and
        // comes back as 240; 1 minus one step asks for -1 and must end at 0, not wrap round to
        // 255.
        gain.step(steps, 0, 240, false, false, raw);
        gain.rangeCheckValue(0, 240, false, false, raw);
        return int(raw);
    };
    EXPECT_EQ(stepped(200, 1), 202);
    EXPECT_EQ(stepped(200, -1), 198);
    EXPECT_EQ(stepped(1, -1), 0);
    EXPECT_EQ(stepped(240, 3), 240);
    EXPECT_EQ(gain.fromNormalized(0.5, 0, 240, 0), 120);
    EXPECT_DOUBLE_EQ(gain.toNormalized(60, 0, 240), 0.25);
}

TEST_F(TesraControlLaws, EnumeratedLawsShowTheTextOfTheirRawValue)
{
    const struct
    {
        unsigned short id;
        unsigned char raw;
        const char* text;
    } cases[] = {
        {512, 0, "Off"},
        {512, 1, "On"},
        {698, 1, "Analog Input"},
        {698, 4, "Amplifier Output 3"},
        {642, 14, "HighPass Be2"},
        {642, 15, "LowPass B3"},
        {643, 44, "HighPass LR8"},
        {626, 3, "24"},
        {656, 1, "96"},
        // Ranges that start at 1 show their first text at raw 1 and their last at the maximum.
        {513, 1, "Dual"},
        {513, 3, "Parallel-Mono"},
        {617, 1, "Low-Z"},
        {618, 4, "4 dB"},
        {699, 2, "Bridge-Mono"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.id, c.raw), c.text) << c.id << " raw " << int(c.raw);
    }
    EXPECT_EQ(byteLaw(698).getEnums().size(), 5u);
    EXPECT_EQ(byteLaw(642).getEnums(), byteLaw(643).getEnums());
    EXPECT_EQ(byteLaw(642).getEnums().size(), 45u);
    // Two classes whose names differ only in case.
    EXPECT_EQ(ControlLawFactory::getSVClassID("SVCobraNetBitResolution"), 626);
    EXPECT_EQ(ControlLawFactory::getSVClassID("SVCobranetBitResolution"), 656);
    // A state variable sets an enumeration text through its index.
    EXPECT_EQ(byteLaw(513).fromUnits(0), 1);
    // Index plus the law's minimum: 2 + 1 = 3, the raw value that shows Parallel-Mono above.
    EXPECT_EQ(byteLaw(513).fromUnits(2), 3);
}

TEST_F(TesraControlLaws, RowsThatWouldCollideKeepLawsOfTheirOwn)
{
    const struct
    {
        const char* name;
        unsigned short id;
        OstDataType type;
        std::size_t texts;
    } rows[] = {
        {"SVGenericLevelSensorByte", 533, OstDataType::UByte, 0},
        {"SVCompressorAttackTime", 565, OstDataType::Float32, 0},
        {"SVCompressorReleaseTime", 566, OstDataType::Float32, 0},
        {"SVCompressorMakeupGain", 570, OstDataType::Float32, 0},
        {"SVCompressorSignalStatus", 571, OstDataType::UByte, 4},
        {"SVSignalGeneratorMode", 572, OstDataType::UByte, 3},
        {"SVGenericFloat", 733, OstDataType::Float32, 0},
        {"SVSigGenMode", 737, OstDataType::UByte, 3},
        {"SVSwitchedOutputChannel2", 650, OstDataType::UByte, 5},
        {"SVSwitchedOutputChannel", 660, OstDataType::UByte, 9},
    };
    for (const auto& row : rows) {
        // ASSERT, because the checks below look the law up by id and would say nothing about this
        // name if it had another id.
        ASSERT_EQ(ControlLawFactory::getSVClassID(row.name), row.id) << row.name;
        const ControlLawBase* law = ControlLawFactory::getControlLaw(row.id);
        EXPECT_EQ(law->getOstDataType(), row.type) << row.name;
        EXPECT_EQ(law->getEnums().size(), row.texts) << row.name;
    }
    EXPECT_EQ(byteLaw(533).getMax(), 255);
    EXPECT_EQ(ControlLawFactory::getTypedControlLaw<float>(565)->getMax(), 0.1f);
    EXPECT_EQ(ControlLawFactory::getTypedControlLaw<float>(733)->getMax(), 3.4e38f);
}

TEST_F(TesraControlLaws, DecibelBytesHoldSignedNumbers)
{
    // 532 runs from byte 176 (-80 dB) to 0, 685 from 241 (-15 dB) to 15, 615 from 216 (-40) to 16.
    const auto& sensor = byteLaw(532);
    const auto& filterGain = byteLaw(685);
    // A raw byte above 127 stands for raw - 256, so 176 is -80. The minimum is therefore the
    // larger byte, and limits, positions and steps only make sense after that conversion.
    EXPECT_EQ(shown(532, 176), "-80dB");
    EXPECT_EQ(shown(532, 0), "0dB");
    EXPECT_EQ(shown(685, 241), "-15dB");
    EXPECT_EQ(shown(685, 15), "15dB");
    EXPECT_EQ(shown(615, 216), "-40dB");
    EXPECT_EQ(sensor.fromString("-40dB"), 216);
    EXPECT_EQ(sensor.fromString("-inf"), 176);
    EXPECT_EQ(sensor.fromUnits(12), 0);
    // Worked in decibels: (-40 + 80) / 80 = 0.5, and the other way -80 + 0.25 * 80 = -60, which is
    // the byte 196.
    EXPECT_DOUBLE_EQ(sensor.toNormalized(216, 176, 0), 0.5);
    EXPECT_EQ(sensor.fromNormalized(0.25, 176, 0, 0), 196);

    const struct
    {
        const ControlLaw<unsigned char>& law;
        unsigned char value;
        unsigned char checked;
    } checks[] = {
        {sensor, 200, 200},    // -56 dB lies inside
        {sensor, 100, 0},      // +100 dB is above the top
        {sensor, 150, 176},    // -106 dB is below the bottom
        {filterGain, 14, 14},  // +14 dB
        {filterGain, 16, 15},  // +16 dB
        {filterGain, 240, 241} // -16 dB
    };
    for (const auto& c : checks) {
        // A copy is needed because the range check writes the limit into its argument and the row
        // is const.
        unsigned char value = c.value;
        c.law.rangeCheckValue(c.law.getMin(), c.law.getMax(), false, false, value);
        EXPECT_EQ(value, c.checked) << int(c.value);
    }
    unsigned char bottom = 176;
    // One count is one decibel here, unlike the two counts of the gain laws. Going down from -80
    // ends at -80 after the check, going up gives -79, byte 177.
    sensor.step(-1, 176, 0, false, false, bottom);
    sensor.rangeCheckValue(176, 0, false, false, bottom);
    EXPECT_EQ(bottom, 176);
    sensor.step(1, 176, 0, false, false, bottom);
    EXPECT_EQ(bottom, 177);
}

TEST_F(TesraControlLaws, FrequencyIsLogarithmicWithTenScaleMarks)
{
    const auto& law =
        *ControlLawFactory::getTypedControlLaw<float>(ControlLawFactory::getSVClassID("SVFrequency"));
    EXPECT_EQ(ControlLawFactory::getSVClassID("SVFrequency"), 587);
    std::vector<double> marks;
    for (const OstValue& mark : law.getSuggestedScaleMarks()) {
        marks.push_back(mark.get<float>());
    }
    EXPECT_EQ(marks, (std::vector<double>{20, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200}));
    EXPECT_EQ(law.getFormat().precision, 1);
    // 632.4555 is the square root of 20 * 20000, the middle of the range on a logarithmic scale.
    EXPECT_NEAR(law.toNormalized(632.4555f, 20.0f, 20000.0f), 0.5, 1e-6);
    // 1234.56 Hz switches to kilohertz, and 1.23456 is rounded to the format's one decimal.
    EXPECT_EQ(law.toString(1234.56f, 20.0f, 20000.0f, false, false, law.getFormat()), "1.2kHz");
}
