// The application object against test loudspeakers on loopback addresses, end to end: discovery,
// one connection per loudspeaker, the framework device and console built for each, values both
// ways, meters, a loudspeaker that goes silent and comes back, the firmware-update mode and
// firmware images.
//
// The application runs on 127.0.0.1 with the ports the system chooses; the loudspeakers take the
// application's UDP port on addresses of their own, and the discovery targets name them.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "App/ServiceLocator.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "common/NetworkTargets.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "ostrel3/services/FirmwareUpdateCollection.h"
#include "sarn/runtime/Device.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using OmbrelTest::TestLoudspeaker;

namespace {

const std::string Gain = "Node/Output Gain/Channel_1_Gain";
const std::string MeterLine = "@Meters^-20^0^-18^0^-60^0^-6^1";

class BridgeEndToEnd : public ::testing::Test
{
protected:
    // The two loopback addresses the test's loudspeakers use: the discovery targets name them.
    // Every test has its own, so tests running at once never meet.
    void Start(const std::string& first, const std::string& second)
    {
        m_addresses = {first, second};
        TestApplication::AimDiscoveryAt(first, second);
        m_application = std::make_unique<TestApplication>(TestApplication::FastTimings());
        ASSERT_TRUE(m_application->StartNetworking());
        m_port = m_application->DatagramPort();
    }

    void TearDown() override
    {
        m_loudspeakers.clear();
        m_application.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    Ostrel3::Ostrel3GuiApplication& App() { return m_application->app(); }

    template <typename Predicate>
    static bool WaitFor(Predicate predicate)
    {
        return TestApplication::WaitFor(predicate);
    }

    // A loudspeaker of the design on the test's first or second address, answering at the
    // application's port; before is done to it before it starts.
    TestLoudspeaker& AddLoudspeaker(std::size_t index, const std::string& design,
                                    const std::string& className = "",
                                    const std::function<void(TestLoudspeaker&)>& before = {})
    {
        TestLoudspeaker::Options options;
        options.address = m_addresses.at(index);
        options.port = m_port;
        options.firmwarePort = m_firmwarePort;
        options.design = design;
        options.className = className;
        m_loudspeakers.push_back(std::make_unique<TestLoudspeaker>(options));
        if (before) {
            before(*m_loudspeakers.back());
        }
        EXPECT_TRUE(m_loudspeakers.back()->Start());
        // The upload port is one network target: every loudspeaker of the test takes the first's.
        m_firmwarePort = m_loudspeakers.back()->FirmwarePort();
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwarePort,
                                            std::to_string(m_firmwarePort));
        return *m_loudspeakers.back();
    }

    Nestra::SpeakerModel* Found(const TestLoudspeaker& loudspeaker)
    {
        return m_application->speakers().foundSpeakers()->findKey(
            Nestra::SpeakersModeModel::keyOf(loudspeaker.Guid()));
    }

    // The application's console of the loudspeaker, or null.
    Sarn::Console* ConsoleOf(const TestLoudspeaker& loudspeaker)
    {
        const auto record = App().GetConsoleRegistry().GetConsoleByUUID(loudspeaker.Guid());
        return record ? record->GetConsole() : nullptr;
    }

    // A value of the application's device of the loudspeaker at a protocol path; NaN when there
    // is none.
    double AppValue(const TestLoudspeaker& loudspeaker, const std::string& path)
    {
        Sarn::Console* console = ConsoleOf(loudspeaker);
        return console ? TestApplication::Units(*console, OmbrelTest::LoudspeakerModel::ConsolePathOf(path))
                       : std::nan("");
    }

    static std::string ModelValue(TestLoudspeaker& loudspeaker, const std::string& path)
    {
        std::string value;
        loudspeaker.Model().Value(path, value);
        return value;
    }

    // A value change sent through the application's command interface on the loudspeaker's
    // connection.
    void SendSet(const TestLoudspeaker& loudspeaker, const std::string& path, const char* value)
    {
        const Ostrel3::ConnectionHandle connection = App().connectionCarrying(Found(loudspeaker)->device());
        ASSERT_NE(connection, nullptr);
        App().GetCommandResponse()->SendSetValue(connection, path.c_str(), value, nullptr);
    }

