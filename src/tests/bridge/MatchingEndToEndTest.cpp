// A saved venue meets the loudspeakers on the network, through the real application object and
// test loudspeakers on loopback: a loudspeaker whose key (its node's uuid) and model equal a saved
// slot's is matched to that slot as soon as it is found and has told its settings, the saved ones;
// another one stays in the pool.

#include "TestApplication.h"
#include "TestLoudspeaker.h"

#include "ApplicationState.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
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

    TestLoudspeaker& Loudspeaker(std::size_t index, const std::string& design, const boost::uuids::uuid& guid)
    {
        TestLoudspeaker::Options options;
        options.address = m_addresses[index];
        options.port = m_application->DatagramPort();
        options.design = design;
        options.guid = guid;
        m_loudspeakers.push_back(std::make_unique<TestLoudspeaker>(options));
        EXPECT_TRUE(m_loudspeakers.back()->Start());
        return *m_loudspeakers.back();
    }

    Nestra::SpeakerModel* Found(const TestLoudspeaker& loudspeaker)
    {
        return speakers().foundSpeakers()->findKey(Nestra::SpeakersModeModel::keyOf(loudspeaker.Guid()));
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

} // namespace
