// The application object: its identity, the adapter choice, networking start and stop, and the
// road of a loudspeaker from its discovery answer to a framework device bound to a loudspeaker
// model, with its values applied on the GUI thread.

#include "TestApplication.h"

#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "GuiApplicationLink.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "ostrel3/runtime/RunOstrel3.h"
#include "sarn/console/Console.h"
#include "sarn/runtime/Device.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace BridgeTest;
using Ostrel3::Ostrel3GuiApplication;
using std::chrono::milliseconds;

namespace {

const char* const F1Guid = "8d3c2b1a-0f9e-4d8c-b7a6-5e4d3c2b1a0f";
const char* const S1Guid = "1b2c3d4e-5f60-4718-9a0b-1c2d3e4f5a6b";
const std::string XlrIn1 = "\\\\Node\\Output Meters\\SV\\XLR_In1";
const std::string XlrIn2 = "\\\\Node\\Output Meters\\SV\\XLR_In2";
const std::string AmpOutClip = "\\\\Node\\Output Meters\\SV\\Amp_Out_Clip";

ostrellibrary::InterfaceAddress Interface(const char* name, std::uint32_t address)
{
    ostrellibrary::InterfaceAddress entry;
    entry.name = name;
    entry.addressFamily = ostrellibrary::InterfaceAddress::Family::IPv4;
    entry.address = address;
    entry.maskFamily = ostrellibrary::InterfaceAddress::Family::IPv4;
    entry.mask = 0xFFFFFF00u;
    return entry;
}

// Hands items over as the protocol side does, from a thread of its own.
void QueueFromIoThread(Ostrel3GuiApplication& app, std::vector<Ostrel3::MarshalItem> items)
{
    std::thread([&app, &items] {
        for (Ostrel3::MarshalItem& item : items) {
            app.Queue(std::move(item));
        }
    }).join();
}

// An application with networking running and loudspeakers connected to it.
class OnLoopback : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(application.StartNetworking()); }

    // Announces the loudspeaker, takes the connection and waits until the GUI thread has bound
    // it to a loudspeaker model.
    void Connect(FakeLoudspeaker& speaker)
    {
        const int found = application.speakers().foundSpeakers()->count();
        ASSERT_TRUE(speaker.Announce(application.DatagramPort()));
        ASSERT_TRUE(speaker.Accept());
        ASSERT_TRUE(
            application.WaitFor([&] { return application.speakers().foundSpeakers()->count() > found; }));
    }

    Ostrel3::Ostrel3ConsoleExtension::Record Record(const FakeLoudspeaker& speaker)
    {
        return application.app().GetConsoleRegistry().GetConsoleByUUID(speaker.Uuid());
    }

    TestApplication application;
};

} // namespace

// The application is device 1 with a console of its own; loudspeakers get the ids after it.
TEST(Bridge, ItsOwnDeviceComesFirst)
{
    TestApplication application;
    Ostrel3GuiApplication& app = application.app();
    EXPECT_EQ(app.GetDeviceID(), 1u);
    const auto discos = app.GetConsoleRegistry().GetConsoleDiscos();
    ASSERT_EQ(discos.size(), 1u);
    EXPECT_EQ(discos.front().first, 1u);
    EXPECT_EQ(discos.front().second.ParameterCount(), 0u);
    const auto own = app.GetConsoleRegistry().GetConsoleByDeviceID(1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetSource(), nullptr);
    EXPECT_EQ(own->GetConsole(), app.GetConsoleRegistry().GetOwnConsole());

    const std::uint16_t node = app.GetNodeID();
    EXPECT_GE(node, 60000);
    EXPECT_LE(node, 65533);
    EXPECT_EQ(app.GetNodeID(), node);
    EXPECT_EQ(app.GetIdentity().DiscoInfoNode(), std::to_string(node));
    EXPECT_EQ(app.GetNextDeviceID(), 2u);
    EXPECT_EQ(app.GetNextDeviceID(), 3u);
}

