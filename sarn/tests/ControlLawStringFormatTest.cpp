/*
 * Checks how a number format is read from a text such as ".6fZU[A]" into precision, flags and
 * scale, and how it is written back. Reading changes an existing format, so each case states the
 * scale held before, and the text written may differ from the text read.
 */
#include "sarn/laws/ControlLawStringFormat.h"

#include <gtest/gtest.h>

using namespace Sarn;
using Type = UnitsFormatter::UnitsType;

TEST(ControlLawStringFormat, TextFormsReadAndWriteBack)
{
    // The constants are named after the letters they stand for in the texts, except that E is
    // written as a small "e" in place of "f".
    constexpr unsigned Z = StringFormat::STRIP_TRAILING_ZEROS;
    constexpr unsigned E = StringFormat::EXPONENT;
    constexpr unsigned D = ControlLawStringFormat::USE_LAW_FORMAT;
    constexpr unsigned U = ControlLawStringFormat::SHOW_UNITS;
    // The scale held before matters when the text gives no known scale code: ".1f[x]" on Milli
    // stays Milli and is written as ".1f[m]".
    const struct
    {
        Type scaleBefore;
        const char* text;
        int precision;
        unsigned flags;
        Type scale;
        const char* written;
    } cases[] = {
        {Type::Auto, ".6fZU[A]", 6, Z | U, Type::Auto, ".6fZU[A]"},
        {Type::Auto, ".2f[K]", 2, 0, Type::Kilo, ".2f[K]"},
        // Flags are written in the order Z, U, D; a text without a scale code keeps the scale.
        {Type::Auto, ".3eDU", 3, E | D | U, Type::Auto, ".3eUD[A]"},
        {Type::Kilo, ".3fZ", 3, Z, Type::Kilo, ".3fZ[K]"},
        {Type::Normal, ".1f[KM]", 1, 0, Type::Mega, ".1f[M]"}, // the last letter wins
        {Type::Normal, ".1f[m u]", 1, 0, Type::Micro, ".1f[u]"},
        {Type::Milli, ".1f[x]", 1, 0, Type::Milli, ".1f[m]"},
        {Type::Milli, ".1f[", 1, 0, Type::Milli, ".1f[m]"}, // ends with the text
        {Type::Auto, ".0fUDZ[N]", 0, Z | U | D, Type::Normal, ".0fZUD[N]"},
        {Type::Auto, ".1fQ?U", 1, U, Type::Auto, ".1fU[A]"}, // unknown letters are ignored
    };
    for (const auto& c : cases) {
        // Reading starts from precision 6 and no flags, so the expected flags can have come from
        // nowhere but the text.
        ControlLawStringFormat format(6, 0, c.scaleBefore);
        format.fromString(c.text);
        EXPECT_EQ(format.precision, c.precision) << c.text;
        EXPECT_EQ(format.flags, c.flags) << c.text;
        EXPECT_EQ(format.scale, c.scale) << c.text;
        EXPECT_EQ(format.toString(), c.written) << c.text;
    }
    // A default format has 6 digits, stripped zeros, units and automatic scale. Passing flags
    // replaces the default ones, which is why the "Z" is missing in the next check.
    EXPECT_EQ(ControlLawStringFormat().toString(), ".6fZU[A]");
    EXPECT_EQ(ControlLawStringFormat(1, ControlLawStringFormat::SHOW_UNITS).toString(), ".1fU[A]");
}
