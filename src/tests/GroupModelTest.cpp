/*
 * Tests loudspeaker groups on top of a system model: who may join, how group gain and mute spread,
 * and what happens when a loudspeaker leaves or moves. A group acts on its own members followed by
 * those of a group linked to it, and that combined order decides which loudspeaker is in control
 * and which entry of the gain table belongs to it. Gain has a required order: setInitialGainVals()
 * records the ratios, and later setGain() calls apply them. Most tests build groups by hand, while
 * the last ones use the system model's own positions.
 */
#include "Model/loudspeakers/GroupModel.h"
#include "ApplicationState.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/loudspeakers/Groups.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using namespace Nestra;

namespace {

// Offline full-range loudspeakers and groups of the system model set up as a position.
class GroupModelTest : public LoudspeakerDeviceFixture
{
protected:
    // The loudspeakers hold plain pointers to the fixture's devices, so they are detached first,
    // before the base class tears anything down.
    void TearDown() override
    {
        for (SpeakerModel* speaker : m_made) {
            speaker->setDevice(nullptr, false);
        }
        LoudspeakerDeviceFixture::TearDown();
    }

    // The device is kept by the fixture and the loudspeaker belongs to the system model, so the
    // caller deletes neither. The gain is set last, once the device is attached.
    SpeakerModel* newSpeaker(double gain = 0.5)
    {
        m_devices.push_back(NewDevice());
        auto* speaker = new SpeakerModel(*m_speakers, *m_state, SpeakerModel::TarnF1);
        speaker->setParent(m_speakers.get());
        speaker->setDevice(m_devices.back().get(), false);
        speaker->setGain(gain);
        m_made.push_back(speaker);
        return speaker;
    }

    // The system model owns the group. The capacity has to be given: groups that are left unset
    // hold 0 and refuse every insert.
    GroupModel* newGroup(QmlEnums::GroupTypes type, int maxDevices)
    {
        auto* group = new GroupModel(m_speakers.get());
        group->setGroup(type);
        group->setMaxDevices(maxDevices);
        return group;
    }

    // Holds pointers without owning them. A test that deletes a loudspeaker itself must also take
    // it out of here, or TearDown would call into a deleted object.
    std::vector<SpeakerModel*> m_made;
};

// Tolerance for gains read back from loudspeakers. It is well below the band of 5/224, about
// 0.022, within which gains count as equal.
constexpr double Near = 2e-3;

} // namespace

TEST_F(GroupModelTest, ThePositionGivesNameAndKind)
{
    struct Case
    {
        QmlEnums::GroupTypes type;
        const char* name;
        bool system;
        bool mains;
    };
    // The system flag covers the four left and right positions but not SYSTEM itself, and
    // positions without a name of their own give an empty string.
    const Case cases[] = {
        {QmlEnums::RightMain, "RIGHT MAIN", true, true}, {QmlEnums::LeftMain, "LEFT MAIN", true, true},
        {QmlEnums::LeftSubs, "LEFT SUBS", true, false},  {QmlEnums::RightSubs, "RIGHT SUBS", true, false},
        {QmlEnums::Monitor1, "MONITOR 1", false, false}, {QmlEnums::Monitor8, "MONITOR 8", false, false},
        {QmlEnums::SystemGroup, "SYSTEM", false, false}, {QmlEnums::MainsLR, "", false, false},
        {QmlEnums::DevicePool, "", false, false},        {QmlEnums::None, "", false, false},
    };
    for (const Case& c : cases) {
        GroupModel* group = newGroup(c.type, 2);
        EXPECT_EQ(group->name(), c.name) << c.type;
        EXPECT_EQ(group->isInSystemGroup(), c.system) << c.type;
        EXPECT_EQ(group->isInMainsGroup(), c.mains) << c.type;
        // The name follows from the position, so a rename has no effect on a group, unlike on a
        // loudspeaker.
        group->setName(QStringLiteral("Renamed"));
        EXPECT_EQ(group->name(), c.name);
        EXPECT_FALSE(group->isSpeaker());
        EXPECT_FALSE(group->isClipped());
    }
    EXPECT_EQ(GroupModel::AllGroups(),
              (QList<QmlEnums::GroupTypes>{QmlEnums::LeftMain, QmlEnums::RightMain, QmlEnums::LeftSubs,
                                           QmlEnums::RightSubs, QmlEnums::SystemGroup}));
}

