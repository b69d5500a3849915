/*
 * Checks how a control law converts between a raw value of its type, a number in units, a
 * displayed text and a position between 0 and 1. Texts are read as a number and a unit word,
 * limited in units and then mapped to the raw type; texts are written by the same mapping in
 * reverse. Callers pass their own bounds and flags to most calls, and these work together with the
 * limits the law was built with. Further tests cover out values, enumeration texts, validators and
 * types without a numeric scale. The laws are built directly or through the law-making functions,
 * so no registry is needed.
 */
#include "sarn/laws/ControlLaw.h"
#include "sarn/laws/DefaultControlLaws.h"
#include "sarn/laws/UnitsFormatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Sarn;
using Type = UnitsFormatter::UnitsType;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

ControlLawStringFormat format(const char* text)
{
    return ControlLawStringFormat(OstString(text));
}

// A law whose units limits and mapping the test chooses.
template <typename T>
struct MappedLaw : ControlLaw<T>
{
    // The base law is built first and fixes its units limits from min and max; the mapping set
    // afterwards does not move them. With a slope of 0.5 a raw 100 is 50 units, yet the limits
    // remain those of construction.
    MappedLaw(T min, T max, double slope, double offset)
        : ControlLaw<T>(unitsNone(), min, max)
    {
        // "this" is required because the base class depends on T, and the name would not be found
        // without it.
        this->setLinearMappingMC(slope, offset);
    }
};

} // namespace

TEST(ControlLaw, TextsScaleTheUnitsValueAndNameTheScale)
{
    const ControlLaw<float> hertz(unitsHertz(), 0.0f, 96000.0f);
    const ControlLaw<double> seconds(unitsSeconds(), 0.0, 1e9);
    // With the scale "A" the size of the number decides, sign aside: 999.5 stays in Hz, 1500
    // becomes 1.5 kHz, and -0.25 s becomes -250 ms.
    const struct
    {
        const ControlLawBase& law;
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {hertz, 1500, ".6fZU[A]", "1.5kHz"},
        {hertz, 999.5, ".6fZU[A]", "999.5Hz"},
        {hertz, 0, ".6fZU[A]", "0Hz"},
        {hertz, 96000, ".6fZU[A]", "96kHz"},
        {hertz, 1500, ".6fZU[N]", "1500Hz"},       // a scale the formatter offers is used as asked
        {hertz, 1500, ".6fZU[m]", "1.5kHz"},       // one it does not offer falls back to the size
        {hertz, 1500, ".2fU[M]", "0.00MHz"},       // no "Z": the zeros stay
        {hertz, 1500, ".6fZ[A]", "1.5"},           // no "U": no unit
        {hertz, 1500, ".3eZU[A]", "1.500e+00kHz"}, // exponent notation is never stripped
        {seconds, 0.25, ".6fZU[A]", "250ms"},
        {seconds, 0.0005, ".6fZU[A]", "500us"},
        {seconds, 2.5, ".6fZU[A]", "2.5s"},
        {seconds, 1500, ".6fZU[A]", "1500s"}, // seconds have no kilo or mega
        {seconds, -0.25, ".6fZU[A]", "-250ms"},
        {seconds, 0.0005, ".6fZU[m]", "0.5ms"},
    };
    for (const auto& c : cases) {
        OstString text;
        // The base class reference tells which law the row is for; the call itself goes to the
        // typed law, as the value and bounds have to be of its type.
        if (c.law.getOstDataType() == OstDataType::Float32) {
            text =
                hertz.toString(static_cast<float>(c.value), 0.0f, 96000.0f, false, false, format(c.format));
        } else {
            text = seconds.toString(c.value, 0.0, 1e9, false, false, format(c.format));
        }
        EXPECT_EQ(text, c.text) << c.value << " " << c.format;
    }
}

