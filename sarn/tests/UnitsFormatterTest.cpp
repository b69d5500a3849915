/*
 * Checks how UnitsFormatter translates between the names of a unit and its scales. One direction
 * asks for the text of a scale and gets the first name listed for it; the other takes a name and
 * gets its scale. The first two tests use the shared formatters, the others build their own to
 * look at list splitting, repeated names and copying.
 */
#include "sarn/laws/UnitsFormatter.h"
#include "sarn/laws/UnitsFormatters.h"

#include <gtest/gtest.h>

#include <array>

using namespace Sarn;
using Type = UnitsFormatter::UnitsType;

namespace {

// The order fixes the columns of the table below: position i here belongs to shown[i] there. Auto
// is left out because none of the formatters offers it as a scale.
constexpr std::array<Type, 5> SCALES = {Type::Mega, Type::Kilo, Type::Normal, Type::Milli, Type::Micro};

} // namespace

TEST(UnitsFormatter, SharedFormattersShowTheFirstNameOfEachScaleTheyOffer)
{
    const struct
    {
        const char* formatter;
        const UnitsFormatter& units;
        std::array<const char*, 5> shown; // mega, kilo, base, milli, micro; "" = not offered
    } cases[] = {
        {"none", unitsNone(), {"", "", "", "", ""}},
        {"hertz", unitsHertz(), {"MHz", "kHz", "Hz", "", ""}},
        {"decibels", unitsDecibels(), {"", "", "dB", "", ""}},
        {"dBu", unitsDBu(), {"", "", "dBu", "", ""}},
        {"seconds", unitsSeconds(), {"", "", "s", "ms", "us"}},
        {"ratio", unitsRatio(), {"", "", ":1", "", ""}},
        {"percent", unitsPercent(), {"", "", "%", "", ""}},
        {"metres", unitsMetres(), {"", "", "m", "", ""}},
        {"feet", unitsFeet(), {"", "", "ft", "", ""}},
        {"octaves", unitsOctaves(), {"", "", "Oct", "", ""}},
        {"dB per octave", unitsDBPerOctave(), {"", "", "dB/Oct", "", ""}},
        {"degrees", unitsDegrees(), {"", "", "Degrees", "", ""}},
        {"dB per second", unitsDBPerSecond(), {"", "", "dB/s", "", ""}},
        {"dBFS", unitsDBFS(), {"", "", "dBFS", "", ""}},
        {"celsius", unitsCelsius(), {"", "", "C", "", ""}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < SCALES.size(); ++i) {
            EXPECT_EQ(c.units.format(SCALES[i]), c.shown[i]) << c.formatter << " scale " << i;
            // The two answers have to agree: a scale counts as supported exactly when it has a
            // name to show.
            EXPECT_EQ(c.units.supportsType(SCALES[i]), *c.shown[i] != '\0') << c.formatter << " scale " << i;
        }
        EXPECT_FALSE(c.units.supportsType(Type::Auto)) << c.formatter;
        EXPECT_EQ(c.units.format(Type::Auto), "") << c.formatter;
    }
}

TEST(UnitsFormatter, NamesAreReadExactlyAsWritten)
{
    // An unknown name also yields Normal, so the scale alone cannot tell HZ from hertz; the known
    // flag does. Names are case-sensitive, and the same text can mean different scales: m is mega
    // for hertz, milli for seconds and the base unit for metres.
    const struct
    {
        const UnitsFormatter& units;
        const char* name;
        Type type;
        bool known;
    } cases[] = {
        {unitsHertz(), "kHz", Type::Kilo, true},
        {unitsHertz(), "k", Type::Kilo, true},
        {unitsHertz(), "K", Type::Kilo, true},
        {unitsHertz(), "m", Type::Mega, true}, // a frequency written with "m" means megahertz
        {unitsHertz(), "M", Type::Mega, true},
        {unitsHertz(), "hertz", Type::Normal, true},
        {unitsHertz(), "HZ", Type::Normal, false},
        {unitsHertz(), "xyz", Type::Normal, false},
        {unitsSeconds(), "m", Type::Milli, true},
        {unitsSeconds(), "MS", Type::Milli, true},
        {unitsSeconds(), "mS", Type::Normal, false},
        {unitsSeconds(), "u", Type::Micro, true},
        {unitsSeconds(), "secs", Type::Normal, true},
        {unitsMetres(), "m", Type::Normal, true},
        {unitsMetres(), "metre", Type::Normal, true},
        {unitsMetres(), "metres", Type::Normal, false},
        {unitsOctaves(), " octave", Type::Normal, true}, // the blank belongs to the name
        {unitsOctaves(), "octave", Type::Normal, false},
        {unitsOctaves(), " Ocatave", Type::Normal, true},
        {unitsDegrees(), " degrees", Type::Normal, true},
        {unitsDegrees(), "degrees", Type::Normal, false},
        {unitsNone(), "", Type::Normal, false},
        {unitsNone(), "dB", Type::Normal, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.units.getType(c.name), c.type) << '"' << c.name << '"';
        EXPECT_EQ(c.units.isUnits(c.name), c.known) << '"' << c.name << '"';
    }
}

TEST(UnitsFormatter, ListsSplitAtEveryCommaAndALaterListWinsForARepeatedName)
{
    // Splitting this list leaves empty pieces between and after the commas; an empty text is still
    // not a name, and a stays the first.
    const UnitsFormatter gaps("a,,b,");
    EXPECT_TRUE(gaps.isUnits("a"));
    EXPECT_TRUE(gaps.isUnits("b"));
    EXPECT_FALSE(gaps.isUnits(""));
    EXPECT_EQ(gaps.format(Type::Normal), "a");

    // The kilo list takes "x" over from the base list; the base still shows its first name.
    const UnitsFormatter repeated("x,y", "z,x", "", "", "");
    // The constructor takes the base list first and the kilo list second, so its order is not that
    // of SCALES. Only reading x moves to kilo; showing kilo gives z, the first of its own list.
    EXPECT_EQ(repeated.getType("x"), Type::Kilo);
    EXPECT_EQ(repeated.format(Type::Normal), "x");
    EXPECT_EQ(repeated.format(Type::Kilo), "z");

    EXPECT_FALSE(UnitsFormatter().supportsType(Type::Normal));
    // Numbers outside the enumeration, above and below, get the answer of a scale that is not
    // offered.
    EXPECT_FALSE(UnitsFormatter().supportsType(static_cast<Type>(9)));
    EXPECT_EQ(UnitsFormatter().format(static_cast<Type>(-1)), "");
}

TEST(UnitsFormatter, ACopyAnswersAloneAfterEitherChanges)
{
    UnitsFormatter original("Hz");
    UnitsFormatter copy(original);
    // Both sides are changed after the copy, so a name table held in common would show up
    // whichever way the sharing went.
    original.tokeniseUnits("kHz", Type::Kilo);
    copy.tokeniseUnits("MHz", Type::Mega);
    EXPECT_TRUE(original.isUnits("kHz"));
    EXPECT_FALSE(original.isUnits("MHz"));
    EXPECT_TRUE(copy.isUnits("MHz"));
    EXPECT_FALSE(copy.isUnits("kHz"));
    EXPECT_EQ(copy.format(Type::Normal), "Hz");
}
