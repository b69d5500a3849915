/*
 * Checks the registry that maps ids and names to control laws, and the generic laws it holds after
 * startup. Laws are looked up by id, by name or by value type, and a failed lookup is compared
 * through the text of its BadSVTypeException. The scale tests then take laws out of the registry
 * and check how they turn values into positions and back. The registry is reached through static
 * functions and so is shared by the tests, which need the generic laws registered beforehand. The
 * replacement test changes it, then empties and refills it with shutdown and startup.
 */
#include "RegisteredLaws.h"

#include "sarn/laws/DefaultControlLaws.h"
#include "sarn/laws/UnitsFormatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Sarn;

namespace {

class ControlLawFactoryTest : public SarnTest::RegisteredLaws
{};

// Turns the outcome of a call into a text that can be compared. "no exception" matches none of the
// expected messages, so a call that wrongly succeeds fails its check. Exceptions of another type
// are not caught here and end the test as an error.
template <typename Call>
std::string failureOf(Call call)
{
    try {
        call();
    } catch (const BadSVTypeException& e) {
        return e.what();
    }
    return "no exception";
}

// A law that counts how many of its kind are alive.
struct CountedLaw : ControlLaw<int>
{
    explicit CountedLaw(int& alive)
        : ControlLaw<int>(unitsNone(), 0, 1)
        , m_alive(alive)
    {
        ++m_alive;
    }
    ~CountedLaw() override { --m_alive; }
    int& m_alive;
};

} // namespace

TEST_F(ControlLawFactoryTest, GenericLawsAreRegisteredUnderTheirIdsAndNames)
{
    // The limits are compared as texts of the law's own value type, hence "-128" for a byte and
    // "3.400000e+38" for a float. UNITS and PERCENT span the range of a double, while ERROR has
    // the range 0 to 0.
    const struct
    {
        unsigned short id;
        const char* name;
        OstDataType type;
        const char* min;
        const char* max;
    } cases[] = {
        {1500, "BYTE", OstDataType::Byte, "-128", "127"},
        {1501, "UBYTE", OstDataType::UByte, "0", "255"},
        {1502, "WORD", OstDataType::Word, "-32768", "32767"},
        {1503, "UWORD", OstDataType::UWord, "0", "65535"},
        {1504, "LONG", OstDataType::Long, "-2147483648", "2147483647"},
        {1505, "ULONG", OstDataType::ULong, "0", "4294967295"},
        {1506, "FLOAT32", OstDataType::Float32, "-3.400000e+38", "3.400000e+38"},
        {1507, "FLOAT64", OstDataType::Float64, "-1.700000e+308", "1.700000e+308"},
        {1508, "BLOCK", OstDataType::Block, "", ""},
        {1509, "STRING", OstDataType::String, "", ""},
        {1510, "LONG64", OstDataType::Long64, "-9223372036854775808", "9223372036854775807"},
        {1511, "ULONG64", OstDataType::ULong64, "0", "18446744073709551615"},
        {1512, "BIGBLOCK", OstDataType::BigBlock, "", ""},
        {1513, "UNITS", OstDataType::Units, "-1.700000e+308", "1.700000e+308"},
        {1514, "PERCENT", OstDataType::Percent, "-1.700000e+308", "1.700000e+308"},
        {1515, "ERROR", OstDataType::Error, "0", "0"},
        {1600, "OnOff", OstDataType::Byte, "0", "1"},
        {1601, "FloatFrequency", OstDataType::Float32, "0", "96000"},
        {1604, "Time", OstDataType::Float32, "0", "3.400000e+38"},
        {1606, "LinearGain", OstDataType::Float32, "-200", "200"},
        {1610, "LinearPercent", OstDataType::Float32, "-3.400000e+38", "3.400000e+38"},
        {1611, "LinearFloatFrequency", OstDataType::Float32, "0", "96000"},
        {1612, "LineardBu", OstDataType::Float32, "-1000", "1000"},
        {1613, "TempCelsius", OstDataType::Float32, "-1000", "1000"},
        {1614, "PowerGain", OstDataType::Float32, "-120", "200"},
    };
    for (const auto& c : cases) {
        // Fatal on purpose: for a name that is not registered, the lookups below would throw.
        ASSERT_TRUE(ControlLawFactory::hasControlLaw(c.name)) << c.name;
        EXPECT_EQ(ControlLawFactory::getSVClassID(c.name), c.id) << c.name;
        const ControlLawBase* law = ControlLawFactory::getControlLaw(c.id);
        // Comparing pointers shows that id and name lead to one object, not to two equal laws.
        EXPECT_EQ(law, ControlLawFactory::getControlLaw(c.name)) << c.name;
        EXPECT_EQ(law->getOstDataType(), c.type) << c.name;
        EXPECT_EQ(law->getMinValue().toString(), c.min) << c.name;
        EXPECT_EQ(law->getMaxValue().toString(), c.max) << c.name;
        EXPECT_EQ(law->hasMaxOut(), false) << c.name;
        // PowerGain, id 1614, is the one law in this table with a lower out value; the others
        // expect false.
        EXPECT_EQ(law->hasMinOut(), c.id == 1614) << c.name;
    }
    // These ids lie between and just behind the generic ones, so a law registered under a wrong id
    // would show up here.
    for (const unsigned short id : {1516, 1599, 1602, 1603, 1605, 1607, 1608, 1609, 1615}) {
        EXPECT_FALSE(ControlLawFactory::hasControlLaw(id)) << id;
    }
    EXPECT_EQ(failureOf([] { ControlLawFactory::getControlLaw(1602); }), "SV type missmatch. SV id = 1602");
}