TEST(Bridge, ChoosesTheAdapter)
{
    TestApplication application;
    Ostrel3GuiApplication& app = application.app();
    const auto loopback = Interface("lo", 0x7F000001u);
    const auto cellular = Interface("pdp_ip0", 0x0A400001u);
    const auto ethernet = Interface("en0", 0xC0A80105u);
    struct Case
    {
        std::vector<ostrellibrary::InterfaceAddress> interfaces;
        std::string preferred;
        const char* chosen; // null: none
    };
    const Case cases[] = {
        {{loopback, cellular, ethernet}, "", "en0"},
        {{loopback, cellular}, "", nullptr},
        {{loopback, cellular, Interface("Home", 0xC0A80107u)}, "", "Home"},
        {{loopback, ethernet}, "lo", "lo"},
        {{loopback, ethernet}, "192.168.1.5", "en0"},
        {{loopback, ethernet}, "wlan9", nullptr},
    };
    for (const Case& c : cases) {
        auto options = app.GetNetworkingOptions();
        options.interfaces = [&c] { return c.interfaces; };
        app.SetNetworkingOptions(options);
        EXPECT_EQ(app.ChooseAdapter(c.preferred), c.chosen != nullptr) << c.preferred;
        if (c.chosen) {
            ASSERT_TRUE(app.GetCurrentAdapter());
            EXPECT_EQ(app.GetCurrentAdapter()->getName(), c.chosen);
        } else {
            EXPECT_FALSE(app.GetCurrentAdapter());
        }
    }
}

// A start that fails (no such adapter, a port taken) leaves no driver, no consumer and no
// running flag behind, and the next start works.
TEST(Bridge, AFailedStartLeavesNothingBehind)
{
    TestApplication application;
    Ostrel3GuiApplication& app = application.app();
    QSignalSpy started(&app, &Ostrel3GuiApplication::startingNetworking);
    Ostrel3Test::LoopbackPeer taken = Ostrel3Test::LoopbackPeer::Listen();
    const auto original = app.GetNetworkingOptions();
    for (const auto& [adapter, port] : std::initializer_list<std::pair<std::string, std::uint16_t>>{
             {"no-such-adapter", 0}, {"127.0.0.1", taken.Port()}}) {
        auto options = original;
        options.adapter = adapter;
        options.port = port;
        app.SetNetworkingOptions(options);
        app.StartNetworkingHandler();
        EXPECT_EQ(app.GetProtocolDriver(), nullptr) << adapter;
        EXPECT_EQ(app.GetCommandResponse(), nullptr);
        EXPECT_FALSE(app.IsRunning());
        EXPECT_TRUE(app.IsStopped());
    }
    EXPECT_EQ(started.count(), 0);
    app.SetNetworkingOptions(original);
    EXPECT_TRUE(application.StartNetworking());
    EXPECT_EQ(started.count(), 1);
}