    // How many bare "Sync" requests the loudspeaker received.
    static long Syncs(const TestLoudspeaker& loudspeaker)
    {
        const std::vector<std::string> received = loudspeaker.ReceivedCommands();
        return std::count(received.begin(), received.end(), "Sync");
    }

    // Lets the application run for a while (a few discovery bursts and keep-alive checks).
    static void Run(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        WaitFor([&clock, milliseconds] { return clock.elapsed() >= milliseconds; });
    }

    std::unique_ptr<TestApplication> m_application;
    std::vector<std::string> m_addresses;
    std::uint16_t m_port = 0;
    std::uint16_t m_firmwarePort = 0;
    std::vector<std::unique_ptr<TestLoudspeaker>> m_loudspeakers;
};

TEST_F(BridgeEndToEnd, FindsTwoLoudspeakersConnectsOnceToEachAndCarriesAGainChange)
{
    Start("127.0.21.2", "127.0.21.3");
    TestLoudspeaker& full = AddLoudspeaker(
        0, "TarnF1", "", [](TestLoudspeaker& loudspeaker) { loudspeaker.Model().SetValue(Gain, "-9"); });
    TestLoudspeaker& sub = AddLoudspeaker(1, "TarnS1");

    ASSERT_TRUE(WaitFor([&] { return Found(full) && Found(sub); }));
    EXPECT_EQ(Found(full)->modelName(), "TarnF1");
    EXPECT_EQ(Found(sub)->modelName(), "TarnS1");
    EXPECT_EQ(Found(sub)->ipString(), "127.0.21.3");

    // Each device is built from its design, and each loudspeaker is asked for all its values once.
    for (TestLoudspeaker* loudspeaker : {&full, &sub}) {
        ASSERT_TRUE(WaitFor([&] { return AppValue(*loudspeaker, "Node/Output Meters/Amp_Out_Clip") == 0; }))
            << loudspeaker->ClassName();
        EXPECT_TRUE(WaitFor([&] { return Syncs(*loudspeaker) > 0; })) << loudspeaker->ClassName();
    }
    // The answer carries every value of the loudspeaker.
    EXPECT_TRUE(WaitFor([&] { return AppValue(full, Gain) == -9; })) << AppValue(full, Gain);
    EXPECT_FALSE(std::isnan(AppValue(full, "Node/Crossover/Bypass")));
    EXPECT_TRUE(std::isnan(AppValue(sub, "Node/Crossover/Bypass"))); // a subwoofer has no crossover

    // Discovery goes on; the loudspeakers keep their one connection.
    Run(500);
    for (TestLoudspeaker* loudspeaker : {&full, &sub}) {
        EXPECT_EQ(loudspeaker->AcceptedConnections(), 1) << loudspeaker->ClassName();
        EXPECT_EQ(Syncs(*loudspeaker), 1) << loudspeaker->ClassName();
    }
    EXPECT_EQ(m_application->speakers().foundSpeakers()->count(), 2);

    // A gain change sent through the application reaches the loudspeaker's model, and the
    // loudspeaker's answer the application's device.
    SendSet(sub, Gain, "-6");
    EXPECT_TRUE(WaitFor([&] { return ModelValue(sub, Gain) == "-6"; })) << ModelValue(sub, Gain);
    EXPECT_TRUE(WaitFor([&] { return AppValue(sub, Gain) == -6; })) << AppValue(sub, Gain);
    EXPECT_EQ(ModelValue(full, Gain), "-9");
}

TEST_F(BridgeEndToEnd, WrongCaseClassNameGetsNoConnection)
{
    Start("127.0.21.4", "127.0.21.5");
    TestLoudspeaker& right = AddLoudspeaker(0, "TarnF1");
    TestLoudspeaker& wrong = AddLoudspeaker(1, "TarnF1", "velktarnF1");

    ASSERT_TRUE(WaitFor([&] { return Found(right) != nullptr; }));
    // Both were asked and answered; bursts go on to both while the time passes.
    Run(500);
    const std::vector<std::string> asked = wrong.ReceivedCommands();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [](const std::string& line) { return line.rfind("Disco^", 0) == 0; }));
    EXPECT_EQ(wrong.AcceptedConnections(), 0);
    EXPECT_EQ(Found(wrong), nullptr);
    EXPECT_EQ(right.AcceptedConnections(), 1);
}