TEST_F(GroupModelTest, AContainerOfGroupsLeavesThemUnset)
{
    const Groups groups(m_speakers.get());
    const QList<GroupModel*> all{groups.systemGroupModel(),     groups.mainsLeftGroupModel(),
                                 groups.mainsRightGroupModel(), groups.subsLeftGroupModel(),
                                 groups.subsRightGroupModel(),  groups.monsGroupModel()};
    for (GroupModel* group : all) {
        EXPECT_EQ(group->parent(), m_speakers.get());
        EXPECT_EQ(group->group(), QmlEnums::None);
        EXPECT_EQ(group->maxDevices(), 0);
        // A count of 1 shows that no two accessors return the same group.
        EXPECT_EQ(all.count(group), 1);
    }
    EXPECT_EQ(qvariant_cast<QObject*>(groups.property("monsGroupModel")), groups.monsGroupModel());
}

TEST_F(GroupModelTest, AGroupNeverHoldsMoreThanItsCapacity)
{
    GroupModel* group = newGroup(QmlEnums::LeftSubs, 2);
    // The table has twice the capacity plus one entries: 5 for two slots here, 3 for one slot in
    // the uneven test further down.
    EXPECT_EQ(group->gainTable().size(), 5);
    SpeakerModel* a = newSpeaker();
    SpeakerModel* b = newSpeaker();
    SpeakerModel* c = newSpeaker();
    QSignalSpy counted(group, &GroupModel::countChanged);

    // Index -1 appends.
    EXPECT_TRUE(group->insert(-1, a));
    EXPECT_TRUE(group->insert(0, b));
    // The group is full from here on. A third loudspeaker, a member inserted again and null are
    // all refused, without a count signal and without changing the order.
    EXPECT_FALSE(group->insert(0, c));
    EXPECT_FALSE(group->insert(1, a));
    EXPECT_FALSE(group->insert(0, nullptr));
    EXPECT_EQ(group->members(), (QList<SpeakerModel*>{b, a}));
    EXPECT_EQ(counted.size(), 2);
    EXPECT_EQ(a->group(), QmlEnums::LeftSubs);
    // A refused loudspeaker keeps its old position, so a failed insert leaves nothing to undo.
    EXPECT_EQ(c->group(), QmlEnums::DevicePool);

    EXPECT_FALSE(newGroup(QmlEnums::Monitor3, 0)->insert(0, c));

    // A slot frees up when a member leaves, and a deleted member leaves by itself.
    group->removeSpeaker(a);
    // An index past the end is accepted and the loudspeaker goes last.
    EXPECT_TRUE(group->insert(5, c));
    delete b;
    // TearDown walks this list, so the deleted loudspeaker must be gone from it.
    m_made.erase(std::find(m_made.begin(), m_made.end(), b));
    EXPECT_EQ(group->members(), QList<SpeakerModel*>{c});
    EXPECT_EQ(group->indexOfItem(c), 0);
    EXPECT_EQ(group->indexOfItem(a), -1);
}

TEST_F(GroupModelTest, TheGroupGainMovesEveryLinkedLoudspeakerByItsRatio)
{
    GroupModel* left = newGroup(QmlEnums::LeftMain, 4);
    GroupModel* right = newGroup(QmlEnums::RightMain, 4);
    left->linkGroup(right);
    SpeakerModel* loud = newSpeaker(0.8);
    SpeakerModel* soft = newSpeaker(0.4);
    left->insert(0, loud);
    right->insert(0, soft);
    QSignalSpy changed(left, &GroupModel::gainChanged);

    // The greatest gain becomes the group's gain and the rest are stored as ratios to it: 0.8
    // gives 1 and 0.4 gives 0.5.
    left->setInitialGainVals();
    EXPECT_NEAR(left->gain(), 0.8, Near);
    EXPECT_NEAR(left->getMasterGain(), 0.8, Near);
    EXPECT_EQ(left->gainTable().at(0), 1.0);
    EXPECT_NEAR(left->gainTable().at(1), 0.5, Near);
    EXPECT_EQ(changed.size(), 1);

    // The ratios hold: 0.6 * 1 = 0.6 and 0.6 * 0.5 = 0.3.
    left->setGain(0.6);
    EXPECT_NEAR(loud->gain(), 0.6, Near);
    EXPECT_NEAR(soft->gain(), 0.3, Near);
    // The same gain again is silent, so the count stays at 2: one from the initial values and one
    // from the first 0.6.
    left->setGain(0.6);
    EXPECT_EQ(changed.size(), 2);

    // Held at 1.0 before the ratios are applied, so the softer one ends at 0.5 and not 0.75. NaN
    // is ignored further down, with no signal.
    left->setGain(1.5);
    EXPECT_EQ(left->gain(), 1.0);
    EXPECT_NEAR(loud->gain(), 1.0, Near);
    EXPECT_NEAR(soft->gain(), 0.5, Near);
    left->setGain(std::nan(""));
    EXPECT_EQ(changed.size(), 3);

    // Gains within 5/224 of the greatest one count as equal: the loudspeakers move together.
    loud->setGain(0.7);
    // About 0.683, which is 0.017 below the other and so inside the band of 0.022. Both get ratio
    // 1, and the small difference is gone after the next group gain.
    soft->setGain(0.7 - 5.0 / 224.0 + 0.005);
    left->setInitialGainVals();
    EXPECT_EQ(left->gainTable().at(0), 1.0);
    EXPECT_EQ(left->gainTable().at(1), 1.0);
    left->setGain(0.5);
    EXPECT_NEAR(loud->gain(), soft->gain(), Near);
}