// Discovered, connected once, asked for its values, built from its model's design, bound to a
// new loudspeaker model; its meters reach the device on the GUI thread on the meter tick; when
// the connection closes the model leaves the found list and the console and device go.
TEST_F(OnLoopback, ALoudspeakerBecomesADeviceBoundToAModel)
{
    FakeLoudspeaker speaker("VelkTarnF1", F1Guid);
    Connect(speaker);
    EXPECT_TRUE(speaker.ReadUntil("Sync"));

    Nestra::SpeakerModel* model =
        application.speakers().foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(speaker.Uuid()));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->modelName(), QStringLiteral("TarnF1"));
    EXPECT_EQ(model->name(), QStringLiteral("TarnF1"));
    EXPECT_EQ(model->ipString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(model->fwVersion(), QStringLiteral("2.0.1"));
    EXPECT_EQ(model->macString(), QStringLiteral("00:50:c2:00:00:01"));

    auto record = Record(speaker);
    ASSERT_TRUE(record);
    Sarn::Device* device = record->GetDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getDeviceId(), 2u);
    EXPECT_EQ(model->device(), device);
    EXPECT_EQ(device->getName(), "TarnF1");
    EXPECT_EQ(application.app().connectionCarrying(device), record->GetSource());
    Sarn::Console& console = *record->GetConsole();
    EXPECT_FALSE(std::isnan(TestApplication::Units(console, XlrIn1)));

    // Nothing is applied off the GUI thread: the reply waits until the event loop runs.
    ASSERT_TRUE(speaker.Peer().Send("@Meters^-20^0^-18^0^-60^0^-6^1\n"));
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_NE(TestApplication::Units(console, XlrIn1), -20.0);
    const auto sent = std::chrono::steady_clock::now();
    EXPECT_TRUE(application.WaitFor([&] { return TestApplication::Units(console, XlrIn1) == -20.0; }));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, milliseconds(1000));
    EXPECT_EQ(TestApplication::Units(console, AmpOutClip), 1.0);
    // A shorter reply fills the first positions only; a longer one the eight.
    ASSERT_TRUE(speaker.Peer().Send("@Meters^-1^0^-2^0^-3\n"));
    EXPECT_TRUE(application.WaitFor([&] { return TestApplication::Units(console, XlrIn1) == -1.0; }));
    EXPECT_EQ(TestApplication::Units(console, "\\\\Node\\Output Meters\\SV\\RCA_In"), -3.0);
    EXPECT_EQ(TestApplication::Units(console, "\\\\Node\\Output Meters\\SV\\Amp_Out"), -6.0);
    ASSERT_TRUE(speaker.Peer().Send("@Meters^-4^0^-5^0^-6^0^-7^0^-8^1\n"));
    EXPECT_TRUE(application.WaitFor([&] { return TestApplication::Units(console, XlrIn1) == -4.0; }));
    EXPECT_EQ(TestApplication::Units(console, AmpOutClip), 0.0);

    // A value the loudspeaker sets is mirrored; its asking for one changes nothing.
    ASSERT_TRUE(speaker.Peer().Send("Get^Node/Output Meters/XLR_In2\nSet^Node/Output Meters/XLR_In2^-7\n"));
    EXPECT_TRUE(application.WaitFor([&] { return TestApplication::Units(console, XlrIn2) == -7.0; }));

    // The record stays usable while held, and its device goes with the last holder.
    std::weak_ptr<Ostrel3::ConsoleInfo> watched = record;
    speaker.Peer() = Ostrel3Test::LoopbackPeer::Listen(); // closes the connection
    ASSERT_TRUE(application.WaitFor([&] { return application.speakers().foundSpeakers()->count() == 0; }));
    EXPECT_FALSE(Record(speaker));
    EXPECT_EQ(application.app().GetConsoleRegistry().GetConsoleDiscos().size(), 1u);
    EXPECT_EQ(TestApplication::Units(*record->GetConsole(), XlrIn2), -7.0);
    record.reset();
    EXPECT_TRUE(watched.expired());
}

// Two loudspeakers of one model without names are numbered; a subwoofer gets the next id.
TEST_F(OnLoopback, LoudspeakersOfOneModelAreNumbered)
{
    FakeLoudspeaker first("VelkTarnF1", F1Guid);
    FakeLoudspeaker second("VelkTarnF1", "2c3d4e5f-6071-4829-8a1b-2c3d4e5f6a7b");
    FakeLoudspeaker sub("VelkTarnS1", S1Guid, "Stage left sub");
    Connect(first);
    Connect(second);
    Connect(sub);
    EXPECT_EQ(Record(first)->GetDevice()->getName(), "TarnF1");
    EXPECT_EQ(Record(second)->GetDevice()->getName(), "TarnF1(2)");
    EXPECT_EQ(Record(sub)->GetDevice()->getName(), "Stage left sub");
    EXPECT_EQ(Record(sub)->GetDevice()->getDeviceId(), 4u);
    EXPECT_EQ(application.speakers().foundSpeakers()->numDevicesOfModel(QStringLiteral("TarnF1")), 2);
}

