// A saved venue meets the loudspeakers on the network, through the real application object and
// test loudspeakers on loopback: a loudspeaker whose key (its node's uuid) and model equal a saved
// slot's is matched to that slot as soon as it is found and has told its settings, the saved ones;
// another one stays in the pool. Told that the loudspeakers were moved (the venue matching
// prompt's rematch answer), the application leaves the matching to the user: what it matched goes
// back to the pool, each slot keeping its saved settings, and nothing more is matched by itself.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "ApplicationState.h"
#include "ConsolePaths.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DeviceSV.h"
#include "common/NetworkTargets.h"
#include "sarn/runtime/Device.h"

#include <QPointer>

#include <boost/uuid/random_generator.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using OmbrelTest::TestLoudspeaker;

namespace {

class MatchingEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Ombrel;
        NetworkTargets::setOverride(NetworkTarget::BroadcastAddress, m_addresses[0]);
        NetworkTargets::setOverride(NetworkTarget::AllHostsAddress, m_addresses[1]);
        NetworkTargets::setOverride(NetworkTarget::AccessPointAddress, m_addresses[0]);
        m_application = std::make_unique<TestApplication>();
    }

    void TearDown() override
    {
        m_loudspeakers.clear();
        m_application.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    Nestra::SpeakersModeModel& speakers() { return m_application->speakers(); }

    TestLoudspeaker& Loudspeaker(std::size_t index, const std::string& design, const boost::uuids::uuid& guid,
                                 bool holdReports = false)
    {
        TestLoudspeaker::Options options;
        options.address = m_addresses[index];
        options.port = m_application->DatagramPort();
        options.design = design;
        options.guid = guid;
        m_loudspeakers.push_back(std::make_unique<TestLoudspeaker>(options));
        m_loudspeakers.back()->HoldReports(holdReports);
        EXPECT_TRUE(m_loudspeakers.back()->Start());
        return *m_loudspeakers.back();
    }

    Nestra::SpeakerModel* Found(const TestLoudspeaker& loudspeaker)
    {
        return speakers().foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(loudspeaker.Guid()));
    }

    // A saved loudspeaker of the venue in the group, offline, with the loudspeaker's key.
    QPointer<Nestra::SpeakerModel> Saved(Nestra::QmlEnums::GroupTypes group,
                                         Nestra::SpeakerModel::DeviceType type, const char* model,
                                         const boost::uuids::uuid& guid, const QString& name)
    {
        Nestra::SpeakersModeModel& system = speakers();
        auto* saved = new Nestra::SpeakerModel(system, m_application->state(), type);
        saved->setKey(Nestra::SpeakersModeModel::keyOf(guid));
        saved->setOfflineDevice(system.information()->createOfflineDevice(name.toStdString(), model), false);
        saved->setName(name);
        system.addToVenue(saved, system.findGroupModel(group), -1, true);
        return saved;
    }

    const std::string m_addresses[2] = {"127.0.123.2", "127.0.123.3"};
    std::unique_ptr<TestApplication> m_application;
    std::vector<std::unique_ptr<TestLoudspeaker>> m_loudspeakers;
};

TEST_F(MatchingEndToEnd, SavedLoudspeakerIsMatchedWhenFoundAndTakesItsSlot)
{
    const boost::uuids::uuid guid = boost::uuids::random_generator()();
    Nestra::SpeakersModeModel& system = speakers();
    Nestra::GroupModel* mains = system.findGroupModel(Nestra::QmlEnums::LeftMain);
    ASSERT_NE(mains, nullptr);

    // The saved venue: two left mains, the second one this loudspeaker, offline.
    auto* before = new Nestra::SpeakerModel(system, m_application->state(), Nestra::SpeakerModel::TarnF1);
    before->setOfflineDevice(system.information()->createOfflineDevice("Outer", "TarnF1"), false);
    system.addToVenue(before, mains, -1, true);
    QPointer<Nestra::SpeakerModel> saved =
        new Nestra::SpeakerModel(system, m_application->state(), Nestra::SpeakerModel::TarnF1);
    saved->setKey(Nestra::SpeakersModeModel::keyOf(guid));
    saved->setOfflineDevice(system.information()->createOfflineDevice("Stage left", "TarnF1"), false);
    saved->setName(QStringLiteral("Stage left"));
    system.addToVenue(saved, mains, -1, true);
    ASSERT_EQ(system.venueSpeakers()->indexOfItem(saved), 1);

    ASSERT_TRUE(m_application->StartNetworking());
    TestLoudspeaker& loudspeaker = Loudspeaker(0, "TarnF1", guid);
    TestLoudspeaker& other = Loudspeaker(1, "TarnS1", boost::uuids::random_generator()());

    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(loudspeaker) && Found(other); }));
    Nestra::SpeakerModel* speaker = Found(loudspeaker);
    // Once it has told its settings, which are the saved ones.
    ASSERT_TRUE(TestApplication::WaitFor([&] { return speaker->wasMatched(); }));
    EXPECT_NE(speaker, saved.data());
    EXPECT_EQ(system.venueSpeakers()->deviceAt(1), speaker);
    EXPECT_EQ(mains->groupDeviceAt(1), speaker);
    EXPECT_EQ(mains->groupDeviceAt(0), before);
    EXPECT_EQ(speaker->group(), Nestra::QmlEnums::LeftMain);
    EXPECT_TRUE(speaker->wasMatched());
    EXPECT_EQ(speaker->name(), QStringLiteral("Stage left"));
    EXPECT_FALSE(system.venueSpeakers()->contains(saved));

    // The other loudspeaker has no slot: it stays in the pool.
    EXPECT_EQ(Found(other)->group(), Nestra::QmlEnums::DevicePool);
    EXPECT_FALSE(Found(other)->wasMatched());
    EXPECT_FALSE(system.venueSpeakers()->contains(Found(other)));
}