TEST_F(GroupModelTest, AnUnevenLinkedGroupNeverReachesPastTheGainTable)
{
    // One slot here (a table of two ratios), four members in the linked group.
    GroupModel* left = newGroup(QmlEnums::LeftSubs, 1);
    GroupModel* right = newGroup(QmlEnums::RightSubs, 4);
    left->linkGroup(right);
    std::vector<SpeakerModel*> speakers{newSpeaker(0.9), newSpeaker(0.6), newSpeaker(0.3), newSpeaker(0.3),
                                        newSpeaker(0.2)};
    left->insert(0, speakers[0]);
    // The indexes start at 1 in an empty group. They lie past the end, so the loudspeakers line up
    // in the order given.
    for (int i = 1; i < 5; ++i) {
        right->insert(i, speakers[i]);
    }
    ASSERT_EQ(left->linkedSpeakers().size(), 5);

    left->setInitialGainVals();
    ASSERT_EQ(left->gainTable().size(), 3);
    EXPECT_NEAR(left->getMasterGain(), 0.9, Near);
    // Two of the five follow: 0.45 * 1 and 0.45 * 0.6 / 0.9 = 0.3. Had the third been moved as
    // well, it would have dropped to 0.15.
    left->setGain(0.45);
    EXPECT_NEAR(speakers[0]->gain(), 0.45, Near);
    EXPECT_NEAR(speakers[1]->gain(), 0.3, Near);
    // Beyond the table the group gain leaves the loudspeakers alone.
    EXPECT_NEAR(speakers[2]->gain(), 0.3, Near);
    EXPECT_NEAR(speakers[4]->gain(), 0.2, Near);
    EXPECT_EQ(left->gainTable().size(), 3);
}

TEST_F(GroupModelTest, MuteMeterAndControlComeFromTheLinkedLoudspeakers)
{
    GroupModel* left = newGroup(QmlEnums::LeftMain, 4);
    GroupModel* right = newGroup(QmlEnums::RightMain, 4);
    left->linkGroup(right);
    // With nobody in either group "some are muted" is false and "all are muted" is true, so the
    // two must not be taken for opposites.
    EXPECT_FALSE(left->mute());
    EXPECT_TRUE(left->allMuted());
    EXPECT_EQ(left->rmsMeter(), 0.0);
    EXPECT_EQ(left->controllingSpeaker(), nullptr);

    SpeakerModel* r1 = newSpeaker();
    SpeakerModel* r2 = newSpeaker();
    right->insert(0, r1);
    right->insert(1, r2);
    // With no members of its own, the group is controlled by the first one of the linked group.
    // Its own first member takes over as soon as there is one.
    EXPECT_EQ(left->controllingSpeaker(), r1);
    SpeakerModel* l1 = newSpeaker();
    left->insert(0, l1);
    EXPECT_EQ(left->linkedSpeakers(), (QList<SpeakerModel*>{l1, r1, r2}));
    EXPECT_EQ(left->controllingSpeaker(), l1);
    // The link works one way: the right group does not see the left one's members.
    EXPECT_EQ(right->linkedSpeakers(), (QList<SpeakerModel*>{r1, r2}));

    r2->setMute(true);
    // One muted loudspeaker is enough for mute(), while allMuted() needs every one.
    EXPECT_TRUE(left->mute());
    EXPECT_FALSE(left->allMuted());
    left->setMute(true);
    EXPECT_TRUE(l1->mute() && r1->mute() && r2->mute());
    EXPECT_TRUE(left->allMuted());
    left->ResetToDefault();
    EXPECT_FALSE(left->mute());
    SpeakerModel* outside = newSpeaker();
    outside->setMute(true);
    // The loudspeaker passed in is no member, yet its mute state is carried over to the linked
    // ones. With null they are all unmuted.
    EXPECT_TRUE(left->ClearGroupParamsIfEmptyExcept(outside));
    EXPECT_TRUE(left->allMuted());
    EXPECT_TRUE(left->ClearGroupParamsIfEmptyExcept(nullptr));
    EXPECT_FALSE(left->mute());

    r1->setAmpOut(0.25);
    r2->setAmpOut(0.75);
    // The meter shows the loudest loudspeaker: 0.25 and 0.75 give 0.75, where an average would
    // give 0.5.
    EXPECT_NEAR(left->rmsMeter(), 0.75, Near);
    EXPECT_NEAR(right->rmsMeter(), 0.75, Near);
}

