/*
 * Checks where a network target's value comes from: an in-process override first, then the
 * environment variable named OMBREL_ plus the key, then the caller's default. It also checks how
 * the texts of ports and lists are parsed. The tests share one key, so the fixture clears both
 * sources after each of them.
 */
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Ombrel::NetworkTargets;

namespace {

class NetworkTargetsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Overrides and environment variables belong to the process, not to the fixture, so a
        // value left here would reach the next test.
        NetworkTargets::clearOverrides();
        ::unsetenv("OMBREL_TEST_KEY");
    }
};

TEST_F(NetworkTargetsTest, DefaultsWhenNothingIsSet)
{
    EXPECT_EQ(NetworkTargets::text("TEST_KEY", "http://example/feed.xml"), "http://example/feed.xml");
    EXPECT_EQ(NetworkTargets::port("TEST_KEY", 3804), 3804);
    EXPECT_EQ(NetworkTargets::list("TEST_KEY", {"a", "b"}), (std::vector<std::string>{"a", "b"}));
}

TEST_F(NetworkTargetsTest, EnvironmentOverridesAndInProcessOverrideWins)
{
    ::setenv("OMBREL_TEST_KEY", "127.0.0.1", 1);
    EXPECT_EQ(NetworkTargets::text("TEST_KEY", "192.168.1.1"), "127.0.0.1");
    NetworkTargets::setOverride("TEST_KEY", "127.0.0.2");
    EXPECT_EQ(NetworkTargets::text("TEST_KEY", "192.168.1.1"), "127.0.0.2");
    // Clearing the override uncovers the environment's value again rather than the default.
    NetworkTargets::clearOverride("TEST_KEY");
    EXPECT_EQ(NetworkTargets::text("TEST_KEY", "192.168.1.1"), "127.0.0.1");
}

TEST_F(NetworkTargetsTest, PortsOutsideTheValidRangeFallBackToTheDefault)
{
    // Blanks around a number are accepted, but trailing letters are not. 65536 is one more than 16
    // bits hold, so it must give the default instead of wrapping round to 0.
    const struct
    {
        const char* text;
        std::uint16_t expected;
    } cases[] = {{"18080", 18080}, {" 80 ", 80},  {"0", 3804}, {"65536", 3804},
                 {"-1", 3804},     {"80x", 3804}, {"", 3804},  {"999999999999", 3804}};
    for (const auto& c : cases) {
        NetworkTargets::setOverride("TEST_KEY", c.text);
        EXPECT_EQ(NetworkTargets::port("TEST_KEY", 3804), c.expected) << "text '" << c.text << "'";
    }
}

TEST_F(NetworkTargetsTest, ListsDropBlanksAndEmptyItems)
{
    // The blank between two commas and the end after the last comma both give no item, so two
    // addresses remain.
    NetworkTargets::setOverride("TEST_KEY", " 127.0.0.1, ,127.0.0.2,");
    EXPECT_EQ(NetworkTargets::list("TEST_KEY", {}), (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}));
    NetworkTargets::setOverride("TEST_KEY", "");
    EXPECT_TRUE(NetworkTargets::list("TEST_KEY", {"x"}).empty());
}

} // namespace
