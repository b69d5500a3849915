/*
 * Checks the control laws registered for one platform: how raw integers turn into texts, units and
 * normalized positions, and back. A sweep first runs a round trip on each registered id, with
 * looser expectations and special ranges for the laws that need them. Tables then fix single
 * values, steps, range checks and saturation, mostly reaching the laws by id through
 * ControlLawFactory. The last fixture changes the process's time zone and locale to show that the
 * date law depends on neither.
 */
#include "FamilyLawChecks.h"
#include "RegisteredLaws.h"

#include "sarn/families/BrimelControlLaw.h"
#include "sarn/families/BrimelGainControlLaw.h"
#include "sarn/families/BrimelRealTimeClockControlLaw.h"
#include "sarn/families/BrimelTempControlLaw.h"
#include "sarn/families/BrimelUnsignedControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>

using namespace Sarn;
using SarnTest::Back;
using SarnTest::Expectation;

namespace {

class BrimelControlLaws : public SarnTest::RegisteredLaws
{
protected:
    // Dereferenced without a null check, because a lookup that does not fit throws
    // BadSVTypeException; the lookup test below shows this for an id without a law and for a law
    // of another value type.
    static const ControlLaw<int>& law(unsigned short id)
    {
        return *ControlLawFactory::getTypedControlLaw<int>(id);
    }

