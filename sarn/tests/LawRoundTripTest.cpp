/*
 * Sends sample values of the registered control laws to a normalized position and back, and checks
 * how closely they return. For each listed law the test looks up its data type, picks the matching
 * C++ type and runs checkRoundTrips, which takes its values from samples and puts them through
 * settle before and after the trip. How exact the result must be is set per law by Back. A second
 * test feeds a NaN to the laws with floating data types and expects no reported change.
 */
#include "RegisteredLaws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Sarn;

namespace {

class LawRoundTrip : public SarnTest::RegisteredLaws
{};

// How a value that went to a position and back compares with the value.
enum class Back
{
    Same,     // the very value (integers, and laws that snap every value to their grid)
    Close,    // within a millionth of the value, or what a position can resolve over a huge span
    SameText, // a value that shows alike (the meter whose two upper states are one position)
};

// One law to check. The id and the name must belong together in the factory, or the test stops at
// that entry.
struct LawCase
{
    unsigned short id;
    const char* name;
    Back back;
};

// A power of two, so that k / 64 is exact in a double. The loop includes both ends, which makes 65
// positions.
constexpr int GRID = 64;

// Values across the law's range: its ends, an even grid of raw values and the values at an
// even grid of positions; for laws without a numeric scale, the ends and a few texts read.
template <typename T>
std::vector<T> samples(const ControlLaw<T>& law)
{
    std::vector<T> values{law.getMin(), law.getMax()};
    // The branch is chosen at compile time, so the arithmetic below is not instantiated for
    // strings and blocks.
    if constexpr (!ControlLaw<T>::NUMERIC) {
        for (const char* text : {"0", "-5", "123456789012", "1 2 3", "Kick"}) {
            // These texts may give values outside the law's range; the caller settles them before
            // use.
            values.push_back(law.fromString(text));
        }
    } else {
        const double lo = toDouble(law.getMin());
        const double hi = toDouble(law.getMax());
        for (int k = 0; k <= GRID; ++k) {
            const double position = static_cast<double>(k) / GRID;
            // Weighting both ends avoids hi - lo, which would overflow to infinity for ends close
            // to the largest double of either sign.
            values.push_back(detail::unitsToRaw<T>(lo * (1.0 - position) + hi * position));
            values.push_back(law.fromNormalized(position, law.getMin(), law.getMax(), law.getMin()));
        }
    }
    return values;
}

// What a state variable does with a value before it stores it.
template <typename T>
void settle(const ControlLaw<T>& law, T& value)
{
    // Both calls change the value in place, and the second works on what the first has left. Their
    // results, which tell whether something changed, are not needed here.
    law.rangeCheckValue(law.getMin(), law.getMax(), true, true, value);
    law.validateValue(law.getMin(), law.getMax(), true, true, value);
}

// Settles a value, takes it to a position and back, settles the result and compares the two by the
// rule in c.back.
template <typename T>
void checkRoundTrips(const ControlLaw<T>& law, const LawCase& c)
{
    const T& lo = law.getMin();
    const T& hi = law.getMax();
    // Each end is halved before subtracting, for the same reason as in samples: ends of -1.7e308
    // and 1.7e308 give 1.7e308 here, while their plain difference would be infinite.
    const double halfSpan = std::fabs(toDouble(hi) / 2.0 - toDouble(lo) / 2.0);
    const ControlLawStringFormat shown;
    for (T value : samples(law)) {
        // The sample is settled first because only a value the law accepts can be expected to come
        // back.
        settle(law, value);
        const double position = law.toNormalized(value, lo, hi);
        if constexpr (ControlLaw<T>::NUMERIC) {
            // A hair above 1 is allowed for rounding, nothing below 0. A NaN position fails as
            // well, since both comparisons are then false.
            EXPECT_TRUE(position >= 0.0 && position <= 1.0 + 1e-12)
                << c.name << ": " << law.toString(value, lo, hi, true, true, shown) << " at " << position;
        }
        T back = law.fromNormalized(position, lo, hi, value);
        // Settling again puts the result back on the law's grid; without it a rounding error in
        // the last digit would fail the laws marked Same.
        settle(law, back);
        const std::string where = std::string(c.name) + ": " +
                                  law.toString(value, lo, hi, true, true, shown) + " came back as " +
                                  law.toString(back, lo, hi, true, true, shown);
        switch (c.back) {
        case Back::Same:
            EXPECT_TRUE(back == value) << where;
            break;
        case Back::Close: {
            // A value of 1000 may be off by 0.001, while values below 1 in size get a fixed
            // 0.000001. The second term matters only for huge spans: a half span of 2^49 adds 1.
            const double tolerance = 1e-6 * std::max(1.0, std::fabs(toDouble(value))) + halfSpan * 0x1p-49;
            EXPECT_NEAR(toDouble(back), toDouble(value), tolerance) << where;
            break;
        }
        case Back::SameText:
            EXPECT_EQ(law.toString(back, lo, hi, true, true, shown),
                      law.toString(value, lo, hi, true, true, shown))
                << where;
            break;
        }
    }
}

} // namespace