TEST_F(BridgeEndToEnd, SilentLoudspeakerIsDroppedAndFoundAgain)
{
    Start("127.0.21.6", "127.0.21.7");
    TestLoudspeaker& loudspeaker = AddLoudspeaker(0, "TarnS1");
    ASSERT_TRUE(WaitFor([&] { return Found(loudspeaker) != nullptr; }));
    // The system information knows the device (the system model enters every found one).
    Nestra::TraveskInformation& information = *m_application->speakers().information();
    Sarn::Device* device = Found(loudspeaker)->device();
    information.addDevice(device, "");
    ASSERT_NE(information.viewOf(device), nullptr);

    loudspeaker.SetSilent(true);
    ASSERT_TRUE(WaitFor([&] { return Found(loudspeaker) == nullptr; }));
    // Its device and console went with the connection, and the system information forgot the
    // device before it went.
    EXPECT_TRUE(WaitFor([&] { return ConsoleOf(loudspeaker) == nullptr; }));
    EXPECT_EQ(information.viewOf(device), nullptr); // compares the address only
    EXPECT_TRUE(WaitFor([&] { return loudspeaker.OpenConnections() == 0; }));

    loudspeaker.SetSilent(false);
    ASSERT_TRUE(WaitFor([&] { return Found(loudspeaker) != nullptr; }));
    // The application lists the loudspeaker as soon as it answers discovery; the loudspeaker
    // counts the connection when its own thread accepts it, which may come a little later.
    EXPECT_TRUE(WaitFor([&] { return loudspeaker.AcceptedConnections() == 2; }));
    EXPECT_TRUE(WaitFor([&] { return AppValue(loudspeaker, Gain) == 0; }));
    EXPECT_EQ(loudspeaker.AcceptedConnections(), 2) << "one new connection, not several";

    // Its meter replies reach the new console, not the one the application wrote them to before.
    m_application->speakers().changeSubscriptions(false);
    SendSet(loudspeaker, Gain, "-3");
    ASSERT_TRUE(WaitFor([&] { return AppValue(loudspeaker, Gain) == -3; }));
    ASSERT_EQ(loudspeaker.SendToAll(MeterLine), 1);
    EXPECT_TRUE(WaitFor([&] { return AppValue(loudspeaker, "Node/Output Meters/Amp_Out_Clip") == 1; }));
    EXPECT_EQ(AppValue(loudspeaker, "Node/Output Meters/XLR_In1"), -20);
}

TEST_F(BridgeEndToEnd, MeterRepliesReachTheDevice)
{
    Start("127.0.21.8", "127.0.21.9");
    TestLoudspeaker& loudspeaker = AddLoudspeaker(0, "TarnF1");
    ASSERT_TRUE(WaitFor([&] { return Found(loudspeaker) != nullptr; }));
    // A found loudspeaker's meters are polled; the polling stops here, so its own answers do not
    // overwrite the line the test sends.
    m_application->speakers().changeSubscriptions(false);
    // The answer to this change follows the answer to the request for all values: once it is
    // applied, no earlier answer can overwrite the meters any more.
    SendSet(loudspeaker, Gain, "-3");
    ASSERT_TRUE(WaitFor([&] { return AppValue(loudspeaker, Gain) == -3; }));
    ASSERT_LT(AppValue(loudspeaker, "Node/Output Meters/XLR_In1"), -100);

    const std::string in1 = "Node/Output Meters/XLR_In1";
    const std::string clip = "Node/Output Meters/Amp_Out_Clip";
    // Held for the next meter tick (the queue's own cases show how), then applied whole.
    ASSERT_EQ(loudspeaker.SendToAll(MeterLine), 1);
    ASSERT_TRUE(WaitFor([&] { return AppValue(loudspeaker, clip) == 1; }));
    EXPECT_EQ(AppValue(loudspeaker, in1), -20);
    EXPECT_EQ(AppValue(loudspeaker, "Node/Output Meters/XLR_In2"), -18);
    EXPECT_EQ(AppValue(loudspeaker, "Node/Output Meters/Amp_Out"), -6);

    // Meters the application polls come the same way.
    loudspeaker.SetMeterReply("@Meters^-30^0^-18^0^-60^0^-6^0");
    App().AddMeter(loudspeaker.Guid(), "");
    EXPECT_TRUE(WaitFor([&] { return AppValue(loudspeaker, in1) == -30; })) << AppValue(loudspeaker, in1);
    EXPECT_EQ(AppValue(loudspeaker, clip), 0);

    // So do single values polled by path: the loudspeaker's answer to "Get".
    ASSERT_TRUE(loudspeaker.ChangeValue(Gain, "-33"));
    App().AddMeter(loudspeaker.Guid(), Gain.c_str());
    EXPECT_TRUE(WaitFor([&] { return AppValue(loudspeaker, Gain) == -33; })) << AppValue(loudspeaker, Gain);
}

