// What the loudspeaker screens draw for a loudspeaker follows its connection: after Wi-Fi
// Settings' Set has sent the network and restarted networking, the loudspeakers found again
// (one placed in a group, one only found) are drawn active, in their tiles and in the found
// list, as a view bound to the models shows them.

#include "LoudspeakerSystemFixture.h"

#include "ApplicationState.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

using BridgeTest::TestApplication;
using Nestra::SpeakerModel;
using OmbrelTest::TestLoudspeaker;

class SpeakerDrawnEndToEnd : public OmbrelTest::LoudspeakerSystemFixture
{};

TEST_F(SpeakerDrawnEndToEnd, AfterWifiSettingsSetTheLoudspeakersFoundAgainAreDrawnActive)
{
    StartApplication("127.0.26.8", "127.0.26.9");
    TestLoudspeaker& placedLoudspeaker = AddLoudspeaker(0, "TarnF1");
    TestLoudspeaker& foundLoudspeaker = AddLoudspeaker(1, "TarnS1");
    ASSERT_TRUE(
        TestApplication::WaitFor([&] { return Found(placedLoudspeaker) && Found(foundLoudspeaker); }));
    QPointer<SpeakerModel> placed = Found(placedLoudspeaker);
    ASSERT_EQ(System().dropFoundSpeaker(placed, System().mainsLeftGroup(), -1), placed);
    System().setEditSpeakers(false);
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return DrawnUnlikeItsConnection(placed).empty() &&
               DrawnUnlikeItsConnection(Found(foundLoudspeaker)).empty();
    })) << DrawnUnlikeItsConnection(placed)
        << DrawnUnlikeItsConnection(Found(foundLoudspeaker));

    // Set, as the dialog's button does: the network goes to both, and once they have taken it
    // networking stops and starts again, both brought forward from the times the Set gives the
    // loudspeakers to leave. (The test loudspeakers run the framework on their own threads, so
    // the stop, which makes framework devices here, waits until they have taken the network.)
    // The loudspeakers listen where the application's discovery went: it starts there again.
    Ostrel3::Ostrel3GuiApplication::NetworkingOptions options = Application().app().GetNetworkingOptions();
    options.port = Application().DatagramPort();
    Application().app().SetNetworkingOptions(options);
    Nestra::ApplicationState& state = Application().state();
    state.setProvisioningStopDelayMs(3600 * 1000);
    state.setWapSSID(QStringLiteral("Stage"));
    state.setWapPwd(QStringLiteral("a pass phrase"));
    state.setWapSecurity(2);
    state.setWAP(true);
    ASSERT_TRUE(TestApplication::WaitFor(
        [&] { return placedLoudspeaker.ProvisionedNetwork() && foundLoudspeaker.ProvisionedNetwork(); }));
    Application().StopNetworking();
    EXPECT_EQ(System().foundSpeakers()->count(), 0);
    EXPECT_EQ(DrawnUnlikeItsConnection(placed), "");
    ASSERT_TRUE(Application().StartNetworking());

    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return Found(placedLoudspeaker) && Found(foundLoudspeaker) && placed->connection() &&
               Found(foundLoudspeaker)->connection();
    }));
    EXPECT_EQ(Found(placedLoudspeaker), placed.data()) << "the placed loudspeaker is bound to its slot again";
    EXPECT_EQ(System().mainsLeftGroup()->groupDeviceAt(0), placed.data());
    EXPECT_TRUE(TestApplication::WaitFor([&] {
        return DrawnUnlikeItsConnection(placed).empty() &&
               DrawnUnlikeItsConnection(Found(foundLoudspeaker)).empty();
    })) << DrawnUnlikeItsConnection(placed)
        << DrawnUnlikeItsConnection(Found(foundLoudspeaker));
}

} // namespace