TEST_F(ControlLawFactoryTest, NamesAreComparedExactly)
{
    EXPECT_FALSE(ControlLawFactory::hasControlLaw("lineargain"));
    // The message repeats the name exactly as it was asked for, and in the next check that
    // includes the trailing blank.
    EXPECT_EQ(failureOf([] { ControlLawFactory::getSVClassID("lineargain"); }),
              "SV type missmatch. SV className = lineargain");
    EXPECT_EQ(failureOf([] { ControlLawFactory::getControlLaw(OstString("LinearGain ")); }),
              "SV type missmatch. SV className = LinearGain ");
}

TEST_F(ControlLawFactoryTest, ATypedLookupRefusesALawOfAnotherValueType)
{
    // FloatFrequency holds floats, so the typed lookup gives the same object as the plain one.
    // Asking for double fails, as no conversion between floating types takes place.
    EXPECT_EQ(ControlLawFactory::getTypedControlLaw<float>(1601), ControlLawFactory::getControlLaw(1601));
    EXPECT_EQ(failureOf([] { ControlLawFactory::getTypedControlLaw<double>(1601); }),
              "SV type missmatch. SV id = 1601");
    // Id 1508 is the BLOCK law; OstBigBlock counts as a different value type although both hold
    // bytes.
    EXPECT_EQ(failureOf([] { ControlLawFactory::getTypedControlLaw<OstBigBlock>(1508); }),
              "SV type missmatch. SV id = 1508");
    // An id without a law gives the same message as a law of the wrong type, so the text alone
    // does not tell the two cases apart.
    EXPECT_EQ(failureOf([] { ControlLawFactory::getTypedControlLaw<float>(1602); }),
              "SV type missmatch. SV id = 1602");
}

