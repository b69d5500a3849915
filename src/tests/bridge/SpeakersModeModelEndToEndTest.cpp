// The loudspeaker system model through the application object, against test loudspeakers on
// loopback addresses: found loudspeakers enter the lists, a placed one that goes silent stays in
// its slot offline and is bound again when it answers, its going and its return said once each in
// the log, one that is not placed goes without a word; while the
// layout is edited the placed loudspeaker's values stay in the application, and the show start
// sends them.

#include "LogCapture.h"
#include "LoudspeakerSystemFixture.h"

#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "common/NetworkTargets.h"

#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using OmbrelTest::TestLoudspeaker;

namespace {

const std::string Gain = "Node/Output Gain/Channel_1_Gain";

class SpeakersModeModelEndToEnd : public OmbrelTest::LoudspeakerSystemFixture
{
protected:
    // A loudspeaker of the design on the test's first or second address, its gain at gain.
    TestLoudspeaker& AddLoudspeaker(std::size_t index, const std::string& design,
                                    const std::string& gain = "0")
    {
        TestLoudspeaker& loudspeaker = MakeLoudspeaker(index, design);
        EXPECT_TRUE(loudspeaker.Model().SetValue(Gain, gain));
        EXPECT_TRUE(loudspeaker.Start());
        return loudspeaker;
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
};

TEST_F(SpeakersModeModelEndToEnd, APlacedLoudspeakerStaysInItsSlotOfflineAndIsBoundAgainWhenItAnswers)
{
    StartApplication("127.0.25.2", "127.0.25.3");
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
    LogCapture log;
    const QString name = placed->name();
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
    EXPECT_EQ(log.matching(QStringLiteral("gone from the network")),
              QStringList(name + " is gone from the network (its connection closed): it keeps its place, "
                                 "offline, until it is found again"));
    EXPECT_EQ(log.count(QStringLiteral("found again after")), 1);
    EXPECT_EQ(log.count(name + QStringLiteral(": found again after 1 absence in ")), 1);
}

TEST_F(SpeakersModeModelEndToEnd, EditingHoldsValuesBackAndTheShowStartSendsOrFetchesThemByMark)
{
    StartApplication("127.0.25.4", "127.0.25.5");
    TestLoudspeaker& sendLoudspeaker = AddLoudspeaker(0, "TarnF1", "-12");
    TestLoudspeaker& takeLoudspeaker = AddLoudspeaker(1, "TarnF1", "-12");
    ASSERT_TRUE(WaitFor([&] { return Found(sendLoudspeaker) && Found(takeLoudspeaker); }));
    SpeakerModel* send = Found(sendLoudspeaker);
    SpeakerModel* take = Found(takeLoudspeaker);
    // The application asks a loudspeaker found while the layout is edited for all its values:
    // their gain arrives with the answers.
    ASSERT_TRUE(WaitFor([&] { return Syncs(sendLoudspeaker) == 1 && Syncs(takeLoudspeaker) == 1; }));
    ASSERT_TRUE(WaitFor([&] { return send->gain() < 0.99 && take->gain() < 0.99; }));
    const double ownGain = take->gain();
    ASSERT_TRUE(System().editSpeakers());
    ASSERT_EQ(System().dropFoundSpeaker(send, System().mainsLeftGroup(), 0), send);
    ASSERT_EQ(System().dropFoundSpeaker(take, System().mainsRightGroup(), 0), take);
    // The joining prompt's answers: the first takes the layout's settings, the second keeps its own.
    EXPECT_EQ(System().runShowMark(take), Nestra::SpeakersModeModel::SendOnRunShow);
    System().receiveOnRunShow(take);

    send->setGain(0.5);
    take->setGain(0.5);
    const double gain = send->gain();
    Run(300);
    EXPECT_TRUE(SetsOf(sendLoudspeaker, Gain).empty());
    EXPECT_TRUE(SetsOf(takeLoudspeaker, Gain).empty());

    System().setEditSpeakers(false);
    ASSERT_TRUE(
        WaitFor([&] { return !SetsOf(sendLoudspeaker, Gain).empty() && Syncs(takeLoudspeaker) == 2; }));
    EXPECT_EQ(Syncs(sendLoudspeaker), 1);
    EXPECT_EQ(System().runShowMark(send), -1);
    EXPECT_EQ(System().runShowMark(take), -1);
    EXPECT_NEAR(send->gain(), gain, 1e-3);
    const std::string set = SetsOf(sendLoudspeaker, Gain).back();
    const std::string sent = set.substr(set.rfind('^') + 1);
    std::string value;
    EXPECT_TRUE(WaitFor([&] {
        return sendLoudspeaker.Model().Value(Gain, value) &&
               std::abs(std::stod(value) - std::stod(sent)) < 0.01;
    })) << value
        << " after " << set;

    // The loudspeaker that kept its settings got no value of the layout; its own come back.
    Run(200);
    EXPECT_TRUE(SetsOf(takeLoudspeaker, Gain).empty());
    EXPECT_TRUE(WaitFor([&] { return std::abs(take->gain() - ownGain) < 1e-3; })) << take->gain();

    // Without marks, a second show start fetches the values of both.
    System().setEditSpeakers(true);
    System().setEditSpeakers(false);
    EXPECT_TRUE(WaitFor([&] { return Syncs(sendLoudspeaker) == 2 && Syncs(takeLoudspeaker) == 3; }));
}

} // namespace