// A connection is given only to the device it carries: an offline loudspeaker's device whose
// drawn id equals a connected loudspeaker's gets none, through every door the services use.
TEST_F(OnLoopback, AConnectionGoesOnlyToTheDeviceItCarries)
{
    FakeLoudspeaker speaker("VelkTarnF1", F1Guid);
    Connect(speaker);
    const auto record = Record(speaker);
    ASSERT_TRUE(record);
    const Sarn::Device* connected = record->GetDevice();
    ASSERT_NE(connected, nullptr);
    ASSERT_NE(record->GetSource(), nullptr);
    const Sarn::Device offline(connected->getDeviceId());

    Nestra::ServiceLocator* locator = Nestra::ServiceLocator::instance();
    ASSERT_NE(locator, nullptr);
    const Nestra::GuiApplicationLink link;
    const struct
    {
        const char* what;
        const Sarn::Device* device;
        Ostrel3::ConnectionHandle expected;
    } cases[] = {
        {"connected", connected, record->GetSource()},
        {"offline with the same id", &offline, nullptr},
        {"none", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(application.app().connectionCarrying(c.device), c.expected) << c.what;
        EXPECT_EQ(locator->getHandle(c.device), c.expected) << c.what;
        EXPECT_EQ(link.connectionOf(c.device), c.expected) << c.what;
    }
}

TEST_F(OnLoopback, AClassNameInOtherLetterCaseGetsNoConnection)
{
    FakeLoudspeaker speaker("velktarnF1", F1Guid);
    ASSERT_TRUE(speaker.Announce(application.DatagramPort()));
    EXPECT_FALSE(speaker.Accept(milliseconds(300)));
    TestApplication::ProcessEvents();
    EXPECT_EQ(application.app().GetConsoleRegistry().GetConsoleDiscos().size(), 1u);
}

// The stop does not wait for the protocol stack to go down: connections that say nothing and
// read nothing cost the GUI thread no time. A start asked for meanwhile follows once it is down.
TEST_F(OnLoopback, StoppingNeverBlocksTheGuiThread)
{
    FakeLoudspeaker first("VelkTarnF1", F1Guid);
    FakeLoudspeaker sub("VelkTarnS1", S1Guid);
    Connect(first);
    Connect(sub);
    Ostrel3GuiApplication& app = application.app();
    QSignalSpy started(&app, &Ostrel3GuiApplication::startingNetworking);

    const auto before = std::chrono::steady_clock::now();
    app.StopNetworking();
    const auto took = std::chrono::steady_clock::now() - before;
    // Saying goodbye alone keeps the stack up for 100 ms: it is still going down when the stop
    // returns.
    EXPECT_FALSE(app.IsStopped());
    EXPECT_LT(took, milliseconds(1000)) << std::chrono::duration_cast<milliseconds>(took).count() << " ms";
    EXPECT_EQ(app.GetCommandResponse(), nullptr);
    EXPECT_EQ(application.speakers().foundSpeakers()->count(), 0);
    EXPECT_EQ(app.GetConsoleRegistry().GetConsoleDiscos().size(), 1u);

    app.StartNetworking(0);
    EXPECT_TRUE(application.WaitFor([&] { return started.count() == 1; }));
    EXPECT_TRUE(app.IsRunning());
    EXPECT_NE(app.GetProtocolDriver(), nullptr);
}

// An item whose handling throws is dropped; the items behind it are still applied, and nothing
// leaves the slot.
TEST_F(OnLoopback, AFailingItemDoesNotStopTheOthers)
{
    Ostrel3GuiApplication& app = application.app();
    int seen = 0;
    QObject::connect(&app, &Ostrel3GuiApplication::gotFirmwareUpdateInfo, &app, [&seen] {
        if (++seen == 1) {
            throw std::runtime_error("the firmware service failed");
        }
    });
    QueueFromIoThread(app, {Ostrel3::FirmwareUpdateModeItem{}, Ostrel3::FirmwareUpdateModeItem{}});
    EXPECT_NO_THROW(TestApplication::WaitFor([&] { return seen == 2; }, milliseconds(1000)));
    EXPECT_EQ(seen, 2);
}

// Replies that only acknowledge (discovery answers come from every loudspeaker every second or
// so) do not wake the GUI thread; an item it applies does.
TEST_F(OnLoopback, AcknowledgementsDoNotWakeTheGuiThread)
{
    Ostrel3GuiApplication& app = application.app();
    QSignalSpy woken(&app, &Ostrel3GuiApplication::NodeStateChanged);
    QueueFromIoThread(app, {Ostrel3::SetIPItem{}, Ostrel3::RebootItem{}, Ostrel3::GoodbyeItem{},
                            Ostrel3::DiscoItem{}, Ostrel3::SubscribeItem{}, Ostrel3::UnsubscribeItem{}});
    EXPECT_EQ(woken.count(), 0);
    QueueFromIoThread(app, {Ostrel3::FirmwareUpdateModeItem{}});
    EXPECT_EQ(woken.count(), 1);
}

// Values still waiting for a connection that has closed are dropped; items waiting when
// networking stops are never applied.
TEST_F(OnLoopback, StaleItemsAreDropped)
{
    FakeLoudspeaker speaker("VelkTarnF1", F1Guid);
    Connect(speaker);
    auto record = Record(speaker);
    Ostrel3GuiApplication& app = application.app();
    QueueFromIoThread(app, {Ostrel3::ModifyValueItem{XlrIn1, "-33", record->GetSource(), true},
                            Ostrel3::NodeDisconnectedItem{speaker.Uuid(), record->GetSource()}});
    TestApplication::WaitFor([&] { return !Record(speaker); });
    EXPECT_FALSE(Record(speaker));
    EXPECT_NE(TestApplication::Units(*record->GetConsole(), XlrIn1), -33.0);

    QSignalSpy firmware(&app, &Ostrel3GuiApplication::gotFirmwareUpdateInfo);
    QueueFromIoThread(app, {Ostrel3::FirmwareUpdateModeItem{}});
    app.StopNetworking();
    TestApplication::WaitFor([&] { return app.IsStopped(); });
    EXPECT_EQ(firmware.count(), 0);
    QueueFromIoThread(app, {Ostrel3::FirmwareUpdateModeItem{}});
    TestApplication::ProcessEvents();
    EXPECT_EQ(firmware.count(), 0);
}

// A loudspeaker that stops answering is dropped after the keep-alive time-out and leaves the
// found list; when it announces itself again it is connected and found again, on a new device.
TEST(Bridge, ASilentLoudspeakerIsDroppedAndFoundAgain)
{
    // Silent loudspeakers are dropped after 2 s: with the half second of a 20 ms keep-alive second,
    // a busy machine under the sanitizers dropped this one before it had been found.
    TestApplication application(TestApplication::FastTimings());
    ASSERT_TRUE(application.StartNetworking());
    Nestra::SpeakerListModel& found = *application.speakers().foundSpeakers();
    auto speaker = std::make_unique<FakeLoudspeaker>("VelkTarnS1", S1Guid);
    ASSERT_TRUE(speaker->Announce(application.DatagramPort()));
    ASSERT_TRUE(speaker->Accept());
    ASSERT_TRUE(application.WaitFor([&] { return found.count() == 1; }));

    ASSERT_TRUE(application.WaitFor([&] { return found.count() == 0; }));
    EXPECT_EQ(application.app().GetConsoleRegistry().GetConsoleDiscos().size(), 1u);

    speaker = std::make_unique<FakeLoudspeaker>("VelkTarnS1", S1Guid);
    ASSERT_TRUE(speaker->Announce(application.DatagramPort()));
    ASSERT_TRUE(speaker->Accept());
    ASSERT_TRUE(application.WaitFor([&] { return found.count() == 1; }));
    const auto record = application.app().GetConsoleRegistry().GetConsoleByUUID(speaker->Uuid());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetDevice()->getDeviceId(), 3u);
}