TEST_F(GroupModelTest, ALoudspeakerLeavingTellsTheSystemAndGoesBackToThePool)
{
    GroupModel* group = newGroup(QmlEnums::Monitor2, 2);
    SpeakerModel* speaker = newSpeaker();
    group->insert(0, speaker);
    speaker->setWasMatched(true);
    // The port is set to a value that can be recognised as the third argument of the removal
    // signal below.
    speaker->setAuxPort(3);
    QSignalSpy view(m_speakers.get(), &SpeakersModeModel::removeDeviceFromDeviceView);
    QSignalSpy dropped(m_speakers.get(), &SpeakersModeModel::droppedDevicesCountChanged);
    QSignalSpy deleted(group, &GroupModel::NotifyDeleteModel);
    QSignalSpy counted(group, &GroupModel::countChanged);

    group->removeSpeaker(speaker);
    EXPECT_EQ(group->count(), 0);
    EXPECT_EQ(speaker->group(), QmlEnums::DevicePool);
    EXPECT_FALSE(speaker->wasMatched());
    // The arguments are read by position: name, a flag that is false here, port, and the key as
    // the fifth.
    ASSERT_EQ(view.size(), 1);
    EXPECT_EQ(view.at(0).at(0).toString(), speaker->name());
    EXPECT_FALSE(view.at(0).at(1).toBool());
    EXPECT_EQ(view.at(0).at(2).toInt(), 3);
    EXPECT_EQ(view.at(0).at(4).toString(), speaker->getKey().toString());
    EXPECT_EQ(dropped.size(), 1);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<SpeakerModel*>(), speaker);
    // A lower bound, as leaving may announce the count more than once.
    EXPECT_GE(counted.size(), 1);
}

TEST_F(GroupModelTest, MatchTargetsAreTheUnmatchedSlots)
{
    GroupModel* group = newGroup(QmlEnums::LeftMain, 4);
    SpeakerModel* first = newSpeaker();
    SpeakerModel* second = newSpeaker();
    SpeakerModel* third = newSpeaker();
    for (SpeakerModel* speaker : {first, second, third}) {
        group->insert(-1, speaker);
    }
    second->setWasMatched(true);
    first->setName(QStringLiteral("Stage left"));

    const auto pairs = group->unmatchedSpeakers(second);
    // Three entries although the second is already matched: the loudspeaker the question is asked
    // for is still listed. The numbers in the texts count from 1 and follow the order in the
    // group.
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs.at(0).first, "Match to LEFT MAIN 1 (Stage left)");
    EXPECT_EQ(pairs.at(0).second, first->id().toString());
    EXPECT_EQ(pairs.at(2).first, "Match to LEFT MAIN 3 (" + third->name() + ")");

    third->setWasMatched(true);
    first->setWasMatched(true);
    // With all three matched nothing is offered, even though the group has a fourth, empty slot.
    EXPECT_TRUE(group->unmatchedSpeakers(newSpeaker()).isEmpty());

    EXPECT_TRUE(group->includesDevice(first));
    EXPECT_FALSE(group->includesDevice(newSpeaker()));
    EXPECT_FALSE(group->includesDevice(nullptr));
    EXPECT_EQ(group->findId(second->idString()), second);
    EXPECT_EQ(group->findId(QStringLiteral("{00000000-0000-0000-0000-000000000001}")), nullptr);
}