TEST_F(LawRoundTrip, EveryLawTakesEachValueToAPositionAndBack)
{
    const LawCase cases[] = {
        // The generic laws.
        {1500, "BYTE", Back::Same},
        {1501, "UBYTE", Back::Same},
        {1502, "WORD", Back::Same},
        {1503, "UWORD", Back::Same},
        {1504, "LONG", Back::Same},
        {1505, "ULONG", Back::Same},
        {1506, "FLOAT32", Back::Close},
        {1507, "FLOAT64", Back::Close},
        {1508, "BLOCK", Back::Same},
        {1509, "STRING", Back::Same},
        {1510, "LONG64", Back::Same},
        {1511, "ULONG64", Back::Same},
        {1512, "BIGBLOCK", Back::Same},
        {1513, "UNITS", Back::Close},
        {1514, "PERCENT", Back::Close},
        {1515, "ERROR", Back::Same},
        {1600, "OnOff", Back::Same},
        {1606, "LinearGain", Back::Close},
        {1601, "FloatFrequency", Back::Close},
        {1611, "LinearFloatFrequency", Back::Close},
        {1610, "LinearPercent", Back::Close},
        {1604, "Time", Back::Close},
        {1612, "LineardBu", Back::Close},
        {1613, "TempCelsius", Back::Close},
        {1614, "PowerGain", Back::Close},
        // The signal-processing family's table.
        {2505, "VomoKavrelLimiterThresholdMeterControlLaw", Back::Same},
        {2707, "VomoAutoEqPeqType", Back::Same},
        {2700, "VomoDelay", Back::Same},
        {2701, "VomoRatio", Back::Same},
        {2717, "VomoRatioNG", Back::Same},
        {2702, "VomoCrossOverFrequency", Back::Same},
        {2721, "VomoCrossOverFrequencyLP", Back::Same},
        {2706, "VomoPeqFrequency", Back::Same},
        {2708, "VomoRembaFrequency", Back::Close},
        {2709, "VomoRembaGain", Back::Same},
        {2710, "VomoRembaQ", Back::Close},
        {2723, "VomoREMBAhp", Back::Same},
        {2703, "VomoLinearGain", Back::Same},
        {2724, "VomoLinearGain1", Back::Same},
        {2704, "VomoFilterQ", Back::Same},
        {2705, "VomoFilterSlope", Back::Same},
        {2711, "VomoLongTime", Back::Same},
        {2712, "VomoTimeMs01", Back::Same},
        {2713, "VomoTimeMs", Back::Same},
        {2714, "VomoTimeS", Back::Same},
        {2715, "VomoRelease", Back::Same},
        {2716, "VomoRelease_01_10", Back::Same},
        {2718, "VomoGateThresholdMeter", Back::SameText},
        {2719, "VomoMaxAtten", Back::Same},
        {2500, "KavrelLevelGain", Back::Same},
        {2720, "VomoPhase", Back::Same},
        {2722, "VomoRecallList", Back::Same},
    };
    for (const LawCase& c : cases) {
        // An assertion, because going on with a mismatched id would check another law under this
        // name.
        ASSERT_EQ(ControlLawFactory::getSVClassID(c.name), c.id) << c.name;
        const OstDataType type = ControlLawFactory::getControlLaw(c.id)->getOstDataType();
        // The first callback gets a tag that carries the value type, so T is known at compile
        // time; the second reports a law without such a type.
        dispatchDataType(
            type,
            [&](auto tag) {
                using T = typename decltype(tag)::type;
                checkRoundTrips(*ControlLawFactory::getTypedControlLaw<T>(c.id), c);
            },
            [&] { ADD_FAILURE() << c.name << " has no value type"; });
    }
}

TEST_F(LawRoundTrip, ANaNIsNeverReportedAsAChange)
{
    // A state variable stores a value again when a check reports a change; a NaN that stays NaN
    // must not make it do so for ever.
    unsigned short checked = 0;
    // The range spans the ids of both tables above, with gaps, so ids without a law are skipped.
    for (unsigned short id = 1500; id <= 2724; ++id) {
        if (!ControlLawFactory::hasControlLaw(id)) {
            continue;
        }
        const ControlLawBase* law = ControlLawFactory::getControlLaw(id);
        const auto check = [&](auto tag) {
            using T = typename decltype(tag)::type;
            const ControlLaw<T>& typed = *ControlLawFactory::getTypedControlLaw<T>(id);
            // Both checks below get this same variable, so the second sees whatever the first left
            // in it.
            T value = detail::unitsToRaw<T>(std::numeric_limits<double>::quiet_NaN());
            EXPECT_FALSE(typed.rangeCheckValue(typed.getMin(), typed.getMax(), true, true, value)) << id;
            EXPECT_FALSE(typed.validateValue(typed.getMin(), typed.getMax(), true, true, value)) << id;
            ++checked;
        };
        // Only the four data types named here are tested with a NaN; laws of other types fall
        // through to default and are not counted.
        switch (law->getOstDataType()) {
        case OstDataType::Float32:
            check(OstTypeTag<float>{});
            break;
        case OstDataType::Float64:
            check(OstTypeTag<double>{});
            break;
        case OstDataType::Units:
            check(OstTypeTag<OstUnits>{});
            break;
        case OstDataType::Percent:
            check(OstTypeTag<OstPercent>{});
            break;
        default:
            break;
        }
    }
    // Guards against a pass that proves nothing because hardly a law was found.
    EXPECT_GT(checked, 20);
}
