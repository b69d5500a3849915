// What a loudspeaker model sends to its loudspeaker, through the application object, against a
// test loudspeaker on loopback addresses: subscriptions of meters and parameter blocks, locate,
// the transfer of its settings and the requests of its I/O-device inputs.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using OmbrelTest::TestLoudspeaker;

namespace {

class SpeakerModelEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::AimDiscoveryAt(m_address, m_otherAddress);
        m_application = std::make_unique<TestApplication>();
        ASSERT_TRUE(m_application->StartNetworking());

        TestLoudspeaker::Options options;
        options.address = m_address;
        options.port = m_application->DatagramPort();
        options.design = "TarnF1";
        m_loudspeaker = std::make_unique<TestLoudspeaker>(options);
        ASSERT_TRUE(m_loudspeaker->Start());
        ASSERT_TRUE(TestApplication::WaitFor([this] { return Found() != nullptr; }));
        // What the application sends a newly found loudspeaker is in: later lines are the test's own.
        ASSERT_TRUE(TestApplication::WaitFor([this] { return Count("Sync") == 1; }));
        Settle();
        m_application->state().setOnlineState(Nestra::ApplicationState::Online);
    }

    void TearDown() override
    {
        m_loudspeaker.reset();
        m_application.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    SpeakerModel* Found()
    {
        return m_application->speakers().foundSpeakers()->findKey(
            Nestra::SpeakersModeModel::keyOf(m_loudspeaker->Guid()));
    }

    // The commands the loudspeaker received that begin with the text.
    long Count(const std::string& start) const
    {
        const std::vector<std::string> received = m_loudspeaker->ReceivedCommands();
        return std::count_if(received.begin(), received.end(),
                             [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    // Runs the event loop until the loudspeaker has received nothing new but meter polls for a
    // while.
    void Settle()
    {
        const auto requests = [this] { return m_loudspeaker->ReceivedCommands().size() - Count("Meters"); };
        std::size_t seen = requests();
        for (int quiet = 0, rounds = 0; quiet < 10 && rounds < 500; ++rounds) {
            TestApplication::RunEventsFor(std::chrono::milliseconds(20));
            const std::size_t now = requests();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
        }
    }

    int Subscribed(const std::string& path) const { return m_loudspeaker->Subscribers(path); }

    // The loudspeaker's address and the second discovery target.
    std::string m_address = "127.0.24.2";
    std::string m_otherAddress = "127.0.24.3";
    std::unique_ptr<TestApplication> m_application;
    std::unique_ptr<TestLoudspeaker> m_loudspeaker;
};

// The same on addresses of its own.
class SpeakerModelReports : public SpeakerModelEndToEnd
{
protected:
    SpeakerModelReports()
    {
        m_address = "127.0.45.2";
        m_otherAddress = "127.0.45.3";
    }
};

// Meters by the loudspeaker's key and the four parameter blocks by path, on and off.
TEST_F(SpeakerModelEndToEnd, SubscriptionsSwitchMetersAndParameterBlocks)
{
    SpeakerModel* speaker = Found();
    const auto requests = [this](const char* word) {
        std::vector<long> counts;
        counts.reserve(SpeakerModel::BlockPaths.size());
        for (const char* block : SpeakerModel::BlockPaths) {
            counts.push_back(Count(std::string(word) + "^" + block));
        }
        return counts;
    };
    const auto more = [](std::vector<long> counts) {
        for (long& count : counts) {
            ++count;
        }
        return counts;
    };
    const std::vector<long> subscribes = requests("Subscribe");
    speaker->changeSubscriptions(SpeakerModel::MeterSubscriptions | SpeakerModel::OtherSubscriptions);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return requests("Subscribe") == more(subscribes); }));
    const long polls = Count("Meters");
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Meters") > polls + 2; }));

    const std::vector<long> unsubscribes = requests("Unsubscribe");
    speaker->changeSubscriptions({});
    EXPECT_TRUE(TestApplication::WaitFor([&] { return requests("Unsubscribe") == more(unsubscribes); }));
    Settle();
    const long stopped = Count("Meters");
    TestApplication::RunEventsFor(std::chrono::milliseconds(400));
    EXPECT_EQ(Count("Meters"), stopped);

    // Blocks only: the meters stay off.
    speaker->changeSubscriptions(SpeakerModel::OtherSubscriptions);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return requests("Subscribe") == more(more(subscribes)); }));
    TestApplication::RunEventsFor(std::chrono::milliseconds(400));
    EXPECT_EQ(Count("Meters"), stopped);
}

// The meters follow the key: polled for the loudspeaker's own key, not for another one.
TEST_F(SpeakerModelEndToEnd, TheMeterSubscriptionFollowsTheKey)
{
    SpeakerModel* speaker = Found();
    const QUuid key = speaker->getKey();
    speaker->changeSubscriptions(SpeakerModel::MeterSubscriptions);
    const long polls = Count("Meters");
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Meters") > polls + 2; }));

    speaker->setKeyString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    Settle();
    const long moved = Count("Meters");
    TestApplication::RunEventsFor(std::chrono::milliseconds(400));
    EXPECT_EQ(Count("Meters"), moved);

    speaker->setKey(key);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Meters") > moved + 2; }));
}

// One locate message per change of the locate state.
TEST_F(SpeakerModelEndToEnd, LocateSendsOneMessagePerChange)
{
    SpeakerModel* speaker = Found();
    speaker->setLocateOn(true);
    speaker->setLocateOn(true);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Locate^") == 1; }));
    speaker->setLocateOn(false);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Locate^") == 2; }));
    Settle();
    EXPECT_EQ(Count("Locate^"), 2);
}

