// The console registry as a console extension: consoles are recorded under their device id while
// they exist, whatever order the consoles and the registry end in.

#include "ostrel3/services/Ostrel3ConsoleExtension.h"
#include "sarn/console/Console.h"
#include "sarn/core/Device.h"
#include "sarn/core/Sarn.h"

#include <boost/uuid/uuid.hpp>

#include <memory>

#include <gtest/gtest.h>

using Ostrel3::Ostrel3ConsoleExtension;

namespace {

class ConsoleRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { Sarn::startup(); }
    void TearDown() override { Sarn::shutdown(); }

    std::unique_ptr<Sarn::Console> console(Sarn::Device& device)
    {
        return std::make_unique<Sarn::Console>(&device.getOstInterface(), false);
    }
};

} // namespace

TEST_F(ConsoleRegistryTest, AConsoleIsRecordedWhileItExists)
{
    Sarn::Device device(5);
    Ostrel3ConsoleExtension registry;
    auto speaker = console(device);
    speaker->addExtension(&registry);
    ASSERT_NE(registry.GetConsoleByDeviceID(5), nullptr);
    EXPECT_EQ(registry.GetConsoleByDeviceID(5)->GetConsole(), speaker.get());

    Ostrel3::Disco disco;
    disco.SetParameter("Classname", "TarnF1");
    boost::uuids::uuid uuid{};
    uuid.data[0] = 0x42;
    registry.ConsoleCreated(5, uuid, disco, nullptr);
    EXPECT_EQ(registry.GetConsoleByDeviceID(5)->GetUUID(), uuid);
    ASSERT_EQ(registry.GetConsoleDiscos().size(), 1u);

    // The registry adds no commands: lines reach the console as they are.
    EXPECT_EQ(speaker->parseCommand("mode numbers\n"), "mode numbers\n");

    speaker.reset();
    EXPECT_EQ(registry.GetConsoleByDeviceID(5), nullptr);
    EXPECT_TRUE(registry.GetConsoleDiscos().empty());
    EXPECT_TRUE(registry.getConsoles().empty());
}

TEST_F(ConsoleRegistryTest, TheEndOfAReplacedConsoleLeavesItsSuccessorsRecord)
{
    Sarn::Device device(5);
    Ostrel3ConsoleExtension registry;
    auto first = console(device);
    auto second = console(device);
    first->addExtension(&registry);
    second->addExtension(&registry);
    first.reset();
    ASSERT_NE(registry.GetConsoleByDeviceID(5), nullptr);
    EXPECT_EQ(registry.GetConsoleByDeviceID(5)->GetConsole(), second.get());
}

TEST_F(ConsoleRegistryTest, EitherMayEndFirst)
{
    Sarn::Device device(5);
    auto speaker = console(device);
    const Sarn::ConsoleExtension* gone = nullptr;
    {
        Ostrel3ConsoleExtension registry;
        speaker->addExtension(&registry);
        gone = &registry;
    }
    EXPECT_FALSE(speaker->hasExtension(gone));
    EXPECT_EQ(speaker->parseCommand("mode strings\n"), "mode strings\n");

    // A record removed by hand before the console ends: the console still leaves the registry.
    auto registry = std::make_unique<Ostrel3ConsoleExtension>();
    speaker->addExtension(registry.get());
    registry->RemoveConsole(5);
    speaker.reset();
    EXPECT_TRUE(registry->getConsoles().empty());
    registry.reset();
}