// Suspension stops networking; any other return of the application starts it again.
TEST_F(OnLoopback, TheApplicationsStateStartsAndStopsNetworking)
{
    Ostrel3GuiApplication& app = application.app();
    app.StartStopNetworking(Qt::ApplicationSuspended);
    EXPECT_EQ(app.GetCommandResponse(), nullptr);
    ASSERT_TRUE(application.WaitFor([&] { return app.IsStopped() && !app.IsRunning(); }));
    app.StartStopNetworking(Qt::ApplicationActive);
    EXPECT_TRUE(application.WaitFor([&] { return app.IsRunning() && app.GetCommandResponse() != nullptr; }));
}

// A matched loudspeaker of the venue that comes back keeps its name and model; its whole state
// arrives as a sync document; its meters are polled once asked for.
TEST_F(OnLoopback, AMatchedVenueLoudspeakerIsFoundAgainWithItsName)
{
    FakeLoudspeaker speaker("VelkTarnS2", S1Guid);
    auto* saved = new Nestra::SpeakerModel(&application.speakers());
    saved->setModel(QStringLiteral("TarnS2"));
    saved->setName(QStringLiteral("Left sub"));
    saved->setKey(Nestra::SpeakersModeModel::keyOf(speaker.Uuid()));
    saved->setWasMatched(true);
    application.speakers().venueSpeakers()->add(saved);

    Connect(speaker);
    EXPECT_EQ(application.speakers().foundSpeakers()->deviceAt(0), saved);
    const auto record = Record(speaker);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetDevice()->getName(), "Left sub");
    EXPECT_EQ(saved->device(), record->GetDevice());

    ASSERT_TRUE(
        speaker.Peer().Send("@Sync^{\"Node\":{\"Output "
                            "Meters\":{\"XLR_In2\":\"-9\",\"Nonexistent\":\"1\",\"RCA_In\":\"-12\"}}}\n"));
    EXPECT_TRUE(
        application.WaitFor([&] { return TestApplication::Units(*record->GetConsole(), XlrIn2) == -9.0; }));
    EXPECT_EQ(TestApplication::Units(*record->GetConsole(), "\\\\Node\\Output Meters\\SV\\RCA_In"), -12.0);

    application.app().AddMeter(speaker.Uuid(), "");
    EXPECT_TRUE(speaker.ReadUntil("Meters"));

    // Gone again, it stays in the venue, offline, and lets go of the connection's device: its
    // settings stay on an offline device of its own.
    const Sarn::Device* connectionDevice = record->GetDevice();
    speaker.Peer() = Ostrel3Test::LoopbackPeer::Listen();
    ASSERT_TRUE(application.WaitFor([&] { return application.speakers().foundSpeakers()->count() == 0; }));
    EXPECT_EQ(application.speakers().venueSpeakers()->deviceAt(0), saved);
    EXPECT_NE(saved->device(), connectionDevice);
    EXPECT_EQ(saved->device(), saved->offlineDevice());
    EXPECT_FALSE(saved->isNodeOnline());
}