// Outside editing every sendable setting goes out as a "Set" and a request asks for a sync;
// while editing both only mark the loudspeaker for the show's start.
TEST_F(SpeakerModelEndToEnd, SettingsGoToTheLoudspeakerOnlyOutsideEditing)
{
    SpeakerModel* speaker = Found();
    Nestra::SpeakersModeModel& speakers = m_application->speakers();
    speakers.setEditSpeakers(true);
    Settle();
    const long sets = Count("Set^");
    const long syncs = Count("Sync");
    speaker->sendDataToDevice(nullptr);
    EXPECT_EQ(speakers.runShowMark(speaker), Nestra::SpeakersModeModel::SendOnRunShow);
    speaker->requestDataFromDevice();
    EXPECT_EQ(speakers.runShowMark(speaker), Nestra::SpeakersModeModel::ReceiveOnRunShow);
    Settle();
    EXPECT_EQ(Count("Set^"), sets);
    EXPECT_EQ(Count("Sync"), syncs);

    speakers.setEditSpeakers(false);
    Settle();
    const long before = Count("Set^");
    const QStringList paths = speaker->svLookup().allSendableSVPaths();
    ASSERT_FALSE(paths.isEmpty());
    speaker->sendDataToDevice(nullptr);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Set^") == before + paths.size(); }));
    const std::vector<std::string> received = m_loudspeaker->ReceivedCommands();
    for (const QString& path : paths) {
        const std::string protocolPath = Nestra::ServiceLocator::ostrelFromTravesk(path.toStdString());
        EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const std::string& line) {
            return line.rfind("Set^", 0) == 0 && line.find(protocolPath) != std::string::npos;
        })) << protocolPath;
    }

    const long syncsBefore = Count("Sync");
    speaker->requestDataFromDevice();
    speaker->refreshSpeakerGain();
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Sync") == syncsBefore + 2; }));
}

// The I/O-device values are asked for and subscribed by their paths.
TEST_F(SpeakerModelEndToEnd, IoNexaDataIsRequestedAndSubscribedByPath)
{
    SpeakerModel* speaker = Found();
    ASSERT_EQ(speaker->ioNexaPaths().size(), 4);
    const long gets = Count("Get^");
    speaker->requestIoNexaData();
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Get^") == gets + 4; }));
    speaker->subscribeIoNexaData();
    for (const QString& path : speaker->ioNexaPaths()) {
        EXPECT_TRUE(TestApplication::WaitFor([&] { return Subscribed(path.toStdString()) == 1; }))
            << path.toStdString();
    }
    speaker->unsubscribeIoNexaData();
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Subscribed("//Node/Back Panel/IoNexaRCA") == 0; }));
}

// With the parameter blocks subscribed, a change made on the loudspeaker itself reaches the
// loudspeaker model without any request for its values.
TEST_F(SpeakerModelReports, ChangesOnTheLoudspeakerReachTheModelThroughBlockSubscriptions)
{
    SpeakerModel* speaker = Found();
    speaker->changeSubscriptions(SpeakerModel::OtherSubscriptions);
    for (const char* block : SpeakerModel::BlockPaths) {
        EXPECT_TRUE(TestApplication::WaitFor([&] { return Subscribed(block) == 1; })) << block;
    }
    Settle();
    const long syncs = Count("Sync");
    const long gets = Count("Get^");
    ASSERT_TRUE(speaker->frontLedOn());
    ASSERT_TRUE(speaker->micLineInput1());

    ASSERT_TRUE(m_loudspeaker->ChangeValue("Node/Back Panel/FrontLED", "Off"));
    ASSERT_TRUE(m_loudspeaker->ChangeValue("Node/Back Panel/MicLineInput1", "0"));
    EXPECT_TRUE(TestApplication::WaitFor([&] { return !speaker->frontLedOn(); }));
    EXPECT_TRUE(TestApplication::WaitFor([&] { return !speaker->micLineInput1(); }));
    EXPECT_EQ(Count("Sync"), syncs);
    EXPECT_EQ(Count("Get^"), gets);

    // Unsubscribed, the loudspeaker keeps its changes to itself.
    speaker->changeSubscriptions({});
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Subscribed("//Node/Back Panel") == 0; }));
    ASSERT_TRUE(m_loudspeaker->ChangeValue("Node/Back Panel/FrontLED", "On"));
    TestApplication::RunEventsFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(speaker->frontLedOn());
}

// The loudspeaker reports the application's own change back to its subscribers; the echo
// settles the model and is never sent again.
TEST_F(SpeakerModelReports, TheEchoOfAnOwnChangeIsNotSentAgain)
{
    SpeakerModel* speaker = Found();
    m_application->speakers().setEditSpeakers(false); // outside editing, changes go out
    speaker->changeSubscriptions(SpeakerModel::OtherSubscriptions);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Subscribed("//Node/Back Panel") == 1; }));
    Settle();
    ASSERT_TRUE(speaker->frontLedOn());
    const long sets = Count("Set^");

    speaker->setFrontLedOn(false);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Count("Set^") == sets + 1; }));
    Settle();
    EXPECT_EQ(Count("Set^"), sets + 1);
    EXPECT_FALSE(speaker->frontLedOn());
    std::string value;
    ASSERT_TRUE(m_loudspeaker->Model().Value("Node/Back Panel/FrontLED", value));
    EXPECT_EQ(value, "Off");
}

} // namespace
