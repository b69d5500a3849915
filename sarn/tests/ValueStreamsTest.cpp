#include "FailureText.h"

#include "sarn/readers/ValueStreams.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Sarn;
using SarnTest::failureOf;

TEST(ValueStreamsTest, EightBitNumbersReadAsNumbersAndRefuseWhatDoesNotFit)
{
    using namespace Sarn::ValueStreams;
    struct Case
    {
        const char* text;
        bool isSigned;
        int expected;
        const char* failure;
    };
    const Case cases[] = {
        {"255", false, 255, nullptr},
        {"256", false, 0, "Could not convert \"256\" to target type"},
        {"-1", false, 0, "Could not convert \"65535\" to target type"},
        {"-128", true, -128, nullptr},
        {"-129", true, 0, "Could not convert \"-129\" to target type"},
        {"00", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        int read = 0;
        const std::string text = failureOf([&] {
            if (c.isSigned) {
                signed char value = 1;
                in >> value;
                read = value;
            } else {
                unsigned char value = 1;
                in >> value;
                read = value;
            }
        });
        if (c.failure) {
            EXPECT_EQ(text, c.failure) << c.text;
        } else {
            EXPECT_EQ(read, c.expected) << c.text;
        }
    }
    std::istringstream none("x");
    unsigned char value = 9;
    none >> value;
    EXPECT_TRUE(none.fail());
    EXPECT_EQ(value, 0);
}

TEST(ValueStreamsTest, WritesNumbersBlocksAndWrappersAsText)
{
    using namespace Sarn::ValueStreams;
    std::ostringstream out;
    out << static_cast<unsigned char>(65) << ' ' << static_cast<signed char>(-3) << ' ';
    ValueStreams::operator<<(out, OstBlock{1, 2, 255}) << ' ';
    ValueStreams::operator<<(out, OstBlock{}) << '|' << OstPercent{12.5} << ' ' << OstError{7};
    EXPECT_EQ(out.str(), "65 -3 1,2,255 |12.5 7");

    std::istringstream in("1 2 3\nnext");
    OstBlock block;
    ValueStreams::operator>>(in, block);
    EXPECT_EQ(block, (OstBlock{1, 2, 3}));
    EXPECT_TRUE(in.good());
}