TEST(ControlLaw, TheLawsOwnFormatReplacesTheCallersWithD)
{
    ControlLaw<float> gain(unitsDecibels(), -200.0f, 200.0f);
    // This gives the law the format ".1fU[A]", as the last check of the test confirms.
    gain.setDisplayPrecision(1, false);
    // With "D" the caller's 3 digits and "Z" are ignored. Without it they apply, and as that text
    // has no "U", the unit is missing as well.
    EXPECT_EQ(gain.toString(-50.0f, -200.0f, 200.0f, false, false, format(".3fZD[A]")), "-50.0dB");
    EXPECT_EQ(gain.toString(-50.0f, -200.0f, 200.0f, false, false, format(".3f[A]")), "-50.000");
    EXPECT_EQ(gain.getFormat().toString(), ".1fU[A]");
}

TEST(ControlLaw, ReadsANumberAndAUnitWord)
{
    const ControlLaw<float> hertz(unitsHertz(), 0.0f, 96000.0f);
    const ControlLaw<double> seconds(unitsSeconds(), 0.0, 1e9);
    // Both laws read the same texts, because a unit word means what the law's units offer: "2k" is
    // 2000 for hertz but 2 for seconds, which have no kilo. Limits apply after scaling, so "2m" in
    // hertz is 2000000 and ends at 96000.
    const struct
    {
        const char* text;
        double hertz;
        double seconds;
    } cases[] = {
        {"2k", 2000, 2},           // a blank goes between number and unit: "2 k"
        {"2 MHz", 96000, 2},       // beyond the raw maximum: the maximum
        {"2m", 96000, 0.002},      // "m": mega for hertz, milli for seconds
        {"440", 440, 440},         //
        {"12.5kHz", 12500, 12.5},  //
        {"  7 Hz trailing", 7, 7}, //
        {"1e3", 1, 1},             // the exponent is split off as a word
        {"5 us", 5, 0.000005},     //
        {"3 kilohertz", 3, 3},     // an unknown word is the base unit
        {"no number", 0, 0},       //
        {"", 0, 0},                //
        {"-inf", 0, 0},            // minus infinity, below the lower units limit
        {"-5", 0, 0},              // below the range
        {"1 ms in", 1, 0.001},     // the word after the number counts, not the rest
    };
    for (const auto& c : cases) {
        // The expected number is narrowed to float first, since the law returns the nearest float
        // and the comparison is exact.
        EXPECT_EQ(hertz.fromString(c.text), static_cast<float>(c.hertz)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(seconds.fromString(c.text), c.seconds) << '"' << c.text << '"';
    }
}

TEST(ControlLaw, OutValuesStandAtTheEndsOfTravel)
{
    // A gain law whose bottom end shows "-inf" and whose top shows "max".
    const ControlLaw<float> law(unitsDecibels(), -120.0f, 20.0f, OutValue<float>("-inf", -130.0f),
                                OutValue<float>("max", 30.0f));
    const ControlLawStringFormat shown(1, ControlLawStringFormat::SHOW_UNITS);
    EXPECT_EQ(law.toString(-120.0f, -120.0f, 20.0f, true, false, shown), "-inf");
    EXPECT_EQ(law.toString(-150.0f, -120.0f, 20.0f, true, false, shown), "-inf");
    // The same value at the same bound is shown as a number when the flag for the lower out value
    // is off.
    EXPECT_EQ(law.toString(-120.0f, -120.0f, 20.0f, false, false, shown), "-120.0dB");
    EXPECT_EQ(law.toString(-60.0f, -60.0f, 20.0f, true, false, shown), "-inf"); // at the caller's bound
    EXPECT_EQ(law.toString(20.0f, -120.0f, 20.0f, true, true, shown), "max");
    EXPECT_EQ(law.toString(-119.0f, -120.0f, 20.0f, true, true, shown), "-119.0dB");

    // Reading the text gives the raw value of the out value, -130, and not the bound of -120.
    EXPECT_EQ(law.fromString("-inf"), -130.0f);
    EXPECT_EQ(law.fromString("at -inf dB"), -130.0f); // contained anywhere
    EXPECT_EQ(law.fromString("max"), 30.0f);
    EXPECT_EQ(law.fromString("-6dB"), -6.0f);

    // The raw out values lie outside -120..20, yet they stand at the ends of travel and are not
    // extrapolated beyond 0 and 1.
    EXPECT_EQ(law.toNormalized(-130.0f, -120.0f, 20.0f), 0.0);
    EXPECT_EQ(law.toNormalized(30.0f, -120.0f, 20.0f), 1.0);
    // No flags are passed here: a law that has out values gives them at positions 0 and 1, and
    // also for a position below 0.
    EXPECT_EQ(law.fromNormalized(0.0, -120.0f, 20.0f, 0.0f), -130.0f);
    EXPECT_EQ(law.fromNormalized(1.0, -120.0f, 20.0f, 0.0f), 30.0f);
    EXPECT_EQ(law.fromNormalized(-1.0, -120.0f, 20.0f, 0.0f), -130.0f);

    // Without out values "-inf" reads as the raw minimum.
    const ControlLaw<float> plain(unitsDecibels(), -120.0f, 20.0f);
    // The text is read as minus infinity, and the lower limit then holds it at -120.
    EXPECT_EQ(plain.fromString("-inf"), -120.0f);
    EXPECT_FALSE(plain.hasMinOut());
    EXPECT_TRUE(law.hasMinOut() && law.hasMaxOut());
}

TEST(ControlLaw, RangeCheckClampsToTheBoundsOrTheirOutValues)
{
    const ControlLaw<float> law(unitsNone(), -100.0f, 100.0f, OutValue<float>("Off", -101.0f),
                                OutValue<float>("On", 101.0f));
    // The flags make the bounds themselves count as out: 0 in 0..10 stays 0 without the flag and
    // becomes -101 with it. A value that is already -101 is reported as unchanged, so checking
    // twice gives the same result as checking once.
    const struct
    {
        double value;
        double lo;
        double hi;
        bool minOut;
        bool maxOut;
        double result;
        bool changed;
    } cases[] = {
        {5, 0, 10, false, false, 5, false},     {-5, 0, 10, false, false, 0, true},
        {0, 0, 10, false, false, 0, false},     {0, 0, 10, true, false, -101, true}, // at the bound
        {10, 0, 10, false, true, 101, true},    {15, 0, 10, false, false, 10, true},
        {5, 10, 0, false, false, 0, true},      // lo above hi: the upper rule wins
        {NaN, 0, 10, true, true, NaN, false},   // a NaN stays and is no change
        {-101, 0, 10, true, false, -101, false} // already the out value
    };
    for (const auto& c : cases) {
        float value = static_cast<float>(c.value);
        const bool changed = law.rangeCheckValue(static_cast<float>(c.lo), static_cast<float>(c.hi), c.minOut,
                                                 c.maxOut, value);
        // A NaN is unequal even to itself, so it needs its own test.
        if (std::isnan(c.result)) {
            EXPECT_TRUE(std::isnan(value));
        } else {
            EXPECT_EQ(value, static_cast<float>(c.result)) << c.value << " in " << c.lo << ".." << c.hi;
        }
        EXPECT_EQ(changed, c.changed) << c.value << " in " << c.lo << ".." << c.hi;
    }
    unsigned int big = 7;
    // The upper bound is the largest unsigned int. Compared as a signed int it would be -1, and
    // the 7 could not end at 10.
    const ControlLaw<unsigned int> unsignedLaw(unitsNone(), 0u, 4294967295u);
    EXPECT_TRUE(unsignedLaw.rangeCheckValue(10u, 4294967295u, false, false, big));
    EXPECT_EQ(big, 10u);
}

TEST(ControlLaw, PositionsAreLinearBetweenTheBoundsClampedIntoTheLawsRange)
{
    const ControlLaw<unsigned short> word(unitsNone(), 0, 65535);
    // Half of 65535 is 32767.5, which rounds up to 32768.
    EXPECT_EQ(word.fromNormalized(0.5, 0, 65535, 0), 32768);
    EXPECT_EQ(word.fromNormalized(1.7, 0, 65535, 0), 65535);
    // The caller's lower bound of 10 is the floor here, not the law's own minimum of 0.
    EXPECT_EQ(word.fromNormalized(-0.2, 10, 20, 0), 10);
    EXPECT_EQ(word.toNormalized(5, 5, 5), 0.0);     // no span
    EXPECT_EQ(word.toNormalized(200, 0, 100), 2.0); // not clamped

    const ControlLaw<int> narrow(unitsNone(), 0, 100);
    EXPECT_EQ(narrow.toNormalized(50, -100, 200), 0.5); // the bounds come into 0..100 first
    // A quarter of 0..100 is 25. Over the caller's unlimited -100..200 the same position would be
    // -25.
    EXPECT_EQ(narrow.fromNormalized(0.25, -100, 200, 0), 25);

    // Ranges wider than the largest double still have positions.
    const ControlLaw<double> wide(unitsNone(), -1.7e308, 1.7e308);
    EXPECT_EQ(wide.toNormalized(0.0, -1.7e308, 1.7e308), 0.5);
    EXPECT_EQ(wide.toNormalized(1.7e308, -1.7e308, 1.7e308), 1.0);
    EXPECT_EQ(wide.fromNormalized(0.0, -1.7e308, 1.7e308, 0.0), -1.7e308);
    // Three quarters of the way is -1.7e308 + 0.75 * 3.4e308 = 0.85e308.
    EXPECT_DOUBLE_EQ(wide.fromNormalized(0.75, -1.7e308, 1.7e308, 0.0), 0.85e308);
}

TEST(ControlLaw, EnumerationTextsStandForWholeUnits)
{
    ControlLaw<float> law(unitsNone(), -10.0f, 10.0f);
    law.addEnum("zero");
    law.addEnum("one");
    law.addEnum("two");
    const ControlLawStringFormat shown;
    // The value is cut towards zero to give the index: 1.7 gives 1 and -0.5 gives 0. An index
    // without a text, such as -1 or 3, leaves the number to be shown.
    const struct
    {
        float value;
        const char* text;
    } cases[] = {{1.7f, "one"}, {-0.5f, "zero"}, {2.0f, "two"}, {-1.0f, "-1"}, {3.0f, "3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(law.toString(c.value, -10.0f, 10.0f, false, false, shown), c.text) << c.value;
    }
    // Texts are not read back as their numbers.
    EXPECT_EQ(law.fromString("two"), 0.0f);

    // An empty list still counts as set. Code that picks a text has to check the size and not rely
    // on areEnumsSet alone.
    law.setEnums({});
    EXPECT_TRUE(law.areEnumsSet());
    EXPECT_TRUE(law.getEnums().empty());
    law.addEnum("again");
    EXPECT_EQ(law.getEnums().size(), 1u);
}

TEST(ControlLaw, IntegersRoundHalfAwayFromZeroAndSaturate)
{
    const ControlLaw<int> law(unitsNone(), -100, 100);
    EXPECT_EQ(law.fromUnits(2.5), 3);
    EXPECT_EQ(law.fromUnits(-2.5), -3);
    EXPECT_EQ(law.fromUnits(2.4999), 2);
    EXPECT_EQ(law.fromUnits(NaN), 0); // passes both limits
    EXPECT_EQ(law.fromUnits(INF), 100);

    // A mapping set after construction can give raw values beyond the type: they saturate.
    const MappedLaw<unsigned char> halves(0, 255, 0.5, 0.0);
    // 200 units are within the limits of 0 to 255 and map to 200 / 0.5 = 400, which is more than
    // an unsigned char holds. The result is 255 and does not wrap to 144.
    EXPECT_EQ(halves.fromUnits(200.0), 255);
    EXPECT_EQ(halves.toUnits(static_cast<unsigned char>(100)), 50.0);
    const MappedLaw<short> negative(-10, 10, 0.001, 0.0);
    // -10 / 0.001 is -10000, well outside the law's raw minimum of -10 but within a short. With
    // the slope 0.0001 it would be -100000, which ends at the type's lowest value.
    EXPECT_EQ(negative.fromUnits(-10.0), -10000);
    EXPECT_EQ(MappedLaw<short>(-10, 10, 0.0001, 0.0).fromUnits(-10.0), -32768);
}

TEST(ControlLaw, StepsMoveByWholeUnitsWithinTheUnitsLimits)
{
    const MappedLaw<int> half(0, 100, 0.5, 0.0);
    int value = 10;
    // The step is counted in units and not in raw values, so a raw 10 moves by 6 for a step of 3.
    half.step(3, 0, 100, false, false, value);
    EXPECT_EQ(value, 16); // units 5 + 3 = 8

    const ControlLaw<unsigned short> word(unitsNone(), 0, 65535);
    unsigned short top = 65534;
    // 65534 + 3 is 65537, which is held at 65535. Added in the raw type it would wrap around to 1.
    word.step(3, 0, 65535, false, false, top);
    EXPECT_EQ(top, 65535);
    unsigned short bottom = 0;
    // A step below 0 stays at 0, where the unsigned type would wrap to 65535.
    word.step(-1, 0, 65535, false, false, bottom);
    EXPECT_EQ(bottom, 0);
}

TEST(ControlLaw, TheUnitsLimitsStayThoseOfConstruction)
{
    ControlLaw<int> law(unitsNone(), 0, 1000);
    // The raw range of 0 to 1000 is laid over 0 to 100 units, which makes the slope 100 / 1000 =
    // 0.1.
    law.setLinearMappingMinMax(0.0, 100.0);
    EXPECT_DOUBLE_EQ(law.toUnits(500), 50.0);
    EXPECT_DOUBLE_EQ(law.getSlope(), 0.1);
    // fromUnits still clamps against 0 and 1000, the raw numbers.
    EXPECT_EQ(law.fromUnits(50.0), 500);
    // 500 units pass the limit of 1000 and become 500 / 0.1 = 5000, beyond the raw maximum.
    // Callers that need a value in range have to check the range afterwards.
    EXPECT_EQ(law.fromUnits(500.0), 5000);
    // Above the upper limit the raw maximum itself is returned, not 1000 / 0.1 = 10000.
    EXPECT_EQ(law.fromUnits(1001.0), 1000);
    EXPECT_EQ(law.getUnitsMax(), 1000.0);
}

TEST(ControlLaw, AMappingWithoutASpanLeavesTheLawUsable)
{
    // Equal ends: the identity.
    ControlLaw<OstBlock> same(unitsNone(), OstBlock{1, 2}, OstBlock{1, 2});
    same.setLinearMappingMC(3.0, 4.0);
    same.setLinearMappingMinMax(10.0, 20.0);
    // With equal ends, the slope 3 and offset 4 asked for do not remain after the two calls.
    EXPECT_EQ(same.getSlope(), 1.0);
    EXPECT_EQ(same.getOffset(), 0.0);

    // Ends that differ but are all 0 as numbers, a NaN end, a span beyond a double: unchanged.
    ControlLaw<OstBlock> blocks(unitsNone(), OstBlock{1}, OstBlock{2});
    ControlLaw<OstString> texts(unitsNone(), OstString("a"), OstString("b"));
    ControlLaw<double> nan(unitsNone(), 0.0, NaN);
    ControlLaw<double> wide(unitsNone(), -1.7e308, 1.7e308);
    // The element type is spelled out because the four pointers have different types, from which a
    // braced list could not deduce a common one.
    for (ControlLawBase* law : std::initializer_list<ControlLawBase*>{&blocks, &texts, &nan, &wide}) {
        law->setLinearMappingMC(2.0, 1.0);
        law->setLinearMappingMinMax(10.0, 20.0);
        // The values 2 and 1 from the first call survive the second: a zero, NaN or infinite span
        // gives no usable slope, so nothing is changed.
        EXPECT_EQ(law->getSlope(), 2.0);
        EXPECT_EQ(law->getOffset(), 1.0);
    }
    // A block counts as 0 in units before the mapping, whatever its bytes: 2 * 0 + 1 = 1.
    EXPECT_EQ(blocks.toUnits(OstBlock{9}), 1.0);
}

TEST(ControlLaw, UnsignedLawsReadAndShowTheirNumbers)
{
    const ControlLaw<unsigned short> word(unitsNone(), 0, 65535);
    // Values are limited and rounded, not wrapped: "70000" ends at 65535 and "12.5" at 13. This
    // law has no units, so the "k" in "10k" is an unknown word and the number stays 10.
    const struct
    {
        const char* text;
        unsigned short value;
    } cases[] = {{"70000", 65535}, {"-5", 0},   {"12.5", 13},  {"12.4", 12}, {"none", 0},
                 {"1e3", 1},       {"10k", 10}, {"10 dB", 10}, {"-inf", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(word.fromString(c.text), c.value) << c.text;
    }

    const ControlLaw<unsigned int> ulong(unitsNone(), 0u, 4294967295u);
    // "D" brings in the law's own format, so the two decimals asked for do not appear. The value
    // also has to survive the way through text: held as a float it would become 4294967296.
    const OstString top = ulong.toString(4294967295u, 0u, 4294967295u, false, false, format(".2fD"));
    EXPECT_EQ(top, "4294967295");
    EXPECT_EQ(ulong.fromString(top), 4294967295u);
    EXPECT_EQ(ulong.toString(270u, 0u, 1000u, false, false, format(".2f")), "270.00");

    // A 16-bit law with "Off" at 0.
    const ControlLaw<unsigned short> off(unitsNone(), 0, 100, OutValue<unsigned short>("Off", 0));
    EXPECT_EQ(off.toString(0, 0, 100, true, false, ControlLawStringFormat()), "Off");
    EXPECT_EQ(off.fromString("Switched Off"), 0);
    unsigned short zero = 0;
    // The lower rule applies to this 0 and replaces it by 0, which is not reported as a change.
    EXPECT_FALSE(off.rangeCheckValue(0, 100, true, false, zero));
    EXPECT_EQ(off.toNormalized(0, 0, 100), 0.0);
}

TEST(ControlLaw, LawsWithoutANumericScalePassTheirValuesThrough)
{
    // The format asks for two digits, units and kilo so that any use of it would show in the texts
    // below.
    const ControlLawStringFormat shown(2, ControlLawStringFormat::SHOW_UNITS, Type::Kilo);

    const ControlLaw<long long> long64(unitsHertz(), std::numeric_limits<long long>::lowest(),
                                       std::numeric_limits<long long>::max());
    long long value = -5000;
    // Neither the format nor the bounds of 0 and 10 touch the value: it is shown as it is, its
    // position is 0, and the range check leaves it alone.
    EXPECT_EQ(long64.toString(value, 0, 10, true, true, shown), "-5000");
    EXPECT_EQ(long64.toNormalized(value, 0, 10), 0.0);
    // The last argument is the current value, which comes back because a position says nothing for
    // this type.
    EXPECT_EQ(long64.fromNormalized(0.7, 0, 10, value), -5000);
    EXPECT_FALSE(long64.rangeCheckValue(0, 10, false, false, value));
    EXPECT_EQ(value, -5000);
    EXPECT_EQ(long64.fromString("123456789012"), 123456789012LL);

    const ControlLaw<OstString> text(unitsNone(), OstString(), OstString("top"));
    OstString name("Kick drum");
    EXPECT_EQ(text.toString(name, OstString(), OstString(), true, true, shown), "Kick drum");
    EXPECT_EQ(text.fromString("12 kHz"), "12 kHz");
    EXPECT_EQ(text.toNormalized(name, OstString(), OstString()), 0.0);
    EXPECT_EQ(text.fromNormalized(0.7, OstString(), OstString(), name), "Kick drum");
    // A text counts as 0 units, so both units limits are 0. Any number above them gives the
    // maximum, "top".
    EXPECT_EQ(text.fromUnits(5.0), "top");
    EXPECT_EQ(text.fromUnits(0.0), "");
    // The name is 0 units, and one step up is 1, which lies above the limit of 0. The step
    // therefore replaces the text by the maximum.
    text.step(1, OstString(), OstString(), false, false, name);
    EXPECT_EQ(name, "top");
    EXPECT_EQ(text.toUnits(OstString("x")), 0.0);

    const ControlLaw<OstBlock> block(unitsNone(), OstBlock{1}, OstBlock{2});
    EXPECT_EQ(block.toString(OstBlock{0, 16, 255}, OstBlock(), OstBlock(), false, false, shown), "0 16 255");
    EXPECT_EQ(block.toString(OstBlock(), OstBlock(), OstBlock(), false, false, shown), "");
    // Both units limits are 0 for blocks too: below them is the minimum and above them the
    // maximum. Exactly 0, or a NaN, which passes both comparisons, gives an empty block and not
    // the minimum.
    EXPECT_EQ(block.fromUnits(-1.0), OstBlock{1});
    EXPECT_EQ(block.fromUnits(1.0), OstBlock{2});
    EXPECT_EQ(block.fromUnits(0.0), OstBlock());
    EXPECT_EQ(block.fromUnits(NaN), OstBlock());
    // Numbers are cut to a byte, so 256 becomes 0 and -1 becomes 255. A count in brackets repeats
    // the byte, "(UWord)" writes two bytes with the high one first, and reading stops at the first
    // word that is no number, keeping the bytes read so far.
    const struct
    {
        const char* text;
        OstBlock bytes;
    } blockTexts[] = {{"1 2 3", {1, 2, 3}}, {"256", {0}},         {"-1", {255}}, {"7[3]", {7, 7, 7}},
                      {"7 [3]", {7, 7, 7}}, {"(UWord)1", {0, 1}}, {"1 x 2", {1}}};
    for (const auto& c : blockTexts) {
        EXPECT_EQ(block.fromString(c.text), c.bytes) << c.text;
    }
    const ControlLaw<OstBigBlock> bigBlock(unitsNone(), OstBigBlock(), OstBigBlock());
    EXPECT_EQ(bigBlock.fromString("7[2]"), (OstBigBlock{7, 7}));
    // The repeat count is understood for big blocks, but this text with a type in front gives an
    // empty one.
    EXPECT_EQ(bigBlock.fromString("(Word)1"), OstBigBlock());
    EXPECT_EQ(bigBlock.fromString("5[-1]"), OstBigBlock()); // not four billion bytes
    EXPECT_EQ(bigBlock.getOstDataType(), OstDataType::BigBlock);
    // The value differs from both bounds and both flags are set, and still it is kept: blocks have
    // no order to limit them by.
    OstBigBlock kept{5};
    EXPECT_FALSE(bigBlock.rangeCheckValue(OstBigBlock{9}, OstBigBlock{9}, true, true, kept));
    EXPECT_EQ(kept, OstBigBlock{5});
}

TEST(ControlLaw, UnitsPercentAndErrorLawsUseTheNumberTheyHold)
{
    const auto units = makeDataTypeControlLaw<OstUnits>();
    EXPECT_EQ(units->getOstDataType(), OstDataType::Units);
    // 1.75e308 is still a finite double, but it lies beyond the law's limit of 1.7e308 and is held
    // there.
    EXPECT_EQ(units->fromUnits(1.75e308).value, 1.7e308);
    EXPECT_EQ(units->toUnits(OstUnits{12.5}), 12.5);
    EXPECT_EQ(units->fromString("-inf").value, -1.7e308);
    // The value keeps the type Units and does not turn into a plain double on the way into an
    // OstValue.
    EXPECT_EQ(units->fromUnitsAsOstValue(3.0).getOstDataType(), OstDataType::Units);

    const auto percent = makeDataTypeControlLaw<OstPercent>();
    EXPECT_EQ(percent->getOstDataType(), OstDataType::Percent);
    EXPECT_EQ(percent->toString(OstPercent{50}, OstPercent{0}, OstPercent{100}, false, false,
                                ControlLawStringFormat()),
              "50"); // no factor, no "%"

    const auto error = makeDataTypeControlLaw<OstError>();
    EXPECT_EQ(error->getOstDataType(), OstDataType::Error);
    EXPECT_EQ(error->toUnits(OstError{7}), 7.0);
    EXPECT_EQ(error->fromUnits(5.0).code, 0u); // its range is 0 to 0
    EXPECT_EQ(error->fromString("5").code, 0u);
    // 7 in 0..10 would be 0.7 on a numeric scale; an error code has none, so its position is 0.
    EXPECT_EQ(error->toNormalized(OstError{7}, OstError{0}, OstError{10}), 0.0);
    // A wider error law truncates where other integers round.
    const ControlLaw<OstError> codes(unitsNone(), OstError{0}, OstError{100});
    EXPECT_EQ(codes.fromUnits(5.9).code, 5u);

    // The shared fallback law for units has the range 0 to 0, which limits the 5 to 0, unlike the
    // full-range law made at the start of this test.
    EXPECT_EQ(defaultControlLaw<OstUnits>().fromString("5").value, 0.0);
}

TEST(ControlLaw, ValuesOfAnotherTypeGiveZeroUnitsAndTheirOwnText)
{
    const ControlLaw<float> hertz(unitsHertz(), 0.0f, 96000.0f);
    EXPECT_EQ(hertz.toUnits(OstValue(1500.0f)), 1500.0);
    // The literal without "f" is a double. The law holds floats and does not convert it: the
    // result is 0 units, not 1500.
    EXPECT_EQ(hertz.toUnits(OstValue(1500.0)), 0.0);
    EXPECT_EQ(hertz.toString(OstValue(1500.0f), 0.0f, 96000.0f, false, false, ControlLawStringFormat()),
              "1.5kHz");
    // An int value is written in its own text, without the scale and unit the law would have
    // added.
    EXPECT_EQ(hertz.toString(OstValue(1500), 0.0f, 96000.0f, false, false, ControlLawStringFormat()), "1500");
    EXPECT_EQ(hertz.fromStringAsOstValue("2k").get<float>(), 2000.0f);
    EXPECT_EQ(hertz.getMaxValue(), OstValue(96000.0f));

    ControlLaw<float> marked(unitsHertz(), 0.0f, 96000.0f);
    // The mark is read by the law itself, so "1k" is stored as 1000 Hz.
    marked.addSuggestedScaleMark("1k");
    // The law is given its own list, and the one mark becomes two.
    marked.addSuggestedScaleMarks(marked.getSuggestedScaleMarks());
    // Fatal on mismatch, as the next check reads the second element.
    ASSERT_EQ(marked.getSuggestedScaleMarks().size(), 2u);
    EXPECT_EQ(marked.getSuggestedScaleMarks()[1], OstValue(1000.0f));
}

TEST(ControlLaw, ValidatorsRunInChainOrderWithTheRangeCheckAfterEach)
{
    struct AddOne : ControlLaw<int>::Validator
    {
        bool validate(const ControlLaw<int>&, const int&, const int&, bool, bool, int& value) const override
        {
            ++value;
            return true;
        }
    };
    struct Double : ControlLaw<int>::Validator
    {
        bool validate(const ControlLaw<int>&, const int&, const int&, bool, bool, int& value) const override
        {
            value *= 2;
            return false; // says no change, but the range check after it does report one
        }
    };
    ControlLaw<int> law(unitsNone(), 0, 100);
    int value = 5;
    // Without validators, a value within its bounds is left alone and nothing is reported.
    EXPECT_FALSE(law.validateValue(0, 10, false, false, value));
    // The law takes over ownership of the validators and runs them in the order in which they were
    // added.
    law.addValidator(std::make_unique<AddOne>());
    law.addValidator(std::make_unique<Double>());
    EXPECT_TRUE(law.validateValue(0, 10, false, false, value));
    EXPECT_EQ(value, 10); // (5 + 1) * 2 = 12, clamped to 10
    // The second start value settles the order: (1 + 1) * 2 is 4, while doubling first would give
    // 1 * 2 + 1 = 3. Starting from 5, both orders end at 10 through the clamping.
    value = 1;
    EXPECT_TRUE(law.validateValue(0, 10, false, false, value));
    EXPECT_EQ(value, 4);
}
