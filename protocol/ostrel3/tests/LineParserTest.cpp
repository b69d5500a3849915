#include "CaseName.h"
#include "ostrel3/wire/BatchParser.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/Formatter.h"
#include "ostrel3/wire/LineTokens.h"
#include "ostrel3/wire/MachineParser.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Ostrel3;

namespace {

using Tokens = std::vector<std::string>;

struct ParseCase
{
    const char* name;
    std::string line;
    std::int32_t maximum;
    Tokens expected;
};

// The case name stands for the case in test names.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineParsing : public ::testing::TestWithParam<ParseCase>
{};

TEST_P(LineParsing, SplitsIntoTokens)
{
    const ParseCase& c = GetParam();
    Tokens tokens;
    CommandLineParser().ParseLine(c.line, tokens, c.maximum);
    EXPECT_EQ(tokens, c.expected);

    // The dispatch's cut gives the same tokens, in a buffer a longer line used before.
    LineTokens cut;
    CommandLineParser().Tokenise("Set^A much longer line than any case^with^many^tokens^in^it", cut);
    CommandLineParser().Tokenise(c.line, cut, c.maximum);
    Tokens viewed;
    for (std::size_t i = 0; i < cut.Count(); ++i) {
        viewed.emplace_back(cut.View(i));
        EXPECT_EQ(std::string(cut.Text(i)), viewed.back()); // zero-terminated where it ends
    }
    EXPECT_EQ(viewed, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, LineParsing,
    ::testing::Values(
        ParseCase{"TrimsAroundTokens", "Get^ Path one ^Format", -1, {"Get", "Path one", "Format"}},
        ParseCase{"EscapedSeparator", "a\\^b^c", -1, {"a^b", "c"}},
        ParseCase{"TrailingBackslashDropped", "a^b\\", -1, {"a", "b"}},
        ParseCase{"QuotesStayEscapesGo", "Set^x^\"a\\\"b\"", -1, {"Set", "x", "\"a\"b\""}},
        ParseCase{"MaximumKeepsTheRestWhole", "Batch^7^Data^Set^x^1", 3, {"Batch", "7", "Data", "Set^x^1"}},
        ParseCase{"RestKeepsBackslashesAndLeadingSpace", "a^b^ c\\^d  ", 1, {"a", "b^ c\\^d"}},
        ParseCase{"EmptyLineIsOneEmptyToken", "", -1, {""}},
        ParseCase{"EverySeparatorCounts", "a^^b^", -1, {"a", "", "b", ""}},
        ParseCase{"EscapedSpaceIsKept", "a^ \\ b", -1, {"a", " b"}},
        ParseCase{"BackspaceRemovesPreviousCharacter", "Sett\b^x", -1, {"Set", "x"}},
        ParseCase{"BackspaceAtStartDoesNothing", "\bGet", -1, {"Get"}}),
    OmbrelTest::CaseName());

TEST(Parsers, ModesAndSeparators)
{
    EXPECT_NE(MachineParser().QuoteMode(), 0);
    EXPECT_FALSE(MachineParser().NeedsPreprocessing());
    EXPECT_TRUE(CommandLineParser().NeedsPreprocessing());
    EXPECT_EQ(ErrorParser().QuoteMode(), 0);
    EXPECT_EQ(BatchParser().QuoteMode(), 0);
    EXPECT_EQ(MachineParser().Separator(), '^');
    EXPECT_EQ(BatchParser().Separator(), '^');
}

TEST(Parsers, MachineParserKeepsBackspaces)
{
    Tokens tokens;
    MachineParser().ParseLine("a\bb", tokens);
    EXPECT_EQ(tokens, Tokens{"a\bb"});
}

TEST(Formatter, WrapCharsFollowTheQuoteMode)
{
    char quoting[4];
    Formatter(MachineParser()).MakeWrapChars(quoting);
    EXPECT_STREQ(quoting, "^\"\\");
    char verbatim[4];
    Formatter(ErrorParser()).MakeWrapChars(verbatim);
    EXPECT_STREQ(verbatim, "");
}

} // namespace
