#include "StreamBytes.h"

#include "sarn/core/OstStringIStream.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/ValueText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Sarn;
using SarnTest::hexText;

namespace {

std::string blockText(const OstBlock& block)
{
    return hexText(SarnTest::Bytes(block.begin(), block.end()));
}

} // namespace

TEST(ValueText, IntegerTextsArePlainDecimal)
{
    EXPECT_EQ(toString(static_cast<signed char>(-128)), "-128");
    EXPECT_EQ(toString(static_cast<unsigned char>(255)), "255");
    EXPECT_EQ(toString(static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(toString(4294967295u), "4294967295");
    EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
    EXPECT_EQ(toString(OstError{4294967295u}), "4294967295");
    EXPECT_EQ(OstValue(std::numeric_limits<unsigned long long>::max()).toString(), "18446744073709551615");
    EXPECT_EQ(toString(OstString("as is")), "as is");
}

TEST(ValueText, FloatingPointTextsFollowTheFormat)
{
    const struct
    {
        double value;
        bool single;
        const char* format;
        const char* text;
    } cases[] = {
        {1e30, true, ".9fZ", "1.000000015e+30"}, // the fixed text is longer than 39 characters
        {-0.0, false, ".6fZ", "-0"},
        {0.1, true, ".6fZ", "0.1"},
        {0.1, true, ".9f", "0.100000001"},
        {1.5, false, ".6fZ", "1.5"},
        {2.0, false, ".6fZ", "2"},
        {1.0 / 3.0, false, ".6fZ", "0.333333"},
        {0.0000001, false, ".6fZ", "0"},
        {-2.5, false, ".6fZ", "-2.5"},
        {100.0, false, ".6fZ", "100"},
        {0.1, false, ".6fZ", "0.1"},
        {1e80, false, ".6fZ", "1.000000e+80"},   // longer than 79 characters in fixed notation
        {12345.678, false, ".3eZ", "1.235e+04"}, // exponent texts are never stripped
        {1.5, false, ".0f", "2"},
        {1.5, false, ".-1f", "1.500000"}, // a negative precision counts as none given
        {std::numeric_limits<double>::infinity(), false, ".6fZ", "inf"},
        {std::numeric_limits<double>::quiet_NaN(), false, ".6fZ", "nan"},
    };
    for (const auto& c : cases) {
        StringFormat format;
        format.fromString(c.format);
        const OstString text =
            c.single ? toString(static_cast<float>(c.value), format) : toString(c.value, format);
        EXPECT_EQ(text, c.text) << c.value << " " << c.format;
    }

    // Long exponent texts are cut to 39 (Float32) or 79 (Float64) characters.
    EXPECT_EQ(toString(1.0f, StringFormat(50, StringFormat::EXPONENT)), "1." + std::string(37, '0'));
    EXPECT_EQ(toString(1.0, StringFormat(100, StringFormat::EXPONENT)), "1." + std::string(77, '0'));

    OstString appended("x=");
    toString(0.5, appended, StringFormat());
    EXPECT_EQ(appended, "x=0.5");
    // Units and Percent always use the default format.
    EXPECT_EQ(toString(OstUnits{2.50}, StringFormat(3, 0)), "2.5");
    EXPECT_EQ(OstValue(OstPercent{12.0}).toString(), "12");
}

TEST(StringFormat, TextFormReadsAndWritesPrecisionNotationAndFlags)
{
    StringFormat format;
    EXPECT_EQ(format.toString(), ".6fZ");

    const struct
    {
        const char* text;
        int precision;
        unsigned flags;
        const char* written;
    } cases[] = {
        {".3e", 3, StringFormat::EXPONENT, ".3e"},
        {".2fZ", 2, StringFormat::STRIP_TRAILING_ZEROS, ".2fZ"},
        {".2Z", 2, StringFormat::STRIP_TRAILING_ZEROS, ".2fZ"}, // the Z in the notation place
        {" . 4 e Z ", 4, StringFormat::EXPONENT | StringFormat::STRIP_TRAILING_ZEROS, ".4eZ"},
        {"", 6, 0, ".6f"},   // flags cleared, precision kept
        {".Z", 6, 0, ".6f"}, // no precision can be read
    };
    for (const auto& c : cases) {
        StringFormat parsed;
        parsed.fromString(c.text);
        EXPECT_EQ(parsed.precision, c.precision) << c.text;
        EXPECT_EQ(parsed.flags, c.flags) << c.text;
        EXPECT_EQ(parsed.toString(), c.written) << c.text;
    }
}

TEST(ValueText, IntegerParsersKeepTheirOwnFallbacks)
{
    const auto parsed = [](auto zero, const char* text) {
        fromString(zero, text);
        return OstValue(zero).toString();
    };
    EXPECT_EQ(parsed(static_cast<signed char>(0), "300"), "44");
    EXPECT_EQ(parsed(static_cast<unsigned short>(0), "65536"), "0");
    EXPECT_EQ(parsed(static_cast<unsigned short>(0), "12abc"), "12");
    EXPECT_EQ(parsed(0, "  -12"), "-12");
    EXPECT_EQ(parsed(0, "4294967296"), "0");
    EXPECT_EQ(parsed(0, "x1"), "0");
    EXPECT_EQ(parsed(0u, "-1"), "4294967295");
    EXPECT_EQ(parsed(0u, "99999999999"), "4294967295");
    EXPECT_EQ(parsed(0u, "abc"), "0");
    EXPECT_EQ(parsed(OstError{}, "-2"), "4294967294");
    EXPECT_EQ(parsed(0LL, "99999999999999999999"), "9223372036854775807");
    EXPECT_EQ(parsed(0LL, "-99999999999999999999"), "-9223372036854775808");
    EXPECT_EQ(parsed(0LL, "12abc"), "12");
    EXPECT_EQ(parsed(0LL, "abc"), "0");
    EXPECT_EQ(parsed(0LL, " 99999999999999999999"), "0"); // not only figures: no saturation
    EXPECT_EQ(parsed(0LL, ""), "0");
    EXPECT_EQ(parsed(0ULL, "99999999999999999999"), "18446744073709551615");
    EXPECT_EQ(parsed(0ULL, "-1"), "18446744073709551615");
    EXPECT_EQ(parsed(0ULL, "-99999999999999999999"), "0");
    EXPECT_EQ(parsed(1.0f, "0.1"), "0.1");
    EXPECT_EQ(parsed(OstUnits{}, "2.5dB"), "2.5");
    EXPECT_EQ(parsed(1.0, "abc"), "0");
}

TEST(ValueText, ParseDoubleGivesTheValueAndWhereTheNumberEnded)
{
    const std::string longNumber = "1" + std::string(199, '0'); // read whole, whatever its length
    const struct
    {
        std::string text;
        double value;
        std::size_t position;
    } cases[] = {
        {"  -12.5e-3xyz", -0.0125, 10},
        {"1e5", 100000.0, 3},
        {"1e", 1.0, 1},
        {"1e+", 1.0, 1},
        {".5", 0.5, 2},
        {"5.", 5.0, 2},
        {"+7", 7.0, 2},
        {"abc", 0.0, 0},
        {"  abc", 0.0, 2},
        {"   ", 0.0, 0},
        {"", 0.0, 0},
        {"--5", 0.0, 0},
        {"-.e5", 0.0, 0},
        {"1d3", 1000.0, 3}, // a D exponent applies, so value and position agree
        {"2.5D-1x", 0.25, 6},
        {longNumber, 1e199, 200},
    };
    for (const auto& c : cases) {
        double value = -1.0;
        EXPECT_EQ(parseDouble(value, c.text), c.position) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(ValueText, BlockTextItemsAppendTheirBigEndianBytes)
{
    const struct
    {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"(Word)258", "01 02"},
        {"(Float32)1", "3F 80 00 00"},
        {"7[3]", "07 07 07"},
        {"(Long64)1", "00 00 00 00 00 00 00 01"},
        {"(Word) 258", "01 02"},
        {"(Word258", ""},
        {"0 7 255", "00 07 FF"},
        {"300", "2C"},
        {"(Byte)-1 (UWord)65535 (Long)-2", "FF FF FF FF FF FF FE"},
        {"(ULong)-1", "FF FF FF FF"},
        {"(ULong64)18446744073709551615", "FF FF FF FF FF FF FF FF"},
        {"(Float64)0.5", "3F E0 00 00 00 00 00 00"},
        {"(UByteX)5 (Unknown)6", "05 06"},
        {"1 [ 2 ] 3", "01 01 03"},
        {"7[0] 8", "08"},
        {"1 x 2", "01"},           // a number that cannot be read ends the parse
        {"1 2[3", "01"},           // so does a "[" without "]"
        {"(Long)99999999999", ""}, // beyond 32 bits
        {"(Float32)1e39", ""},     // beyond the float range
        {"1[70000]", ""},          // more than a Block can carry on a stream
        {"1 2[-1] 3", "01"},       // a negative count is malformed
        {"2[-4294967295]", ""},
    };
    for (const auto& c : cases) {
        OstBlock block{0xAA};
        fromString(block, c.text);
        EXPECT_EQ(blockText(block), c.bytes) << c.text;
    }

    OstBlock largest;
    fromString(largest, "1[65535]");
    EXPECT_EQ(largest.size(), 65535u);
}

TEST(ValueText, BlockTextRoundTripsThroughItsOwnForm)
{
    const OstBlock bytes{0x00, 0x07, 0xFF};
    EXPECT_EQ(toString(bytes), "0 7 255");
    OstBlock read;
    fromString(read, toString(bytes));
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(toString(OstBlock()), "");

    std::ostringstream out;
    out << std::hex << OstBigBlock{0x00, 0x07, 0xFF};
    EXPECT_EQ(out.str(), "0 7 255");
}

TEST(ValueText, BigBlockTextTakesPlainNumbersAndTightRepeats)
{
    const struct
    {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"1 2[2]", "01 02 02"},    {"1 2 [2]", "01 02"}, // a blank before the bracket ends the parse
        {"1 2[ 2]", "01 02 02"},   {"1 2[2 ]", "01"},    {"256 -1", "00 FF"},
        {"(Word)1", ""},           {"1 5[-1]", "01"},   // a negative count is malformed, not four billion
        {"1 2[4000000000]", "01"}, {"1[16777217]", ""}, // beyond the most a BigBlock text gives
    };
    for (const auto& c : cases) {
        OstBigBlock block{0xAA};
        fromString(block, c.text);
        EXPECT_EQ(blockText(block), c.bytes) << c.text;
    }

    OstBigBlock largest;
    fromString(largest, "1[16777215] 2");
    ASSERT_EQ(largest.size(), BlockTextParser::MaxBigBlockBytes);
    EXPECT_EQ(largest.back(), 2);
}