TEST_F(BridgeEndToEnd, FirmwareModeAndImagesReachTheLoudspeakers)
{
    Start("127.0.21.10", "127.0.21.11");
    TestLoudspeaker& full = AddLoudspeaker(0, "TarnF1");
    TestLoudspeaker& sub = AddLoudspeaker(1, "TarnS1");
    ASSERT_TRUE(WaitFor([&] { return Found(full) && Found(sub); }));

    // The firmware service learns of the mode from the loudspeaker's answer.
    QSignalSpy mode(&App(), &Ostrel3::Ostrel3GuiApplication::gotFirmwareUpdateInfo);
    const std::uint32_t subID = Found(sub)->device()->getDeviceId();
    App().GetCommandResponse()->SendFirmwareUpdateMode(App().connectionCarrying(Found(sub)->device()));
    ASSERT_TRUE(WaitFor([&] { return mode.count() == 1; }));
    EXPECT_TRUE(mode.at(0).at(1).toBool());
    EXPECT_TRUE(sub.InFirmwareUpdateMode());

    // Each image goes to the address of its loudspeaker's discovery answer, in acknowledged chunks;
    // a loudspeaker that refuses a chunk fails its own upload only. The reports come from the
    // uploads' thread and are taken on this one, as the application's.
    sub.Firmware().SetRefuse(true);
    std::map<std::uint32_t, bool> completed;
    QObject receiver;
    QObject::connect(
        &App(), &Ostrel3::Ostrel3GuiApplication::FWUPDTCompleted, &receiver,
        [&completed](unsigned int deviceID, bool ok) { completed.emplace(deviceID, ok); },
        Qt::QueuedConnection);
    Ostrel3::FirmwareUpdateCollection collection(&App().GetConsoleRegistry(), &App(), 50);
    const std::uint32_t fullID = Found(full)->device()->getDeviceId();
    ASSERT_TRUE(
        collection.AddFirmwareUpdate(fullID, std::make_unique<std::istringstream>(std::string(600, 'f'))));
    ASSERT_TRUE(
        collection.AddFirmwareUpdate(subID, std::make_unique<std::istringstream>(std::string(300, 's'))));
    collection.Start();
    ASSERT_TRUE(WaitFor([&] { return completed.count(0) > 0; }));
    EXPECT_EQ(completed, (std::map<std::uint32_t, bool>{{0, true}, {fullID, true}, {subID, false}}));
    EXPECT_EQ(full.Firmware().BytesReceived(), 600u);
    EXPECT_EQ(full.Firmware().CompletedUploads(), 1);
    EXPECT_EQ(sub.Firmware().BytesReceived(), 256u); // the first chunk, refused
    EXPECT_EQ(sub.Firmware().CompletedUploads(), 0);
    collection.Stop();
}

} // namespace

// Device ids are chosen on two sides (the bridge numbers connections' devices, the system
// information draws offline ones): a device that merely shares a connection's device id gets no
// handle, so nothing meant for an offline loudspeaker travels on another's connection.
TEST_F(BridgeEndToEnd, OnlyTheDeviceAConnectionCarriesGetsItsHandle)
{
    Start("127.0.21.12", "127.0.21.13");
    TestLoudspeaker& loudspeaker = AddLoudspeaker(0, "TarnF1");
    ASSERT_TRUE(WaitFor([&] { return Found(loudspeaker) != nullptr; }));
    Nestra::ServiceLocator* locator = Nestra::ServiceLocator::instance();
    ASSERT_NE(locator, nullptr);
    Sarn::Device* device = Found(loudspeaker)->device();
    EXPECT_NE(locator->getHandle(device), nullptr);

    const Sarn::Device namesake(device->getDeviceId(), 7, 0, Sarn::OstString("Offline"));
    EXPECT_EQ(locator->getHandle(&namesake), nullptr);
}