// The application state's meter settings reach the running stack, and so do their changes.
TEST_F(OnLoopback, TheApplicationStatesSettingsReachTheStack)
{
    FakeLoudspeaker speaker("VelkTarnF1", F1Guid);
    Connect(speaker);
    // Commands wait for the reply to the outstanding one: the sync request is answered first.
    ASSERT_TRUE(speaker.ReadUntil("Sync"));
    ASSERT_TRUE(speaker.Peer().Send("@Sync^{}\n"));
    // The system model subscribed the found loudspeaker's meters at the fast pace; the test's own
    // subscription below stands alone.
    application.speakers().foundSpeakers()->deviceAt(0)->changeSubscriptions({});
    application.state().setSlowMeters(true);
    // Meter requests queued before the change still arrive, behind the replies they waited for;
    // each is answered, since the next command waits for that answer.
    for (int queued = 0; queued < 20 && speaker.ReadUntil("Meters", milliseconds(300)); ++queued) {
        ASSERT_TRUE(speaker.Peer().Send("@Meters^-20^0^-18^0^-60^0^-6^1\n"));
    }
    application.app().AddMeter(speaker.Uuid(), "");
    EXPECT_FALSE(speaker.ReadUntil("Meters", milliseconds(400)));
    application.state().setSlowMeters(false);
    EXPECT_TRUE(speaker.ReadUntil("Meters"));
}

// Only connections this side opened to a loudspeaker become devices: not a peer's own visit, and
// not a connection that failed.
TEST_F(OnLoopback, OnlyConnectionsItMadeBecomeDevices)
{
    Ostrel3Test::LoopbackPeer visit = Ostrel3Test::LoopbackPeer::Connect(application.ControlPort());
    EXPECT_FALSE(visit.ReadLines(1).empty()); // asked who it is; it does not say
    const std::uint16_t nobody = Ostrel3Test::LoopbackPeer::UnusedPort();
    const std::string reply =
        "@Disco^classname^VelkTarnF1^ip^127.0.0.1^port^" + std::to_string(nobody) + "^guid^" + F1Guid + "\n";
    ASSERT_TRUE(Ostrel3Test::LoopbackPeer::Datagram("127.0.0.1", 0)
                    .SendTo(reply, "127.0.0.1", application.DatagramPort()));
    TestApplication::RunEventsFor(milliseconds(300));
    EXPECT_EQ(application.app().GetConsoleRegistry().GetConsoleDiscos().size(), 1u);
    EXPECT_EQ(application.speakers().foundSpeakers()->count(), 0);

    // The same loudspeaker, reachable, is then connected normally.
    FakeLoudspeaker speaker("VelkTarnF1", F1Guid);
    Connect(speaker);
    EXPECT_EQ(application.app().GetConsoleRegistry().GetConsoleDiscos().size(), 2u);
}
