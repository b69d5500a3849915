#include "ostrellibrary/svclasses/SVClasses.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ostrellibrary;

namespace {

class SVClassesTest : public ::testing::Test
{
protected:
    void SetUp() override { SVClasses::initialize(); }
    void TearDown() override { SVClasses::uninitialize(); }
};

} // namespace

TEST_F(SVClassesTest, NamesByClassId)
{
    const std::pair<unsigned short, const char*> cases[] = {
        {0, "SVClassOnOff"},
        {93, "SVClassWexaAddress"},
        {5, "SVClassGain"},
        {768, "SVClassGain"},
        {179, "Vomo reserves 179 - 250"},
        {1249, "1050 - 1249 Reserved for AVB"},
        {38, "not found"},
        {41, "not found"},
        {180, "not found"},
        {1250, "not found"},
        {0xFFFF, "not found"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SVClasses::instance()->getSVClassName(c.first).str(), c.second) << c.first;
    }
    EXPECT_EQ(SVClasses::rowCount(), 318u);
}

TEST_F(SVClassesTest, CopyingANameNeverWritesPastTheBuffer)
{
    const SVClasses& table = *SVClasses::instance();
    EXPECT_EQ(table.copySVClassName(38, nullptr, 0), 10u);

    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(table.copySVClassName(38, buffer, 10), 10u);
    EXPECT_STREQ(buffer, "not found");
    EXPECT_EQ(buffer[10], '#');

    // Too small: cut to fit, zero-terminated, the full size still reported.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(table.copySVClassName(0, buffer, 5), std::strlen("SVClassOnOff") + 1);
    EXPECT_STREQ(buffer, "SVCl");
    EXPECT_EQ(buffer[5], '#');

    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(table.copySVClassName(0, buffer, 0), 13u);
    EXPECT_EQ(buffer[0], '#');
}

TEST(SVClassesLifetime, TheTableLivesWhileItHasUsers)
{
    EXPECT_EQ(SVClasses::instance(), nullptr);
    SVClasses::initialize();
    SVClasses* table = SVClasses::instance();
    SVClasses::initialize();
    EXPECT_EQ(SVClasses::instance(), table);

    SVClasses::uninitialize();
    ASSERT_NE(SVClasses::instance(), nullptr);
    EXPECT_EQ(SVClasses::instance()->getSVClassName(1).str(), "SVClassEQOnOff");

    SVClasses::uninitialize();
    EXPECT_EQ(SVClasses::instance(), nullptr);
    SVClasses::uninitialize();
    EXPECT_EQ(SVClasses::instance(), nullptr);

    char buffer[4];
    EXPECT_EQ(SVClasses::copyName(SVClasses::NotFound, buffer, sizeof buffer), 10u);
    EXPECT_STREQ(buffer, "not");
}