TEST_F(MatchingEndToEnd, LoudspeakersSaidToBeMovedAreLeftToTheUserToMatch)
{
    using Nestra::QmlEnums;
    using Nestra::SpeakerModel;
    const boost::uuids::uuid mainKey = boost::uuids::random_generator()();
    const boost::uuids::uuid subKey = boost::uuids::random_generator()();
    Nestra::SpeakersModeModel& system = speakers();
    Saved(QmlEnums::LeftMain, SpeakerModel::TarnF1, "TarnF1", mainKey, QStringLiteral("Stage left"));
    Saved(QmlEnums::LeftSubs, SpeakerModel::Tarn_S1, "TarnS1", subKey, QStringLiteral("Stage sub"));
    Nestra::GroupModel* mains = system.findGroupModel(QmlEnums::LeftMain);
    Nestra::GroupModel* subs = system.findGroupModel(QmlEnums::LeftSubs);

    ASSERT_TRUE(m_application->StartNetworking());
    TestLoudspeaker& main = Loudspeaker(0, "TarnF1", mainKey);
    // The subwoofer is still being asked for its settings when the answer comes.
    TestLoudspeaker& sub = Loudspeaker(1, "TarnS1", subKey, true);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(main) && Found(main)->wasMatched(); }));
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(sub) && sub.HeldReports() > 0; }));

    system.setMatchMode(Nestra::SpeakersModeModel::None);

    // The loudspeaker matched by itself is back in the pool; its slot holds the saved settings
    // under the saved name, offline, to be matched by hand.
    QPointer<SpeakerModel> found = Found(main);
    EXPECT_FALSE(found->wasMatched());
    EXPECT_EQ(found->group(), QmlEnums::DevicePool);
    EXPECT_FALSE(system.venueSpeakers()->contains(found));
    ASSERT_EQ(mains->count(), 1);
    SpeakerModel* slot = mains->groupDeviceAt(0);
    EXPECT_NE(slot, found.data());
    EXPECT_EQ(slot->key(), found->key());
    EXPECT_EQ(slot->name(), QStringLiteral("Stage left"));
    EXPECT_FALSE(slot->wasMatched());
    EXPECT_FALSE(system.foundSpeakers()->contains(slot));

    // The subwoofer's answer, once it comes, matches nothing: the report after it, which brings a
    // value it took meanwhile, finds it still in the pool.
    ASSERT_TRUE(sub.Model().SetValue("Node/Back Panel/XLRInputGains", "-20"));
    sub.HoldReports(false);
    ASSERT_TRUE(m_application->app().requestAll(Found(sub)->device()));
    Nestra::DeviceSV gain(Nestra::ConsolePaths::traveskFromOstrel("Node/Back Panel/XLRInputGains"),
                          QStringLiteral("XLRInputGains"), false);
    gain.setDevice(Found(sub)->device(), false);
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return gain.getValueAsQString().startsWith(QLatin1String("-20"));
    })) << gain.getValueAsQString().toStdString();
    EXPECT_FALSE(Found(sub)->wasMatched());
    EXPECT_EQ(Found(sub)->group(), QmlEnums::DevicePool);
    EXPECT_NE(subs->groupDeviceAt(0), Found(sub));

    // Matched by hand, the loudspeaker takes its slot.
    system.matchSpeaker(found, slot->id().toString(), true);
    EXPECT_TRUE(TestApplication::WaitFor(
        [&] { return mains->count() == 1 && mains->groupDeviceAt(0)->wasMatched(); }));
    EXPECT_TRUE(system.foundSpeakers()->contains(mains->groupDeviceAt(0)));
    EXPECT_EQ(mains->groupDeviceAt(0)->key(), Nestra::SpeakersModeModel::keyOf(mainKey));
}

TEST_F(MatchingEndToEnd, ALoudspeakerMatchedByHandStaysWhenTheLoudspeakersAreSaidToBeMoved)
{
    using Nestra::QmlEnums;
    const boost::uuids::uuid key = boost::uuids::random_generator()();
    Nestra::SpeakersModeModel& system = speakers();
    Saved(QmlEnums::LeftMain, Nestra::SpeakerModel::TarnF1, "TarnF1", key, QStringLiteral("Stage left"));
    Nestra::GroupModel* mains = system.findGroupModel(QmlEnums::LeftMain);
    ASSERT_TRUE(m_application->StartNetworking());
    TestLoudspeaker& loudspeaker = Loudspeaker(0, "TarnF1", key);
    ASSERT_TRUE(
        TestApplication::WaitFor([&] { return Found(loudspeaker) && Found(loudspeaker)->wasMatched(); }));

    // Taken out of its place and put back by hand, keeping its own settings, before the answer.
    QPointer<Nestra::SpeakerModel> found = Found(loudspeaker);
    system.unmatch(found, mains);
    ASSERT_FALSE(found->wasMatched());
    system.matchSpeaker(found, mains->groupDeviceAt(0)->id().toString(), false);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return mains->groupDeviceAt(0)->wasMatched(); }));
    Nestra::SpeakerModel* placed = mains->groupDeviceAt(0);

    system.setMatchMode(Nestra::SpeakersModeModel::None);
    EXPECT_EQ(mains->count(), 1);
    EXPECT_EQ(mains->groupDeviceAt(0), placed);
    EXPECT_TRUE(placed->wasMatched());
    EXPECT_TRUE(system.foundSpeakers()->contains(placed));
}

} // namespace
