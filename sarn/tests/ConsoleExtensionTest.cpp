// Console extensions: the consoles an extension is attached to, and that neither an extension nor
// a console that goes first leaves the other with a dangling pointer.

#include "ConsoleOnDesign.h"

#include "sarn/console/ConsoleExtension.h"

#include <gtest/gtest.h>

using namespace Sarn;

namespace {

class Recording : public ConsoleExtension
{
public:
    void consoleCreated(Console& console) override
    {
        // The base class handles the call before it is logged, so an entry in events means that
        // the base has already done its part.
        ConsoleExtension::consoleCreated(console);
        events.emplace_back("created");
    }
    void consoleDestroyed(Console& console) override
    {
        ConsoleExtension::consoleDestroyed(console);
        events.emplace_back("destroyed");
    }

    std::vector<std::string> events;
};

class ConsoleExtensionTest : public SarnTest::ConsoleOnDesign
{};

TEST_F(ConsoleExtensionTest, AnExtensionKeepsTheConsolesItIsAttachedTo)
{
    Console second(&deviceInterface(), false);
    Recording extension;
    console->addExtension(&extension);
    second.addExtension(&extension);
    // Attaching an extension again first detaches it, which gives the extra "destroyed" and
    // "created" events. The console thereby moves behind the second one in the extension's list,
    // so the expected order is second, then console.
    console->addExtension(&extension);
    EXPECT_EQ(extension.getConsoles(), (std::list<Console*>{&second, console.get()}));
    EXPECT_EQ(extension.events, (std::vector<std::string>{"created", "created", "destroyed", "created"}));

    second.removeExtension(&extension);
    EXPECT_EQ(extension.getConsoles(), std::list<Console*>{console.get()});

    OstString reply = "previous";
    // The qualified name runs the base class's own version, which declines the line and must leave
    // the reply untouched.
    EXPECT_FALSE(extension.ConsoleExtension::handleLine(*console, "ls\n", reply));
    EXPECT_EQ(reply, "previous");
}

TEST_F(ConsoleExtensionTest, AnExtensionThatGoesFirstLeavesEveryConsole)
{
    Console second(&deviceInterface(), false);
    auto extension = std::make_unique<Recording>();
    console->addExtension(extension.get());
    second.addExtension(extension.get());
    // Kept only to ask the consoles about this address; the test does not follow the pointer after
    // the reset.
    const ConsoleExtension* gone = extension.get();
    extension.reset();
    EXPECT_FALSE(console->hasExtension(gone));
    EXPECT_FALSE(second.hasExtension(gone));
    // Neither console reaches the extension again, on a line or at its end.
    EXPECT_EQ(console->parseCommand("lc\n"), "lc \"\\\\\"\n\tNode\nendlc\n");
    // A console that still listed the extension would call into a destroyed object here.
    console.reset();
}

TEST_F(ConsoleExtensionTest, AConsoleThatGoesFirstLeavesTheExtension)
{
    Recording extension;
    auto second = std::make_unique<Console>(&deviceInterface(), false);
    console->addExtension(&extension);
    second->addExtension(&extension);
    second.reset();
    EXPECT_EQ(extension.getConsoles(), std::list<Console*>{console.get()});
    // The extension outlives both consoles, so it records a "destroyed" event for each.
    console.reset();
    EXPECT_TRUE(extension.getConsoles().empty());
    EXPECT_EQ(extension.events, (std::vector<std::string>{"created", "created", "destroyed", "destroyed"}));
}

} // namespace