TEST_F(GroupModelTest, AJoiningMainTakesTheSystemsEqualiserAndTheMainsDelay)
{
    // Uses the system model's own mains, because the values have to travel from a member of the
    // left group to one joining the right.
    GroupModel* left = m_speakers->mainsLeftGroup();
    GroupModel* right = m_speakers->mainsRightGroup();
    SpeakerModel* controlling = newSpeaker();
    left->insert(0, controlling);
    controlling->setDelayAmount(0.4);
    controlling->setDelayBypass(false);
    controlling->eqModel()->setProperty("isBypassed", false);

    SpeakerModel* joining = newSpeaker();
    // The opposite of the controlling loudspeaker's setting, so that the copy can be seen.
    joining->setDelayBypass(true);
    right->insert(0, joining);
    QSignalSpy amount(joining, &SpeakerModel::delayAmountChanged);
    right->pushGroupData(joining);
    EXPECT_NEAR(joining->delayAmount(), controlling->delayAmount(), Near);
    EXPECT_FALSE(joining->delayBypass());
    EXPECT_GE(amount.size(), 1);
    // Comparing the serialised form checks the whole equaliser at once.
    EXPECT_EQ(joining->eqModel()->serialize(), controlling->eqModel()->serialize());
    EXPECT_FALSE(joining->eqModel()->property("isBypassed").toBool());
    // Null must simply be tolerated; there is no result to check.
    right->pushGroupData(nullptr);
}

TEST_F(GroupModelTest, DropsAndMovesGoThroughTheSystemModel)
{
    m_speakers->initialize();
    GroupModel* group = m_speakers->mainsLeftGroup();
    SpeakerModel* product = m_speakers->products()->deviceAt(0);
    ASSERT_NE(product, nullptr);

    m_state->setDevPanelState(ApplicationState::Products);
    // In the products state the entry dropped serves as a template: each drop makes a new
    // loudspeaker, so one product can be added twice.
    SpeakerModel* first = group->addNewSpeaker(product);
    SpeakerModel* second = group->addNewSpeaker(product);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, product);
    EXPECT_EQ(group->members(), (QList<SpeakerModel*>{first, second}));

    m_devices.push_back(NewDevice());
    boost::uuids::uuid key{};
    key.data[0] = 3;
    SpeakerModel* found = m_speakers->onDeviceCreated(m_devices.back().get(), "TarnF1", &key);
    // Listed by hand because newSpeaker() did not make it, so that TearDown detaches its device
    // too.
    m_made.push_back(found);
    m_state->setDevPanelState(ApplicationState::Found);
    // In the found state the loudspeaker itself joins, not a copy, as it stands for an actual
    // device.
    EXPECT_EQ(group->addNewSpeaker(found), found);
    EXPECT_EQ(group->members(), (QList<SpeakerModel*>{first, second, found}));

    // The moved one goes to the front and the others keep their order. The null move after it
    // changes nothing.
    group->moveSpeaker(found, 0);
    group->moveSpeaker(nullptr, 1);
    EXPECT_EQ(group->members(), (QList<SpeakerModel*>{found, first, second}));
}

// A move is for the group's own members: another position's loudspeaker is left where it is,
// and the group neither takes it past its capacity nor claims it.
TEST_F(GroupModelTest, MovingALoudspeakerOfAnotherPositionChangesNothing)
{
    m_speakers->initialize();
    m_state->setDevPanelState(ApplicationState::Products);
    SpeakerModel* product = m_speakers->products()->deviceAt(0);
    ASSERT_NE(product, nullptr);
    GroupModel* left = m_speakers->findGroupModel(QmlEnums::LeftMain);
    GroupModel* right = m_speakers->findGroupModel(QmlEnums::RightMain);
    // Both come from the same product but are separate loudspeakers, one per position.
    SpeakerModel* member = left->addNewSpeaker(product);
    SpeakerModel* other = right->addNewSpeaker(product);
    ASSERT_NE(member, nullptr);
    ASSERT_NE(other, nullptr);

    left->moveSpeaker(other, 0);
    // An index past the end is tried as well, as insert() accepts such an index and would append.
    left->moveSpeaker(other, 5);

    EXPECT_EQ(left->members(), QList<SpeakerModel*>{member});
    EXPECT_EQ(right->members(), QList<SpeakerModel*>{other});
    EXPECT_EQ(other->group(), QmlEnums::RightMain);
}
