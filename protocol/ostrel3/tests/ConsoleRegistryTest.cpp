// The console registry as a console extension: consoles are recorded under their device id while
// they exist, whatever order the consoles and the registry end in.

#include "ostrel3/services/Ostrel3ConsoleExtension.h"
#include "sarn/console/Console.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Sarn.h"

#include "sarn/runtime/Node.h"

#include <boost/uuid/uuid.hpp>

#include <functional>
#include <memory>
#include <utility>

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

TEST_F(ConsoleRegistryTest, InitMakesTheApplicationsOwnDeviceAndConsole)
{
    Ostrel3ConsoleExtension registry;
    registry.Init(1, 60001, "studio-mac");
    ASSERT_NE(registry.GetOwnDevice(), nullptr);
    EXPECT_EQ(registry.GetOwnDevice()->getName(), "studio-mac");
    EXPECT_EQ(registry.GetOwnDevice()->getNode().getNodeAddress(), 60001);
    const auto discos = registry.GetConsoleDiscos();
    ASSERT_EQ(discos.size(), 1u);
    EXPECT_EQ(discos.front().first, 1u);
    EXPECT_EQ(discos.front().second.ParameterCount(), 0u);
    const auto own = registry.GetConsoleByDeviceID(1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetConsole(), registry.GetOwnConsole());
    EXPECT_EQ(own->GetSource(), nullptr);
}

// A loudspeaker's record is found by device id, uuid and connection until it is released, or its
// console ends; whoever still holds it keeps its console and device, which end with the last holder.
TEST_F(ConsoleRegistryTest, ARecordIsFoundByEachKeyAndOutlivesItsReleaseWhileHeld)
{
    Ostrel3ConsoleExtension registry;
    registry.Init(1, 60001, "host");
    Ostrel3::Disco disco;
    disco.SetParameter("Classname", "VelkTarnF1");
    boost::uuids::uuid uuid{};
    uuid.data[15] = 7;
    auto* const source = reinterpret_cast<Ostrel3::ConnectionHandle>(0x1000);

    auto record = registry.AddDevice(std::make_unique<Sarn::Device>(2));
    ASSERT_TRUE(record);
    ASSERT_NE(record->GetDevice(), nullptr);
    EXPECT_FALSE(registry.GetConsoleByUUID(uuid));
    registry.ConsoleCreated(2, uuid, disco, source);
    EXPECT_EQ(registry.GetConsoleByDeviceID(2), record);
    EXPECT_EQ(registry.GetConsoleByUUID(uuid), record);
    EXPECT_EQ(registry.GetConsoleBySource(source), record);
    EXPECT_STREQ(registry.GetConsoleDiscos().back().second.GetParameter("Classname"), "VelkTarnF1");

    std::weak_ptr<Ostrel3::ConsoleInfo> watched = record;
    registry.Release(source);
    EXPECT_FALSE(registry.GetConsoleByDeviceID(2));
    EXPECT_FALSE(registry.GetConsoleByUUID(uuid));
    EXPECT_FALSE(registry.GetConsoleBySource(source));
    EXPECT_EQ(registry.GetConsoleDiscos().size(), 1u);
    EXPECT_EQ(record->GetConsole()->parseCommand("mode numbers\n"), "mode numbers\n");
    EXPECT_EQ(record->GetDevice()->getDeviceId(), 2u);
    record.reset();
    EXPECT_TRUE(watched.expired());

    // A console that ends on its own takes its record out of all three maps.
    Sarn::Device device(3);
    auto speaker = console(device);
    speaker->addExtension(&registry);
    registry.ConsoleCreated(3, uuid, disco, source);
    ASSERT_TRUE(registry.GetConsoleBySource(source));
    speaker.reset();
    EXPECT_FALSE(registry.GetConsoleByDeviceID(3));
    EXPECT_FALSE(registry.GetConsoleByUUID(uuid));
    EXPECT_FALSE(registry.GetConsoleBySource(source));
}

// A caller may keep a record while the generation stays: every change of the records moves it
// on, and lookups leave it where it is.
TEST_F(ConsoleRegistryTest, TheGenerationMovesOnWithEveryChangeOfTheRecordsOnly)
{
    Ostrel3ConsoleExtension registry;
    registry.Init(1, 60001, "host");
    Ostrel3::Disco disco;
    boost::uuids::uuid uuid{};
    uuid.data[15] = 9;
    auto* const source = reinterpret_cast<Ostrel3::ConnectionHandle>(0x2000);
    Sarn::Device device(4);
    std::unique_ptr<Sarn::Console> speaker;

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a device added", [&] { registry.AddDevice(std::make_unique<Sarn::Device>(2)); }},
        {"its connection entered", [&] { registry.ConsoleCreated(2, uuid, disco, source); }},
        {"a connection released", [&] { registry.Release(source); }},
        {"a console recorded",
         [&] {
             speaker = console(device);
             speaker->addExtension(&registry);
         }},
        {"a console forgotten", [&] { registry.RemoveConsole(4); }},
        {"a console recorded again", [&] { registry.AddConsole(4, speaker.get()); }},
        {"a console that ends", [&] { speaker.reset(); }},
    };
    for (const auto& [change, apply] : changes) {
        const std::uint64_t before = registry.GetGeneration();
        apply();
        EXPECT_GT(registry.GetGeneration(), before) << change;
        const std::uint64_t after = registry.GetGeneration();
        registry.GetConsoleBySource(source);
        registry.GetConsoleByDeviceID(2);
        registry.GetConsoleByUUID(uuid);
        registry.GetConsoleDiscos();
        EXPECT_EQ(registry.GetGeneration(), after) << change << ", then lookups";
    }
    // Nothing to change: nothing moves.
    const std::uint64_t settled = registry.GetGeneration();
    registry.Release(source);
    registry.RemoveConsole(4);
    registry.ConsoleCreated(7, uuid, disco, source);
    EXPECT_EQ(registry.GetGeneration(), settled);
}
