/*
 * Switches the process to a locale with a decimal comma and checks that number texts, parsing and
 * printed stream output still use the point and no grouping. The fixture compiles that locale with
 * localedef, and skips the tests if it cannot be loaded. Both the C and the C++ global locale are
 * changed, so TearDown has to put both back.
 */
#include "sarn/core/ObjectOutput.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstrelOutputStream.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>

using namespace Sarn;

namespace {

// Builds a locale that writes numbers as "1.234.567,5" (comma decimal point, point grouping) in
// the test's private home, and switches the whole process to it, as a user's locale would.
class CommaLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::string home = std::getenv("HOME");
        const std::string source = home + "/comma.src";
        // The temporary stream is closed at the end of this statement, so the source is complete
        // before localedef reads it.
        std::ofstream(source) << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                 "LC_COLLATE\ncopy \"POSIX\"\nEND LC_COLLATE\n"
                                 "LC_MONETARY\ncopy \"POSIX\"\nEND LC_MONETARY\n"
                                 "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                 "grouping 3;3\nEND LC_NUMERIC\n"
                                 "LC_TIME\ncopy \"POSIX\"\nEND LC_TIME\n"
                                 "LC_MESSAGES\ncopy \"POSIX\"\nEND LC_MESSAGES\n";
        const std::string command =
            "localedef -c -f UTF-8 -i " + source + " " + home + "/locales/xx_COMMA.UTF-8 >/dev/null 2>&1";
        std::filesystem::create_directories(home + "/locales");
        // A result of -1 means that no process could be started. A localedef that runs and fails
        // is noticed at setlocale below.
        if (std::system(command.c_str()) == -1) {
            GTEST_SKIP() << "cannot run localedef";
        }
        // Has to be set before setlocale, which looks here for the compiled locale.
        setenv("LOCPATH", (home + "/locales").c_str(), 1);
        if (std::setlocale(LC_ALL, "xx_COMMA.UTF-8") == nullptr) {
            GTEST_SKIP() << "cannot build a test locale here (localedef)";
        }
        std::locale::global(std::locale("xx_COMMA.UTF-8"));
        char text[16];
        // Proves that the comma is in force; otherwise the tests would pass without testing
        // anything.
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_STREQ(text, "1,5") << "the test locale is not in effect";
    }

    void TearDown() override
    {
        // Runs after a skipped SetUp too, so later tests start in the plain locale.
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

} // namespace

TEST_F(CommaLocale, NumberTextsIgnoreTheProcessLocale)
{
    EXPECT_EQ(toString(1.5), "1.5");
    EXPECT_EQ(toString(1234567.5f, StringFormat(1, 0)), "1234567.5");
    EXPECT_EQ(toString(1.5, StringFormat(3, StringFormat::EXPONENT)), "1.500e+00");
    EXPECT_EQ(toString(1234567u), "1234567");

    double value = 0.0;
    EXPECT_EQ(parseDouble(value, "2.5"), 3u);
    EXPECT_EQ(value, 2.5);
    // The result is the number of characters read: parsing stops at the comma, so one character
    // gives 2.0.
    EXPECT_EQ(parseDouble(value, "2,5"), 1u);
    EXPECT_EQ(value, 2.0);

    OstValue units(OstUnits{});
    units.fromString("0.25");
    EXPECT_EQ(units.toDouble(), 0.25);

    OstBlock block;
    fromString(block, "(Float64)0.5 (Float32)1.5");
    // Eight bytes for 0.5 as a double, then four for 1.5 as a float, both big-endian.
    EXPECT_EQ(block, (OstBlock{0x3F, 0xE0, 0, 0, 0, 0, 0, 0, 0x3F, 0xC0, 0, 0}));

    StringFormat format;
    format.fromString(".3e");
    EXPECT_EQ(format.toString(), ".3e");

    std::ostringstream printed;
    // Only the buffer of cout is swapped. It must be put back before printed is destroyed, or cout
    // would write into a dead buffer.
    std::streambuf* previous = std::cout.rdbuf(printed.rdbuf());
    {
        ObjectOutput output(ObjectOutputType::App, 0);
        OstrelOutputStream stream(output);
        stream.writeOstULong(1234567);
        stream.writeOstFloat64(0.5);
    }
    std::cout.rdbuf(previous);
    EXPECT_EQ(printed.str(), "App : OstULong 1234567\n\nApp : OstFloat64 0.5\n\n");
}