TEST_F(ControlLawFactoryTest, GenericLawsCarryTheirTextsMarksAndFormats)
{
    const ControlLawBase& onOff = *ControlLawFactory::getControlLaw("OnOff");
    EXPECT_TRUE(onOff.areEnumsSet());
    EXPECT_EQ(onOff.getEnums(), (std::vector<OstString>{"Off", "On"}));
    // The value is the index of the text: 1 selects the second one, "On".
    EXPECT_EQ(law<signed char>("OnOff").toString(1, 0, 1, false, false, ControlLawStringFormat()), "On");
    EXPECT_FALSE(ControlLawFactory::getControlLaw("BYTE")->areEnumsSet());

    const std::vector<OstValue> frequencyMarks =
        ControlLawFactory::getControlLaw("FloatFrequency")->getSuggestedScaleMarks();
    std::vector<float> marks;
    marks.reserve(frequencyMarks.size());
    for (const OstValue& mark : frequencyMarks) {
        marks.push_back(mark.get<float>());
    }
    // The order is part of the comparison, and it is not ascending. Code that needs sorted marks
    // has to sort them itself.
    EXPECT_EQ(marks, (std::vector<float>{20, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200}));

    const struct
    {
        const char* name;
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"FLOAT64", ".6fZU[A]", 1234.5, "1234.5"},    {"LinearGain", ".1fU[A]", -50, "-50.0dB"},
        {"LineardBu", ".1fU[A]", 4, "4.0dBu"},        {"FloatFrequency", ".1fZU[A]", 1234.5, "1.2kHz"},
        {"LinearPercent", ".1fZU[A]", 12.5, "12.5%"}, {"Time", ".6fZU[A]", 0.25, "250ms"},
        {"TempCelsius", ".1fZU[A]", -4.5, "-4.5C"},   {"PowerGain", ".1fU[A]", -3, "-3.0dB"},
    };
    // With USE_LAW_FORMAT the law's own format applies and the 6 digits given here do not:
    // LinearGain writes -50 as "-50.0dB".
    const ControlLawStringFormat lawFormat(6, ControlLawStringFormat::USE_LAW_FORMAT);
    for (const auto& c : cases) {
        const ControlLawBase& law = *ControlLawFactory::getControlLaw(c.name);
        EXPECT_EQ(law.getFormat().toString(), c.format) << c.name;
        // The typed toString needs the law's value type, so the data type picks the branch. The
        // fixture's law<T>() has to be reached through "this", because the local variable of the
        // same name hides it.
        const OstString text =
            law.getOstDataType() == OstDataType::Float64
                ? this->law<double>(c.name).toString(c.value, 0, 0, false, false, lawFormat)
                : this->law<float>(c.name).toString(static_cast<float>(c.value), 0, 0, false, false,
                                                    lawFormat);
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(ControlLawFactoryTest, FloatFrequencyPlacesFrequenciesOnALogarithmicScale)
{
    const ControlLaw<float>& frequency = law<float>("FloatFrequency");
    // On a logarithmic scale the middle is the geometric mean of the bounds: the root of 20 *
    // 20000 is about 632.4555.
    EXPECT_NEAR(frequency.toNormalized(632.4555f, 20.0f, 20000.0f), 0.5, 1e-7);
    EXPECT_NEAR(frequency.fromNormalized(0.5, 20.0f, 20000.0f, 0.0f), 632.4555f, 1e-3);
    // The bounds are a factor of 1000 apart, so a quarter of the way is 20 * 1000^0.25, about
    // 112.468.
    EXPECT_NEAR(frequency.fromNormalized(0.25, 20.0f, 20000.0f, 0.0f), 112.468f, 1e-3);
    // A position below 0 is held at the lower bound instead of being carried on down the scale.
    EXPECT_EQ(frequency.fromNormalized(-0.3, 20.0f, 20000.0f, 0.0f), 20.0f);
    EXPECT_NEAR(frequency.fromNormalized(1.0, 20.0f, 20000.0f, 0.0f), 20000.0f, 1e-2);
    EXPECT_EQ(frequency.toNormalized(20.0f, 20.0f, 20000.0f), 0.0);
}

TEST_F(ControlLawFactoryTest, ALogarithmicScaleFromZeroNeverGivesNaN)
{
    // FloatFrequency shows tenths of a hertz: below 0.1 Hz everything sits at the bottom.
    const ControlLaw<float>& frequency = law<float>("FloatFrequency");
    // A logarithm of 0 has no finite value, so 0 is placed as if it were 0.1. In 20..20000 that
    // gives log10(0.1 / 20) / log10(1000) = -2.30103 / 3, about -0.76701. The result is negative
    // because positions are not clamped to 0 here.
    const struct
    {
        float value;
        float lo;
        float hi;
        double position;
    } positions[] = {
        {0.0f, 0.0f, 96000.0f, 0.0},       {0.05f, 0.0f, 96000.0f, 0.0}, {96000.0f, 0.0f, 96000.0f, 1.0},
        {0.0f, 20.0f, 20000.0f, -0.76701}, // below a positive bound: at the smallest shown value
        {5.0f, 0.0f, 0.0f, 0.0},           // no span
    };
    for (const auto& p : positions) {
        const double position = frequency.toNormalized(p.value, p.lo, p.hi);
        EXPECT_NEAR(position, p.position, 1e-4) << p.value << " in " << p.lo << ".." << p.hi;
    }
    for (const double position : {0.0, 1e-12, 0.001, 0.5, 0.999, 1.0}) {
        const float value = frequency.fromNormalized(position, 0.0f, 96000.0f, 0.0f);
        EXPECT_FALSE(std::isnan(value)) << position;
        EXPECT_GE(value, 0.0f) << position;
        EXPECT_LE(value, 96000.0f) << position;
    }
    // Position 0 gives the bound itself, 0 Hz, while the smallest step above it starts at 0.1 Hz,
    // the lowest value that is shown.
    EXPECT_EQ(frequency.fromNormalized(0.0, 0.0f, 96000.0f, 0.0f), 0.0f);
    EXPECT_NEAR(frequency.fromNormalized(1e-12, 0.0f, 96000.0f, 0.0f), 0.1f, 1e-6);
}

TEST_F(ControlLawFactoryTest, PowerGainSpreadsTheTopOfTheFader)
{
    const ControlLaw<float>& gain = law<float>("PowerGain");
    // The position is the square of the linear one: -50 lies 70 of 140 dB up, which is 0.5, and
    // 0.5 squared is 0.25. The way back takes the root, then -120 + 0.5 * 140 = -50.
    EXPECT_DOUBLE_EQ(gain.toNormalized(-50.0f, -120.0f, 20.0f), 0.25);
    EXPECT_FLOAT_EQ(gain.fromNormalized(0.25, -120.0f, 20.0f, 0.0f), -50.0f);
    EXPECT_EQ(gain.toNormalized(-120.0f, -120.0f, 20.0f), 0.0);
    EXPECT_EQ(gain.fromNormalized(0.0, -120.0f, 20.0f, 0.0f), -120.0f);
    // The first flag asks for the lower out value, so the bound is shown as "-inf" and not as a
    // number.
    EXPECT_EQ(gain.toString(-120.0f, -120.0f, 20.0f, true, false, ControlLawStringFormat()), "-inf");
    EXPECT_EQ(gain.toNormalized(20.0f, -120.0f, 20.0f), 1.0);
    // Below the caller's lower bound the position stays at 0: the square of a negative ratio
    // would climb back up the fader.
    EXPECT_EQ(gain.toNormalized(-100.0f, -50.0f, 20.0f), 0.0);
    // Equal bounds leave no span to divide by, and the position is 0.
    EXPECT_EQ(gain.toNormalized(5.0f, 5.0f, 5.0f), 0.0);
}

TEST_F(ControlLawFactoryTest, ARegistrationReplacesAndDeletesTheLawOfItsId)
{
    // Declared ahead of the registrations and still alive at shutdown, since the laws count down
    // through a reference to it.
    int alive = 0;
    ControlLawFactory::addControlLaw(3000, std::make_unique<CountedLaw>(alive), "Counted");
    ControlLawFactory::addControlLaw(3000, std::make_unique<CountedLaw>(alive), "Counted");
    // Two laws were made under id 3000 and one is left, so the second registration destroyed the
    // first.
    EXPECT_EQ(alive, 1);

    // A name registered again moves; the law of its former id stays.
    const ControlLawBase* linearGain = ControlLawFactory::getControlLaw(1606);
    // This is the second counted law alive. The name "LinearGain" now leads to 3001, while id 1606
    // can still be reached by its number.
    ControlLawFactory::addControlLaw(3001, std::make_unique<CountedLaw>(alive), "LinearGain");
    EXPECT_EQ(ControlLawFactory::getSVClassID("LinearGain"), 3001);
    EXPECT_EQ(ControlLawFactory::getControlLaw(1606), linearGain);

    // Registering under 1606 replaces the generic law.
    ControlLawFactory::addControlLaw(1606, std::make_unique<CountedLaw>(alive));
    // CountedLaw holds int values, which carry the data type Long, while the generic law held
    // floats.
    EXPECT_EQ(ControlLawFactory::getControlLaw(1606)->getOstDataType(), OstDataType::Long);
    // The three are the laws under 3000, 3001 and 1606.
    EXPECT_EQ(alive, 3);

    // A null law is a registration like any other.
    ControlLawFactory::addControlLaw(3002, nullptr, "Nothing");
    // An id can therefore be registered and still give a null pointer. A true result of
    // hasControlLaw does not promise a law that can be used.
    EXPECT_TRUE(ControlLawFactory::hasControlLaw(3002));
    EXPECT_EQ(ControlLawFactory::getControlLaw("Nothing"), nullptr);

    // Shutdown destroys the registered laws, which brings the counter to 0 while the variable
    // still exists.
    Sarn::shutdown();
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(ControlLawFactory::hasControlLaw(1500));
    EXPECT_FALSE(ControlLawFactory::hasControlLaw("BYTE"));
    EXPECT_EQ(failureOf([] { ControlLawFactory::getControlLaw(1500); }), "SV type missmatch. SV id = 1500");

    // The maps stay usable: a new start fills them again.
    Sarn::startup();
    // The name is back at 1606 and id 3000 is gone, so nothing of the test's own registrations
    // outlives the restart.
    EXPECT_EQ(ControlLawFactory::getSVClassID("LinearGain"), 1606);
    EXPECT_FALSE(ControlLawFactory::hasControlLaw(3000));
}

TEST(DefaultControlLaws, EachTypeFallsBackOnItsWholeRangeButUnitsAndPercentOnZero)
{
    EXPECT_EQ(defaultControlLaw<unsigned int>().getMaxValue().toString(), "4294967295");
    EXPECT_EQ(defaultControlLaw<signed char>().getMinValue().toString(), "-128");
    EXPECT_EQ(defaultControlLaw<float>().getMax(), 3.4e38f);
    EXPECT_EQ(defaultControlLaw<OstString>().getMax(), "");
    // The fallback law for a percent or units value has the range 0 to 0. The law made by
    // makeDataTypeControlLaw for the same type has the full range of 1.7e308, so the two must not
    // be swapped.
    EXPECT_EQ(defaultControlLaw<OstPercent>().getMax().value, 0.0);
    EXPECT_EQ(defaultControlLaw<OstUnits>().getMin().value, 0.0);
    EXPECT_EQ(makeDataTypeControlLaw<OstPercent>()->getMax().value, 1.7e308);
    // Equal addresses show that one shared law is handed out for the type, not a new one for each
    // call.
    EXPECT_EQ(&defaultControlLaw<double>(), &defaultControlLaw<double>());
    EXPECT_FALSE(defaultControlLaw<double>().hasMinOut());
    EXPECT_EQ(defaultControlLaw<double>().getValidator(), nullptr);
}
