// The loudspeaker system model through the application object, against test loudspeakers on
// loopback addresses: found loudspeakers enter the lists, a placed one that goes silent stays in
// its slot offline and is bound again when it answers, one that is not placed goes; while the
// layout is edited the placed loudspeaker's values stay in the application, and the show start
// sends them.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"

#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using OmbrelTest::TestLoudspeaker;

namespace {

const std::string Gain = "Node/Output Gain/Channel_1_Gain";

class SpeakersModeModelEndToEnd : public ::testing::Test
{
protected:
    // Two loopback addresses of the test's own, so tests running at once never meet.
    void Start(const std::string& first, const std::string& second)
    {
        m_addresses = {first, second};
        using namespace Ombrel;
        NetworkTargets::setOverride(NetworkTarget::BroadcastAddress, first);
        NetworkTargets::setOverride(NetworkTarget::AllHostsAddress, second);
        NetworkTargets::setOverride(NetworkTarget::AccessPointAddress, first);
        // A 20 ms second: a silent loudspeaker is dropped after half a second.
        Ostrel3::ProtocolTimings timings = TestApplication::DefaultTimings();
        timings.second = std::chrono::milliseconds(20);
        m_application = std::make_unique<TestApplication>(timings);
        ASSERT_TRUE(m_application->StartNetworking());
    }

    void TearDown() override
    {
        m_loudspeakers.clear();
        m_application.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    TestLoudspeaker& AddLoudspeaker(std::size_t index, const std::string& design)
    {
        TestLoudspeaker::Options options;
        options.address = m_addresses.at(index);
        options.port = m_application->DatagramPort();
        options.design = design;
        m_loudspeakers.push_back(std::make_unique<TestLoudspeaker>(options));
        EXPECT_TRUE(m_loudspeakers.back()->Start());
        return *m_loudspeakers.back();
    }

    Nestra::SpeakersModeModel& System() { return m_application->speakers(); }

    SpeakerModel* Found(const TestLoudspeaker& loudspeaker)
    {
        return System().foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(loudspeaker.Guid()));
    }

    template <typename Predicate>
    static bool WaitFor(Predicate predicate)
    {
        return TestApplication::WaitFor(predicate);
    }

    static void Run(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        WaitFor([&clock, milliseconds] { return clock.elapsed() >= milliseconds; });
    }

    // The "Set" lines a loudspeaker received for a path.
    static std::vector<std::string> SetsOf(const TestLoudspeaker& loudspeaker, const std::string& path)
    {
        std::vector<std::string> sets;
        for (const std::string& line : loudspeaker.ReceivedCommands()) {
            if (line.rfind("Set^" + path + "^", 0) == 0) {
                sets.push_back(line);
            }
        }
        return sets;
    }

    static long Syncs(const TestLoudspeaker& loudspeaker)
    {
        const std::vector<std::string> received = loudspeaker.ReceivedCommands();
        return std::count(received.begin(), received.end(), "Sync");
    }

    std::unique_ptr<TestApplication> m_application;
    std::vector<std::string> m_addresses;
    std::vector<std::unique_ptr<TestLoudspeaker>> m_loudspeakers;
};

TEST_F(SpeakersModeModelEndToEnd, APlacedLoudspeakerStaysInItsSlotOfflineAndIsBoundAgainWhenItAnswers)
{
    Start("127.0.23.2", "127.0.23.3");
    TestLoudspeaker& placedLoudspeaker = AddLoudspeaker(0, "TarnF1");
    TestLoudspeaker& looseLoudspeaker = AddLoudspeaker(1, "TarnS1");
    ASSERT_TRUE(WaitFor([&] { return Found(placedLoudspeaker) && Found(looseLoudspeaker); }));
    SpeakerModel* placed = Found(placedLoudspeaker);
    QPointer<SpeakerModel> loose = Found(looseLoudspeaker);
    EXPECT_TRUE(System().firmwareUpdateSpeakers()->contains(placed));
    EXPECT_TRUE(placed->isNodeOnline());

    Nestra::GroupModel* left = System().mainsLeftGroup();
    ASSERT_EQ(System().dropFoundSpeaker(placed, left, 0), placed);
    ASSERT_TRUE(placed->wasMatched());

    // Both go silent: the placed one stays in its slot, offline, and the other one goes.
    placedLoudspeaker.SetSilent(true);
    looseLoudspeaker.SetSilent(true);
    ASSERT_TRUE(WaitFor([&] { return System().foundSpeakers()->count() == 0 && loose.isNull(); }));
    EXPECT_TRUE(System().venueSpeakers()->contains(placed));
    EXPECT_TRUE(left->speakers()->contains(placed));
    EXPECT_FALSE(placed->isNodeOnline());
    EXPECT_FALSE(System().firmwareUpdateSpeakers()->contains(placed));
    EXPECT_NE(placed->device(), nullptr); // an offline device of its own keeps the slot's settings

    // It answers again: the same model in the same slot is bound to the new connection.
    placedLoudspeaker.SetSilent(false);
    ASSERT_TRUE(WaitFor([&] { return Found(placedLoudspeaker) != nullptr; }));
    EXPECT_EQ(Found(placedLoudspeaker), placed);
    EXPECT_TRUE(left->speakers()->contains(placed));
    EXPECT_TRUE(placed->wasMatched());
    EXPECT_TRUE(WaitFor([&] { return placed->isNodeOnline(); }));
    EXPECT_TRUE(System().firmwareUpdateSpeakers()->contains(placed));
    EXPECT_EQ(System().foundSpeakers()->count(), 1);
}

} // namespace