    // The text of a raw value for a state variable over the law's own range.
    static OstString shown(unsigned short id, int raw, bool useMinOut = true, bool useMaxOut = true)
    {
        // The law's own limits are passed as the state variable's range, so a text such as "inf"
        // appears exactly at the law's end when the matching flag is set.
        const auto& typed = law(id);
        return typed.toString(raw, typed.getMin(), typed.getMax(), useMinOut, useMaxOut, typed.getFormat());
    }
};

// The registered ids in the platform's two ranges, 105 to 140 and 900 to 920.
std::vector<unsigned short> brimelIds()
{
    std::vector<unsigned short> ids;
    // The first pair spells out its type so that the list's element type can be deduced; {900,
    // 920} then converts to it.
    for (const auto& [first, last] : {std::pair<unsigned short, unsigned short>{105, 140}, {900, 920}}) {
        for (unsigned short id = first; id <= last; ++id) {
            if (ControlLawFactory::hasControlLaw(id)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

} // namespace

TEST_F(BrimelControlLaws, EveryLawRoundTripsAndStepsAtItsEnds)
{
    // An expectation has two halves: what a shown text must give when read back, and what a
    // normalized position must give. The default asks for the exact raw value in both.
    const Expectation exact;
    const Expectation shownAlike{Back::SameText, Back::Same};
    const Expectation truncatingPositions{Back::Same, Back::WithinOne};
    // Laws whose texts are coarser than their raw values, or whose conversions truncate.
    const std::map<unsigned short, Expectation> expectations{
        // Texts show hundredths of a unit: 100 raw units of the fixed-point laws, 96 samples of
        // the delay, and less than that of the logarithmic frequency and speed. The gain's
        // positions truncate, and so do those of the unsigned laws.
        {106, {Back::SameText, Back::WithinOne}},
        {107, shownAlike},
        {109, shownAlike},
        {110, shownAlike},
        {117, shownAlike},
        {118, shownAlike},
        {119, {Back::SameText, Back::SameText}}, // the ratio's maximum goes to position 1, "inf"
        {121, shownAlike},
        {125, shownAlike},
        {126, shownAlike},
        {127, shownAlike},
        {131, shownAlike},
        {133, shownAlike},
        {134, {Back::WithinOne, Back::Same}}, // pan: texts are read by truncation, "Right" is 9999
        {136, truncatingPositions},
        {137, {Back::None, Back::WithinOne}}, // the date is not read back
        {901, truncatingPositions},
        {904, truncatingPositions},
        {906, truncatingPositions},
        {909, truncatingPositions},
        {910, truncatingPositions},
        {913, truncatingPositions},
    };
    // State-variable ranges of the laws whose own range is not one a state variable would use:
    // the gain from its "-inf" value, the level with "out" from -80 to +20 dB, the frequency from
    // 20 Hz to 20 kHz, the speed from 1 ms to 10 s and the input card's gain from 0 to 60 dB (its
    // units limits are raw numbers, so texts above 2147483647 dB read as the raw maximum).
    const std::map<unsigned short, std::pair<int, int>> ranges{{106, {-280617, 300000}},
                                                               {109, {-800000, 200000}},
                                                               {121, {1301029, 4301029}},
                                                               {131, {0, 4000000}},
                                                               {138, {0, 10}}};

    std::set<unsigned short> registered;
    for (const unsigned short id : brimelIds()) {
        registered.insert(id);
        const auto found = expectations.find(id);
        // A law without an entry is held to the strict rule, so a newly registered law must either
        // round trip exactly or be given an entry here.
        const Expectation expect = found == expectations.end() ? exact : found->second;
        const auto range = ranges.find(id);
        if (range == ranges.end()) {
            SarnTest::checkRegisteredLaw(id, expect);
        } else {
            // Only these laws get a range from the table; the others are checked by id alone.
            SarnTest::FamilyLawCheck<int>(law(id), range->second.first, range->second.second, expect,
                                          "law " + std::to_string(id))
                .run();
        }
    }
    // The two ranges hold 36 + 21 = 57 ids, and 108 is the only one without a law.
    EXPECT_EQ(registered.size(), 56u);
    EXPECT_EQ(registered.count(108), 0u);
}

TEST_F(BrimelControlLaws, LawsAreFoundByIdAndName)
{
    EXPECT_EQ(ControlLawFactory::getSVClassID("BrimelFreeMemory"), 917);
    for (const unsigned short id : {912, 139, 140, 907, 917}) {
        EXPECT_TRUE(ControlLawFactory::hasControlLaw(id)) << id;
    }
    EXPECT_EQ(ControlLawFactory::getSVClassID("BrimelRatio"), 119);
    // The cast looks at the object behind the id, so a law of another class registered under 137
    // would give null here.
    EXPECT_NE(dynamic_cast<const BrimelRealTimeClockControlLaw*>(ControlLawFactory::getControlLaw(137)),
              nullptr);
    EXPECT_EQ(ControlLawFactory::getControlLaw("BrimelString")->getOstDataType(), OstDataType::String);

    // Turns a lookup's failure into its text. An exception of any other type passes through and
    // fails the test.
    const auto message = [](auto&& lookUp) {
        try {
            lookUp();
        } catch (const BadSVTypeException& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([] { ControlLawFactory::getControlLaw(108); }), "SV type missmatch. SV id = 108");
    // 908 has a law, but not one with int values; asking for the wrong value type gives the same
    // text as asking for an unknown id.
    EXPECT_EQ(message([] { ControlLawFactory::getTypedControlLaw<int>(908); }),
              "SV type missmatch. SV id = 908");
    EXPECT_EQ(message([] { ControlLawFactory::getSVClassID("BrimelNothing"); }),
              "SV type missmatch. SV className = BrimelNothing");

    // The families' tables and the generic laws share no id: every registration has its own.
    std::size_t count = 0;
    // The counter is wider than the id on purpose: an unsigned short would wrap from 65535 to 0
    // and the loop would not end.
    for (unsigned id = 0; id <= USHRT_MAX; ++id) {
        count += ControlLawFactory::hasControlLaw(static_cast<unsigned short>(id)) ? 1 : 0;
    }
    // A shared id would be counted once and make the total smaller than the sum of the groups; 56
    // is the number of ids found in the sweep above.
    EXPECT_EQ(count, 25u + 180u + 56u + 27u);
}

TEST_F(BrimelControlLaws, RawValuesShowInTheirCoding)
{
    const struct
    {
        // Scales differ by law. The ratio has 10000 raw units per 1:1, so 40000 is "4:1"; the
        // delay has 96 per millisecond, so 960 is "10ms"; frequency and speed hold a million times
        // the decimal logarithm, so 3000000 is 1000 Hz or 1000 ms. Pan has its centre at 5000 and
        // 50 units per percent: 7500 is "50R" and 1 is (5000 - 1) / 50 = "99.98L".
        unsigned short id;
        // Laws with unsigned coding take the same 32 bits as a number from 0 to 4294967295, so -1
        // is their largest value. As a duration that is 1193046 hours, 28 minutes and 15 seconds;
        // as a date it is in 2106, not 1969.
        int raw;
        // Durations leave out the hours below 3600 seconds and do not roll over into days: 90061 =
        // 25 * 3600 + 60 + 1 shows as "25:01:01". Law 910 pads hexadecimal to eight digits, while
        // 909 shows 255 as "0xff".
        const char* text;
        // Passed for both ends of the range. Without it, the end values show as plain numbers:
        // "20:1" instead of "inf", "-15dB" instead of "Notch".
        bool useOut;
    } cases[] = {
        {119, 40000, "4:1", true},
        {119, 200000, "inf", true},
        {119, 200000, "20:1", false},
        {106, -100000, "-10dB", true},
        {106, -300000, "-100dB", true},
        {106, 100000, "10dB", true},
        {117, 960, "10ms", true},
        {117, 96000, "1s", true},
        {121, 3000000, "1kHz", true},
        {131, 3000000, "1s", true},
        {122, 5050, "50.5%", true},
        {916, -250, "-2.5dB/s", true},
        {138, 2, "12", true},
        {126, -150000, "Notch", true},
        {126, -150000, "-15dB", false},
        {109, 0, "0dB", true}, // "out" only at the bottom of the range
        {134, 5000, "Centre", true},
        {134, 7500, "50R", true},
        {134, 2500, "50L", true},
        {134, 0, "Left", true},
        {134, 0, "100L", false},
        {134, 10000, "Right", true},
        {134, 1, "99.98L", true},
        {111, 1, "Muted", true},
        {111, 5, "5", true},
        {114, 1, "Open", true},
        {115, 2, "Online", true},
        {136, -1062731500, "192.168.1.20", true},
        {136, 0, "0.0.0.0", true},
        {909, 255, "0xff", true},
        {910, 255, "0x000000ff", true},
        {909, -1, "0xffffffff", true},
        {906, -1, "4294967295", true},
        {913, 0, "00:00", true},
        {913, 59, "00:59", true},
        {913, 90, "01:30", true},
        {913, 3599, "59:59", true},
        {913, 3600, "01:00:00", true},
        {913, 90061, "25:01:01", true},
        {913, -1, "1193046:28:15", true},
        {137, 0, "Thursday, January 01, 1970 00:00:00", true},
        {137, 86400, "Friday, January 02, 1970 00:00:00", true},
        {137, 951782400, "Tuesday, February 29, 2000 00:00:00", true},
        {137, 2147483647, "Tuesday, January 19, 2038 03:14:07", true},
        {137, -1, "Sunday, February 07, 2106 06:28:15", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.id, c.raw, c.useOut, c.useOut), c.text) << c.id << " raw " << c.raw;
    }
    // A caller's format applies unless it asks for the law's own ("D").
    EXPECT_EQ(law(106).toString(-100000, -800000, 300000, false, false, ControlLawStringFormat(".3fU")),
              "-10.000dB");
}

TEST_F(BrimelControlLaws, TextsReadBackInTheirCoding)
{
    const struct
    {
        // The hexadecimal laws accept a text with or without the prefix, and "0x" alone is 0. A
        // number too large for 32 bits stops at the top, so "0x100000000" gives -1.
        unsigned short id;
        // Durations count from the right in sixties: "90" is seconds, "1:30" is 60 + 30, and
        // "1:02:03" is 3600 + 120 + 3 = 3723. Pan reads "25L" as 5000 - 25 * 50 = 3750, a bare
        // "0.25" as a share of the whole travel, and holds "150R" at the right end.
        const char* text;
        // Words for an end value read as one raw unit beyond the range: "inf" is 200001 above the
        // ratio's 200000, and "Notch" is -150001 below -150000. Frequency 0 has no logarithm and
        // gives INT_MIN. In dotted texts each part keeps its low eight bits, 300 giving 0x2C, and
        // parts left out at the end are zero.
        int raw;
    } cases[] = {
        {106, "-inf", -280617},
        {106, "-80", -280617},
        {106, "-10dB", -100000},
        {106, "2.5 dB", 25000},
        {119, "inf", 200001},
        {119, "4", 40000},
        {126, "Notch", -150001},
        {117, "10ms", 960},
        {117, "1 s", 96000},
        {121, "1k", 3000000},
        {121, "1000", 3000000},
        {121, "0", INT_MIN},
        {131, "1", 3000000},
        {134, "25L", 3750},
        {134, "25R", 6250},
        {134, "Right", 9999},
        {134, "R", 9999},
        {134, "Left", 0},
        {134, "0.25", 2500},
        {134, "C", 5000},
        {134, "Centre", 5000},
        {134, "150R", 9999},
        {134, "150L", 0},
        {134, "nothing", 0},
        {111, "Muted", 0}, // the law reads no enumeration text; the state variable does
        {136, "192.168.1.20", -1062731500},
        {136, "10.0.0.255", 0x0A0000FF},
        {136, "300.0.0.1", 0x2C000001},
        {136, "10.1", 0x0A010000},
        {136, "", 0},
        {909, "0x1F", 31},
        {909, "0X1f", 31},
        {909, "1f", 31},
        {910, "0x", 0},
        {910, "ff", 255},
        {910, "0xffffffff", -1},
        {910, "0x100000000", -1},
        {906, "4294967295", -1},
        {906, "none", 0},
        {913, "1:02:03", 3723},
        {913, "1:30", 90},
        {913, "90", 90},
        {913, "2:00", 120},
        {913, "x", 0},
        {913, "1193046:28:15", -1},
        {137, "86400", 86400},
        {137, "Friday", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(law(c.id).fromString(c.text), c.raw) << c.id << " \"" << c.text << '"';
    }
}

TEST_F(BrimelControlLaws, PositionsAreLinearInRawValues)
{
    const auto& discrete = law(105);
    const struct
    {
        int min;
        int max;
        double position;
        // A position maps to min + position * (max - min), rounded half away from zero: 0.5 of 0
        // to 3 is 1.5 and gives 2, and 0.5 of -3 to 0 gives -2. Positions outside 0 to 1 stop at
        // the ends.
        int raw;
    } cases[] = {
        {-10, 10, 0.0, -10}, {-10, 10, 1.0, 10}, {-10, 10, 0.25, -5},  {0, 3, 0.5, 2},
        {-3, 0, 0.5, -2},    {-10, 10, 7.0, 10}, {-10, 10, -1.0, -10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(discrete.fromNormalized(c.position, c.min, c.max, 0), c.raw) << c.position;
    }
    // An empty range has no travel to divide by, so its position is defined as 0.
    EXPECT_EQ(discrete.toNormalized(5, 5, 5), 0.0);
    // NaN gives raw 0, not an end of the range.
    EXPECT_EQ(discrete.fromNormalized(std::numeric_limits<double>::quiet_NaN(), -10, 10, 0), 0);

    // Over the intersection of the state variable's range and the law's.
    const BrimelControlLaw narrow(unitsNone(), 0, 100);
    // The common range is 0 to 50, so 25 is halfway.
    EXPECT_DOUBLE_EQ(narrow.toNormalized(25, -50, 50), 0.5);
    // A value below the common range gives a negative position; this direction is not clamped
    // here, unlike the gain law's below.
    EXPECT_DOUBLE_EQ(narrow.toNormalized(-25, -50, 50), -0.5);

    // The gain law places positions over the state variable's range itself.
    const auto& gain = law(106);
    // Position 0 is the "-inf" value, although the range given starts at -800000.
    EXPECT_EQ(gain.fromNormalized(0.0, -800000, 300000, 0), -280617);
    EXPECT_EQ(gain.toNormalized(-900000, -800000, 300000), 0.0);
    EXPECT_EQ(gain.toNormalized(400000, -800000, 300000), 1.0);
    EXPECT_EQ(gain.toNormalized(0, 0, 0), 0.0);
    // -800000 + 0.5 * 1100000 = -250000: the midpoint is taken over the full range given, not from
    // the "-inf" value.
    EXPECT_EQ(gain.fromNormalized(0.5, -800000, 300000, 0), -250000);
    // A position far above 1 is not held at the range's maximum but at what an int can hold.
    EXPECT_EQ(gain.fromNormalized(1e12, -800000, 300000, 0), INT_MAX);
    const BrimelGainControlLaw noOut;
    // A gain law built without arguments has no "-inf" value, so position 0 is the range's own
    // minimum.
    EXPECT_EQ(noOut.fromNormalized(0.0, -800000, 300000, 0), -800000);

    // Unsigned laws are linear in the unsigned number.
    EXPECT_EQ(law(906).fromNormalized(0.5, 0, 200, 0), 100);
    // As an unsigned number -1 is the maximum, so both value and range end are 4294967295.
    EXPECT_DOUBLE_EQ(law(906).toNormalized(-1, 0, -1), 1.0);
}

TEST_F(BrimelControlLaws, StepsMoveAFiftiethOfTheTravelOrOneRawUnit)
{
    // Steps and then applies the range check, because a step alone may leave the range. Both calls
    // change the value in place.
    const auto stepped = [](unsigned short id, int value, int steps, int min, int max, bool useOut = false) {
        const auto& typed = law(id);
        typed.step(steps, min, max, useOut, useOut, value);
        typed.rangeCheckValue(min, max, useOut, useOut, value);
        return value;
    };
    // A span of 99 is below 100, so the step is one raw unit; two lines down a span of 100 gives
    // 100 / 50 = 2 units per step, and three steps down take 50 to 44.
    EXPECT_EQ(stepped(105, 50, 1, 0, 99), 51);
    EXPECT_EQ(stepped(105, 99, 1, 0, 99), 99);
    EXPECT_EQ(stepped(105, 50, 1, 0, 100), 52);
    EXPECT_EQ(stepped(105, 50, -3, 0, 100), 44);
    EXPECT_EQ(stepped(105, INT_MAX - 1, 5, INT_MIN + 1, INT_MAX), INT_MAX); // span wraps: raw units
    // This law moves by one raw unit even over a wide span; a fiftieth of 96000 would have been
    // 1920.
    EXPECT_EQ(stepped(117, 0, 1, 0, 96000), 1);
    EXPECT_EQ(stepped(106, -280617, -1, -280617, 300000, true), -280617);
    // With the upper end value in use, one step up from the maximum reaches 200001, the value that
    // reads as "inf".
    EXPECT_EQ(stepped(119, 200000, 1, BrimelControlLaw::FULL_MIN, 200000, true), 200001);
    // Unsigned raw units saturate: a step down from 0 stays at 0, one up from the top stays there.
    EXPECT_EQ(stepped(906, 0, -1, 0, -1), 0);
    EXPECT_EQ(stepped(906, -1, 1, 0, -1), -1);
    EXPECT_EQ(stepped(913, 3600, -60, 0, -1), 3540);
}

TEST_F(BrimelControlLaws, RangeChecksOfTheRatioAndUnsignedLaws)
{
    const struct
    {
        unsigned short id;
        int min;
        int max;
        bool useOut;
        int value;
        // With the flag set, the ratio keeps 200001 as its "inf" value; without it, the value
        // returns to 200000. In the last row -5 is 4294967291 as an unsigned number, so it is held
        // at the maximum 100 and not raised to the minimum 10.
        int checked;
    } cases[] = {
        {119, 0, 200000, false, 200000, 200000},
        {119, 0, 200000, false, 200001, 200000},
        {119, 0, 200000, true, 200001, 200001},
        {119, 10000, 200000, false, 5000, 10000},
        {118, 0, 200000, true, 200000, 200000},
        // Unsigned: -1294967296 is 3000000000, -1794967296 is 2500000000, -1 is 4294967295.
        {906, 10, -1294967296, false, -1794967296, -1794967296},
        {906, 10, -1294967296, false, -1, -1294967296},
        {906, 10, -1, false, 5, 10},
        {906, 10, 100, false, -5, 100},
    };
    for (const auto& c : cases) {
        int value = c.value;
        // The value is corrected in place, and the result tells whether it was changed, so a value
        // already in range must give false.
        const bool changed = law(c.id).rangeCheckValue(c.min, c.max, c.useOut, c.useOut, value);
        EXPECT_EQ(value, c.checked) << c.id << " " << c.value;
        EXPECT_EQ(changed, c.value != c.checked) << c.id << " " << c.value;
    }
}

TEST_F(BrimelControlLaws, GainCodingIsLinearAboveMinus10dBAndLogarithmicBelow)
{
    const auto& gain = law(106);
    // From -10 dB up, one dB is 10000 raw units.
    EXPECT_DOUBLE_EQ(gain.toUnits(-100000), -10.0);
    // Below -10 dB the raw value falls with the logarithm: -100000 - 200000 * log10(dB / -10). For
    // -100 dB the logarithm is 1, which gives -300000.
    EXPECT_DOUBLE_EQ(gain.toUnits(-300000), -100.0);
    EXPECT_DOUBLE_EQ(gain.toUnits(250000), 25.0);
    EXPECT_EQ(gain.fromUnits(-10.0), -100000);
    EXPECT_EQ(gain.fromUnits(-100.0), -300000);
    std::vector<int> marks;
    for (const OstValue& mark : gain.getSuggestedScaleMarks()) {
        marks.push_back(mark.get<int>());
    }
    const std::vector<int> expected{200000,
                                    100000,
                                    gain.fromUnits(-50),
                                    gain.fromUnits(-30),
                                    -100000,
                                    gain.fromUnits(-20),
                                    gain.fromUnits(-40),
                                    gain.fromUnits(-60),
                                    gain.fromUnits(-70)};
    // Compared as a sequence, so the order in which the law suggests its marks counts, and it is
    // not sorted by value.
    EXPECT_EQ(marks, expected);
    // log10(2) * 200000 is 60205.99 and the fraction is dropped, so the result is -100000 - 60205.
    EXPECT_EQ(gain.fromUnits(-20), -160205);

    // The temperature law, which no table registers: hundredths of a degree.
    const BrimelTempControlLaw temperature;
    EXPECT_EQ(temperature.toString(2150, -100000, 100000, false, false, temperature.getFormat()), "21.5");
    EXPECT_EQ(temperature.fromString("-4.25"), -425);
}

TEST_F(BrimelControlLaws, UnitsBeyondTheRawRangeSaturate)
{
    // NaN and the infinities need a rule of their own, since converting a double that does not fit
    // into an int is undefined in C++.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    const struct
    {
        unsigned short id;
        double units;
        // NaN becomes 0 in the linear laws but INT_MIN in the logarithmic ones, the same as units
        // of 0 or less. The unsigned law ends at 0 and 4294967295, the latter shown as -1. The
        // template's laws stop at FULL_MIN and FULL_MAX rather than at the limits of int.
        int raw;
    } cases[] = {
        // gain
        {106, -INF, INT_MIN},
        {106, 1e12, INT_MAX},
        {106, NaN, 0},
        // logarithmic frequency and speed
        {121, NaN, INT_MIN},
        {121, INF, INT_MAX},
        {121, -1, INT_MIN},
        {131, 0, INT_MIN},
        {131, INF, INT_MAX},
        // unsigned: 0 to 4294967295
        {906, NaN, 0},
        {906, -5, 0},
        {906, 1e20, -1},
        {906, 4294967295.9, -1},
        // fixed point, and the template's rule
        {107, 1e300, BrimelControlLaw::FULL_MAX},
        {107, NaN, 0},
        {105, -INF, BrimelControlLaw::FULL_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(law(c.id).fromUnits(c.units), c.raw) << c.id << " " << c.units;
    }
}

namespace {

// A process switched to a time zone far from UTC and to a locale whose weekday and month names
// are not English, as a user's could be.
class ClockInAnotherZoneAndLocale : public SarnTest::RegisteredLaws
{
protected:
    // Order matters here: the old zone is saved before it is replaced, and the locale is built
    // before it is selected. Failing to build the locale only leaves a flag unset, so the zone
    // part of the test can still run.
    void SetUp() override
    {
        SarnTest::RegisteredLaws::SetUp();
        const char* zone = std::getenv("TZ");
        // Copied at once, because the pointer from getenv may no longer be valid after the setenv
        // below.
        m_zone = zone != nullptr ? zone : "";
        m_hadZone = zone != nullptr;
        // POSIX zone texts count westward, so "-14" means 14 hours ahead of UTC.
        setenv("TZ", "XYZ-14", 1);
        // Makes the C library take over the new TZ value; localtime_r is not required to look at
        // the variable by itself.
        tzset();

        const std::string home = std::getenv("HOME");
        const std::string source = home + "/names.src";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before localedef reads it.
        std::ofstream(source)
            << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
               "LC_TIME\n"
               "abday \"So\";\"Mo\";\"Di\";\"Mi\";\"Do\";\"Fr\";\"Sa\"\n"
               "day \"Sonntag\";\"Montag\";\"Dienstag\";\"Mittwoch\";\"Donnerstag\";\"Freitag\";\"Samstag\"\n"
               "abmon "
               "\"Jan\";\"Feb\";\"Mar\";\"Apr\";\"Mai\";\"Jun\";\"Jul\";\"Aug\";\"Sep\";\"Okt\";\"Nov\";"
               "\"Dez\"\n"
               "mon \"Januar\";\"Februar\";\"Maerz\";\"April\";\"Mai\";\"Juni\";\"Juli\";\"August\";"
               "\"September\";\"Oktober\";\"November\";\"Dezember\"\n"
               "d_t_fmt \"%a %d %b %Y %T\"\nd_fmt \"%d.%m.%Y\"\nt_fmt \"%T\"\nam_pm \"\";\"\"\nt_fmt_ampm "
               "\"\"\n"
               "END LC_TIME\n";
        std::filesystem::create_directories(home + "/locales");
        const std::string command =
            "localedef -c -f UTF-8 -i " + source + " " + home + "/locales/xx_NAMES.UTF-8 >/dev/null 2>&1";
        // Only a failure to start a shell is ruled out here. The command's own exit status is not
        // used, since setlocale below tells whether a usable locale came out of it.
        if (std::system(command.c_str()) != -1) {
            // Has to be set before setlocale, which looks for the new locale in this directory.
            setenv("LOCPATH", (home + "/locales").c_str(), 1);
            m_localeSet = std::setlocale(LC_TIME, "xx_NAMES.UTF-8") != nullptr;
        }
    }

    // Environment and locale belong to the whole process, so tests that run later would otherwise
    // see this zone and these names.
    void TearDown() override
    {
        std::setlocale(LC_TIME, "C");
        if (m_hadZone) {
            setenv("TZ", m_zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Needed again after TZ has changed, or the C library could keep the zone of this test.
        tzset();
        SarnTest::RegisteredLaws::TearDown();
    }

    std::string m_zone;
    // Tells an unset TZ from an empty one, which mean different things; without it TearDown could
    // not restore an unset variable.
    bool m_hadZone = false;
    // Stays false when the locale could not be built or selected; the test then skips its second
    // half.
    bool m_localeSet = false;
};

} // namespace

TEST_F(ClockInAnotherZoneAndLocale, ShowsUtcWithEnglishNames)
{
    // The process really is elsewhere: its local time of 0 is 14:00.
    const std::time_t epoch = 0;
    std::tm local{};
    localtime_r(&epoch, &local);
    // Confirms that the zone change took effect; if local time were UTC, the next check could not
    // tell the two apart.
    EXPECT_EQ(local.tm_hour, 14);

    const auto& clock = *ControlLawFactory::getTypedControlLaw<int>(137);
    // 86400 is midnight of 2 January in UTC; local time here would show 14:00:00 instead.
    EXPECT_EQ(clock.toString(86400, 0, -1, false, false, clock.getFormat()),
              "Friday, January 02, 1970 00:00:00");
    // The zone check has already run at this point, so only the check of the names is skipped.
    if (!m_localeSet) {
        GTEST_SKIP() << "cannot build a test locale here (localedef)";
    }
    char names[64];
    // strftime takes its names from LC_TIME, and the local time of 0 is still Thursday, 1 January,
    // so the names to expect are known.
    std::strftime(names, sizeof names, "%A %B", &local);
    // Stops the test here if the names came out otherwise, since English names from the law would
    // then prove nothing.
    ASSERT_STREQ(names, "Donnerstag Januar") << "the test locale is not in effect";
    EXPECT_EQ(clock.toString(86400, 0, -1, false, false, clock.getFormat()),
              "Friday, January 02, 1970 00:00:00");
}
