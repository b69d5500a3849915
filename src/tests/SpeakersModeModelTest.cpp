// The loudspeaker system model with the framework devices the system information builds, without
// networking: the positions of the layout, placing products and found loudspeakers (and refusing
// a full position), selection, gains, mutes, editing and the found-loudspeaker road.

#include "LogCapture.h"
#include "LoudspeakerDeviceFixture.h"

#include "ConsolePaths.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"

#include <QSignalSpy>

#include <boost/uuid/random_generator.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Nestra::GroupModel;
using Nestra::QmlEnums;
using Nestra::SpeakerModel;
using Nestra::SpeakersModeModel;

namespace {

// Fixture for the loudspeaker system tests. The test owns the framework devices in m_devices,
// while the loudspeakers made for them belong to the system model, so Find records each one and
// TearDown separates the two before the base fixture takes the system apart. Find gives a
// loudspeaker on the network, Product a template, and Place an offline copy of a template standing
// in a position; most tests start from a mix of these.
class SpeakersModeModelTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        // The base SetUp has to run first, because this line already uses the m_speakers it
        // provides. After it the positions and product templates that Place and Product look up
        // are there.
        m_speakers->initialize();
    }

    void TearDown() override
    {
        // The loudspeakers let go of the test's devices before those go.
        for (SpeakerModel* speaker : m_found) {
            // An entry is null when the model itself deleted the loudspeaker during the test, as
            // it does with a lost one that was not placed. Such a loudspeaker has no device left
            // to let go of.
            if (speaker) {
                speaker->setDevice(nullptr, false);
            }
        }
        m_found.clear();
        LoudspeakerDeviceFixture::TearDown();
    }

    SpeakersModeModel& System() { return *m_speakers; }

    // A loudspeaker of the model as the protocol bridge reports it found: its framework device,
    // model text and key.
    SpeakerModel* Find(const std::string& model)
    {
        // The device is stored before the model hears of it, since onDeviceCreated gets only the
        // plain pointer and m_devices keeps the device alive for the rest of the test.
        m_devices.push_back(m_builder->CreateNewDevice(
            0, Sarn::OstString(""),
            Sarn::OstString(Nestra::TraveskInformation::ConvertToTraveskModelName(model))));
        // A new random key makes each call a different loudspeaker, even for the same model text.
        // With a repeated key the model could take it for one it already knows, which is what the
        // update test does on purpose with the key of its placeholder.
        const boost::uuids::uuid key = boost::uuids::random_generator()();
        SpeakerModel* speaker = System().onDeviceCreated(m_devices.back().get(), model.c_str(), &key);
        m_found.emplace_back(speaker);
        return speaker;
    }

    // Looks up the template of a product in the system's own list, or gives null when no template
    // has that type. The template is not what gets placed: newDesignModeSpeaker makes a copy of
    // it, so the same template serves any number of placements.
    SpeakerModel* Product(SpeakerModel::DeviceType type)
    {
        for (SpeakerModel* product : System().products()->speakers()) {
            if (product->type() == type) {
                return product;
            }
        }
        return nullptr;
    }

    // A new offline loudspeaker of a product placed at the end of a position.
    SpeakerModel* Place(SpeakerModel::DeviceType type, QmlEnums::GroupTypes position)
    {
        GroupModel* group = System().findGroupModel(position);
        // The current count as the slot means "after the last one": 0 in an empty position, 1 when
        // one loudspeaker stands there. In a position that is already full the result is null, and
        // tests of the refusal rely on that.
        return System().newDesignModeSpeaker(Product(type), group, group->count());
    }

    // Reduces the groups to their position types in list order, so that one comparison checks the
    // number of groups, their kind and their order.
    static std::vector<QmlEnums::GroupTypes> Positions(const QList<GroupModel*>& groups)
    {
        std::vector<QmlEnums::GroupTypes> positions;
        for (const GroupModel* group : groups) {
            positions.push_back(group->group());
        }
        return positions;
    }

    // Guarded pointers, because the model may delete a loudspeaker while the test still lists it;
    // Qt then sets the entry to null instead of leaving it dangling.
    std::vector<QPointer<SpeakerModel>> m_found;
};

TEST_F(SpeakersModeModelTest, TheLayoutHasItsPositionsCapacitiesAndProducts)
{
    // The order is part of what is checked. The first four entries are the mains and subwoofers,
    // and the same list cut at begin() + 4 is the expected result of mainGroups below.
    const std::vector<QmlEnums::GroupTypes> drop = {
        QmlEnums::LeftMain, QmlEnums::RightMain, QmlEnums::LeftSubs, QmlEnums::RightSubs,
        QmlEnums::Monitor1, QmlEnums::Monitor2,  QmlEnums::Monitor3, QmlEnums::Monitor4,
        QmlEnums::Monitor5, QmlEnums::Monitor6,  QmlEnums::Monitor7, QmlEnums::Monitor8};
    EXPECT_EQ(Positions(System().dropGroups()), drop);
    EXPECT_EQ(Positions(System().mainGroups()),
              std::vector<QmlEnums::GroupTypes>(drop.begin(), drop.begin() + 4));
    for (GroupModel* group : System().dropGroups()) {
        SCOPED_TRACE(group->name().toStdString());
        const bool main = group->group() == QmlEnums::LeftMain || group->group() == QmlEnums::RightMain;
        // Only the two mains hold four; subwoofers and monitors hold two each. The limit of 12
        // checked for the system group equals 4 + 4 + 2 + 2 for mains and subwoofers, with the
        // monitors left out.
        EXPECT_EQ(group->maxDevices(), main ? 4 : 2);
        EXPECT_EQ(group->parent(), &System());
    }
    EXPECT_EQ(System().systemGroup()->group(), QmlEnums::SystemGroup);
    EXPECT_EQ(System().systemGroup()->maxDevices(), 12);

    // Positions by type, and the monitors by aux output.
    EXPECT_EQ(System().findGroupModel(QmlEnums::Monitor3)->name(), "MONITOR 3");
    // These types name no single position, so findGroupModel gives null for them.
    // findAnyGroupModel does accept the wider types, and answers a pair such as SubsLR with the
    // group of its left side.
    for (QmlEnums::GroupTypes none :
         {QmlEnums::None, QmlEnums::DevicePool, QmlEnums::SystemGroup, QmlEnums::MainsLR}) {
        EXPECT_EQ(System().findGroupModel(none), nullptr) << none;
    }
    EXPECT_EQ(System().findAnyGroupModel(QmlEnums::SystemGroup), System().systemGroup());
    EXPECT_EQ(System().findAnyGroupModel(QmlEnums::SubsLR), System().subsLeftGroup());
    EXPECT_EQ(System().monsAtAux(1), System().findGroupModel(QmlEnums::Monitor1));
    EXPECT_EQ(System().monsAtAux(8), System().findGroupModel(QmlEnums::Monitor8));
    // Aux outputs count from 1 to 8, so 0 and 9 are the nearest values outside on either side, and
    // the answer there is null rather than a neighbouring monitor.
    for (int outside : {0, 9, -1}) {
        EXPECT_EQ(System().monsAtAux(outside), nullptr) << outside;
    }

    // One template per product, sorted by name, none placed.
    QStringList names;
    for (SpeakerModel* product : System().products()->speakers()) {
        names << product->name();
        EXPECT_EQ(product->device(), nullptr);
    }
    EXPECT_EQ(names, QStringList({"TarnF1", "TarnF2", "TarnF3", "TarnF4", "TarnS1", "TarnS2"}));
    // SetUp has already initialised the system once. A second call must not add the templates
    // again, so the count stays at six.
    System().initialize();
    EXPECT_EQ(System().products()->count(), 6);
}

TEST_F(SpeakersModeModelTest, TheSendingRuleHoldsValuesBackWhileTheLayoutIsEdited)
{
    struct Case
    {
        std::string path;
        bool editing;
        bool sent;
    };
    // The empty path is held back in both states. The gain goes out only while the layout is not
    // edited, whereas the locate path and the input selection go out even during editing, so the
    // rule depends on the path as well as on the state.
    const Case cases[] = {
        {"", false, false},
        {"", true, false},
        {LoudspeakerPaths::Gain, false, true},
        {LoudspeakerPaths::Gain, true, false},
        {LoudspeakerPaths::LocateSweep, true, true},
        {"\\\\Node\\Back Panel\\SV\\IoNexaXLR1", true, true},
        {"\\\\Node\\Back Panel\\SV\\IoNexaXLR1", false, true},
    };
    for (const Case& c : cases) {
        // The state carries over from one row to the next, so each row sets its own before asking.
        System().setEditSpeakers(c.editing);
        EXPECT_EQ(System().canSendSV(c.path), c.sent) << c.path << " editing " << c.editing;
    }
}

TEST_F(SpeakersModeModelTest, FoundLoudspeakersAreNumberedByModelAndNamesAreCheckedWithCase)
{
    SpeakerModel* first = Find("TarnF1");
    // The second loudspeaker of a model gets a number and the first keeps the plain name. The
    // count runs per model: the TarnS1 found third is still the first of its kind and gets no
    // number.
    SpeakerModel* second = Find("TarnF1");
    SpeakerModel* sub = Find("TarnS1");
    EXPECT_EQ(first->name(), "TarnF1");
    EXPECT_EQ(second->name(), "TarnF1(2)");
    EXPECT_EQ(sub->name(), "TarnS1");
    EXPECT_EQ(System().foundSpeakers()->speakers(), (QList<SpeakerModel*>{first, second, sub}));
    EXPECT_TRUE(System().firmwareUpdateSpeakers()->contains(second));
    EXPECT_EQ(m_state->onlineState(), Nestra::ApplicationState::Online);
    // A loudspeaker is fully subscribed as soon as it is found, without being selected. Tests
    // about subscriptions by selection therefore have to switch these off first.
    EXPECT_EQ(second->subscriptions(), SpeakerModel::Subscriptions(SpeakersModeModel::AllSubscriptions));

    EXPECT_FALSE(System().isUniqueName("TarnF1(2)"));
    // Only the case differs from a name in use, and that is enough to count as unique.
    EXPECT_TRUE(System().isUniqueName("tarnf1(2)"));
    EXPECT_TRUE(System().isUniqueName("Stage left"));

    const struct
    {
        const char* name;
        int n;
        const char* numbered;
    } numbering[] = {{"TarnS1", 0, "TarnS1"}, {"TarnF1", 1, "TarnF1(2)"}, {"TarnF1", 2, "TarnF1(3)"}};
    // The argument is how many are there already, not the number to show: 0 gives the bare name, 1
    // gives "(2)" and 2 gives "(3)".
    for (const auto& c : numbering) {
        EXPECT_EQ(SpeakersModeModel::numberedName(c.name, c.n), c.numbered);
    }
}

TEST_F(SpeakersModeModelTest, APlacedLoudspeakerStaysOfflineWhenLostAndAnotherOneGoes)
{
    SpeakerModel* placed = Find("TarnF1");
    QPointer<SpeakerModel> loose = Find("TarnF1");
    GroupModel* left = System().mainsLeftGroup();
    ASSERT_EQ(System().dropFoundSpeaker(placed, left, 0), placed);
    placed->setGain(0.7);
    // The gain is read back after setting it and this value is compared later, so a rounding of
    // 0.7 inside the model cannot disturb the exact comparison.
    const double gain = placed->gain();

    System().deviceWentOffline(placed);
    System().deviceWentOffline(loose);
    // The loudspeaker that was not placed is given up by the first call, but its deletion is
    // deferred, so the object still exists here and the second call works on a live pointer.
    System().deviceWentOffline(loose); // lost twice: nothing more

    EXPECT_EQ(System().foundSpeakers()->count(), 0);
    EXPECT_TRUE(System().venueSpeakers()->contains(placed));
    EXPECT_TRUE(left->speakers()->contains(placed));
    EXPECT_FALSE(placed->isNodeOnline());
    // The device went with the connection; the settings stay with the slot.
    EXPECT_NE(placed->device(), m_devices[0].get());
    EXPECT_DOUBLE_EQ(placed->gain(), gain);

    // No event loop runs in this test, so deferred deletions would stay pending. Sending the
    // DeferredDelete events by hand carries them out, and only then can the guarded pointer turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loose.isNull());
}

// A placed loudspeaker whose connection closes is said gone once and, found again, back once with
// how long it was away, each time it goes; one that is not placed goes without a word, and so
// does a placed one taken offline with the application.
TEST_F(SpeakersModeModelTest, APlacedLoudspeakerGoneFromTheNetworkIsSaidGoneAndBackOnceEachTime)
{
    auto now = std::chrono::steady_clock::time_point{};
    // The clock is captured by reference, so adding to the local variable later is what the model
    // sees as time passing. The absences of 85 s and 3 s need no waiting.
    System().setAbsenceClock([&now] { return now; });
    SpeakerModel* placed = Find("TarnF1");
    SpeakerModel* loose = Find("TarnF1");
    SpeakerModel* withTheApplication = Find("TarnS1");
    ASSERT_EQ(System().dropFoundSpeaker(placed, System().mainsLeftGroup(), 0), placed);
    ASSERT_EQ(System().dropFoundSpeaker(withTheApplication, System().subsLeftGroup(), 0), withTheApplication);
    const QString name = placed->name();
    LogCapture log;

    // Two absences in a row show that the count and the time start afresh each time: the second
    // line must say 1 absence in 3 s, not 2 in 88 s.
    for (const int awaySeconds : {85, 3}) {
        System().connectionLost(placed);
        System().connectionLost(placed); // lost twice: nothing more
        System().connectionLost(loose);
        now += std::chrono::seconds(awaySeconds);
        // Found again, its device named after it, as the bridge does.
        m_devices.push_back(NewDevice());
        m_devices.back()->setName(name.toStdString());
        System().refoundSpeaker(placed, m_devices.back().get());
        // The loudspeaker that was not placed is gone after its loss, unlike the placed one, which
        // is found again as the same model. The next round therefore needs a new one to lose.
        loose = Find("TarnF1");
    }
    // This one leaves through deviceWentOffline and not through connectionLost. It is placed like
    // the first, so the different call is what must keep it out of the log.
    System().deviceWentOffline(withTheApplication);
    m_devices.push_back(NewDevice());
    System().refoundSpeaker(withTheApplication, m_devices.back().get());

    const QString gone = name + " is gone from the network (its connection closed): it keeps its place, "
                                "offline, until it is found again";
    // Comparing the whole list of matching lines proves the silence too: a line for the
    // loudspeaker that was not placed, for the one taken offline with the application, or for a
    // loss told twice would make the list longer.
    EXPECT_EQ(log.matching(QStringLiteral("gone from the network")), (QStringList{gone, gone}));
    EXPECT_EQ(log.matching(QStringLiteral("found again after")),
              (QStringList{name + ": found again after 1 absence in 85 s",
                           name + ": found again after 1 absence in 3 s"}));
    EXPECT_TRUE(System().foundSpeakers()->contains(placed));
}

TEST_F(SpeakersModeModelTest, ALoudspeakerLostDuringItsUpdateLeavesAPlaceholderUntilItIsFoundAgain)
{
    SpeakerModel* other = Find("TarnF1");
    SpeakerModel* updating = Find("TarnF1");
    updating->setFWVersion(QStringLiteral("1.2.3"));
    // This flag is what sets the loss apart from an ordinary one. Without it a loudspeaker that is
    // not placed simply goes, as the test of the lost loudspeakers shows.
    updating->setFrmUpdateOfflineSpkStatus(true);
    const QUuid key = updating->key();

    System().deviceWentOffline(updating);
    Nestra::SpeakerListModel* firmware = System().firmwareUpdateSpeakers();
    // The count stays at two because the placeholder takes the slot of the lost loudspeaker. It is
    // a different object, but carries the same key and firmware version, so the row in the
    // firmware list can be matched when the loudspeaker returns.
    ASSERT_EQ(firmware->count(), 2);
    EXPECT_EQ(firmware->deviceAt(0), other);
    SpeakerModel* placeholder = firmware->deviceAt(1);
    EXPECT_NE(placeholder, updating);
    EXPECT_EQ(placeholder->key(), key);
    EXPECT_TRUE(placeholder->frmUpdateOfflineSpkStatus());
    EXPECT_FALSE(placeholder->updateChecked());
    EXPECT_EQ(placeholder->fwVersion(), "1.2.3");
    EXPECT_EQ(updating->spkFirmStatus(), 3);
    // The placeholder lives in the firmware list only. The found list must not offer it, since no
    // loudspeaker answers behind it.
    EXPECT_FALSE(System().foundSpeakers()->contains(placeholder));

    // Found again (a new model for the same loudspeaker), it takes the placeholder's place.
    QPointer<SpeakerModel> gone = placeholder;
    m_devices.push_back(NewDevice());
    boost::uuids::uuid uuid;
    // Both types hold the 16 bytes of the identifier, and toRfc4122 gives them in the order in
    // which the boost type stores them, so a plain copy yields the same key. A key that differed
    // in any byte would not meet the placeholder.
    const QByteArray bytes = key.toRfc4122();
    std::copy(bytes.begin(), bytes.end(), uuid.begin());
    SpeakerModel* back = System().onDeviceCreated(m_devices.back().get(), "TarnF1", &uuid);
    m_found.emplace_back(back);
    // The order matters here: the returning loudspeaker stands at index 1, where the placeholder
    // was, and is not added as a third entry.
    EXPECT_EQ(firmware->speakers(), (QList<SpeakerModel*>{other, back}));
    EXPECT_FALSE(back->frmUpdateOfflineSpkStatus());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(SpeakersModeModelTest, PlacingAProductMakesAnOfflineCopyAndAFullPositionRefusesMore)
{
    GroupModel* monitor = System().findGroupModel(QmlEnums::Monitor1);
    QSignalSpy prompts(&System(), &SpeakersModeModel::pushGroupSpeaker);
    QSignalSpy created(&System(), &SpeakersModeModel::createdDevice);

    SpeakerModel* first = Place(SpeakerModel::TarnF2, QmlEnums::Monitor1);
    ASSERT_NE(first, nullptr);
    // The template itself must stay unplaced, so what comes back is another object with a device
    // of its own, although it was never on the network.
    EXPECT_NE(first, Product(SpeakerModel::TarnF2));
    EXPECT_NE(first->device(), nullptr);
    EXPECT_EQ(first->group(), QmlEnums::Monitor1);
    EXPECT_EQ(first->modelName(), "TarnF2");
    // A placed offline copy is marked for sending from the start, without a call to sendOnRunShow.
    EXPECT_EQ(System().runShowMark(first), SpeakersModeModel::SendOnRunShow);
    EXPECT_EQ(prompts.count(), 0); // an offline copy takes the group's settings at once
    EXPECT_EQ(created.count(), 1);
    ASSERT_NE(Place(SpeakerModel::TarnF1, QmlEnums::Monitor1), nullptr);
    EXPECT_EQ(System().droppedDevicesCount(), 2);

    // The position holds two: a third product and a found loudspeaker are refused whole.
    const int children = System().findChildren<SpeakerModel*>().size();
    QSignalSpy counts(&System(), &SpeakersModeModel::droppedDevicesCountChanged);
    LogCapture log;
    EXPECT_EQ(Place(SpeakerModel::TarnF1, QmlEnums::Monitor1), nullptr);
    EXPECT_TRUE(log.contains("Only 2 allowed in MONITOR 1"));
    SpeakerModel* found = Find("TarnF1");
    // The found loudspeaker is tried by both roads into a position, with a slot of 0 and with -1
    // for the end. Each must refuse before it changes anything, so the loudspeaker still counts as
    // unmatched and in the pool afterwards.
    EXPECT_EQ(System().dropFoundSpeaker(found, monitor, 0), nullptr);
    EXPECT_EQ(System().addToVenue(found, monitor, -1, true), nullptr);
    EXPECT_EQ(monitor->count(), 2);
    EXPECT_EQ(System().venueSpeakers()->count(), 2);
    EXPECT_FALSE(found->wasMatched());
    EXPECT_EQ(found->group(), QmlEnums::DevicePool);
    EXPECT_EQ(System().findChildren<SpeakerModel*>().size(), children + 1); // only the found one
    EXPECT_EQ(counts.count(), 0);
    // The answer -1 stands for a loudspeaker that has no mark.
    EXPECT_EQ(System().runShowMark(found), -1);
}

TEST_F(SpeakersModeModelTest, DroppingAFoundLoudspeakerTunesSmallModelsForMonitorsAndPrompts)
{
    struct Case
    {
        const char* model;
        QmlEnums::GroupTypes position;
        bool tuning;
    };
    // The same model in a monitor and in a main position shows that the switch follows the
    // position: TarnF2 is turned on for Monitor4 and off for LeftMain.
    const Case cases[] = {{"TarnF2", QmlEnums::Monitor4, true},
                          {"TarnF2", QmlEnums::LeftMain, false},
                          {"TarnF1", QmlEnums::Monitor2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        SpeakerModel* speaker = Find(c.model);
        // Starts from the opposite of the expected value, so the check passes only if dropping
        // really changed the switch and not because the default happened to fit.
        speaker->setTuning(!c.tuning);
        QSignalSpy prompts(&System(), &SpeakersModeModel::pushGroupSpeaker);
        GroupModel* group = System().findGroupModel(c.position);
        ASSERT_EQ(System().dropFoundSpeaker(speaker, group, 0), speaker);
        EXPECT_EQ(speaker->tuning(), c.tuning);
        EXPECT_TRUE(speaker->wasMatched());
        // Exactly one prompt for each drop; the spy is new in every round. The assertion also
        // guards the reads of prompts[0] that follow.
        ASSERT_EQ(prompts.count(), 1);
        EXPECT_EQ(prompts[0][0].value<GroupModel*>(), group);
        EXPECT_EQ(prompts[0][1].value<SpeakerModel*>(), speaker);
    }

    // A bigger model keeps its switch wherever it goes.
    SpeakerModel* big = Find("TarnF3");
    const bool tuning = big->tuning();
    System().dropFoundSpeaker(big, System().findGroupModel(QmlEnums::Monitor5), 0);
    EXPECT_EQ(big->tuning(), tuning);

    // The screens may hand over no loudspeaker (nothing selected) or no group: nothing is placed.
    GroupModel* left = System().mainsLeftGroup();
    const int before = left->count();
    // A missing loudspeaker and a missing group are both answered with null. The counts before and
    // after show that neither the position nor the venue list took an entry.
    EXPECT_EQ(System().dropFoundSpeaker(nullptr, left, 0), nullptr);
    EXPECT_EQ(left->count(), before);
    EXPECT_EQ(System().dropFoundSpeaker(Find("TarnF1"), nullptr, 0), nullptr);
    const int venue = System().venueSpeakers()->count();
    EXPECT_EQ(System().addToVenue(nullptr, left, 0), nullptr);
    EXPECT_EQ(System().venueSpeakers()->count(), venue);
    EXPECT_EQ(left->count(), before);
}

TEST_F(SpeakersModeModelTest, TheFirstMainIsClearedAndLaterOnesAreAskedToTakeTheSystemSettings)
{
    // justClearingSpeaker: the first loudspeaker of the system is cleared; the next main or
    // subwoofer one may take the settings of the one already there; a monitor is always cleared.
    QSignalSpy prompts(&System(), &SpeakersModeModel::pushGroupSpeaker);
    System().dropFoundSpeaker(Find("TarnF1"), System().mainsLeftGroup(), 0);
    System().dropFoundSpeaker(Find("TarnF1"), System().mainsRightGroup(), 0);
    System().dropFoundSpeaker(Find("TarnS1"), System().subsLeftGroup(), 0);
    System().dropFoundSpeaker(Find("TarnF1"), System().findGroupModel(QmlEnums::Monitor1), 0);
    ASSERT_EQ(prompts.count(), 4);
    // The third argument says whether the loudspeaker is merely cleared. In the order of the
    // drops: the first main true, the second main false, the subwoofer false because a main is
    // already there, and the monitor true although others stand in the system.
    EXPECT_TRUE(prompts[0][2].toBool());
    EXPECT_FALSE(prompts[1][2].toBool());
    EXPECT_FALSE(prompts[2][2].toBool());
    EXPECT_TRUE(prompts[3][2].toBool());

    // Alone in the system, a loudspeaker put into a pair that keeps nothing is cleared; one put
    // into a pair that keeps what the loudspeaker that emptied it held takes that.
    for (GroupModel* group : System().mainGroups()) {
        for (SpeakerModel* member : group->members()) {
            group->removeSpeaker(member);
        }
    }
    ASSERT_TRUE(System().subsLeftGroup()->keptSettings().kept());
    // Removing the members left both pairs with kept settings. Those of the mains are dropped here
    // so that the two cases differ: the mains keep nothing and prompt 4 clears, while the
    // subwoofers still keep theirs and prompt 5 does not.
    System().mainsLeftGroup()->forgetKeptSettings();
    SpeakerModel* full = Find("TarnF1");
    System().dropFoundSpeaker(full, System().mainsLeftGroup(), 0);
    System().mainsLeftGroup()->removeSpeaker(full);
    // The settings were kept when the left subwoofer position was emptied, yet the new one goes to
    // the right. What is kept belongs to the pair, not to one side.
    System().dropFoundSpeaker(Find("TarnS1"), System().subsRightGroup(), 0);
    ASSERT_EQ(prompts.count(), 6);
    EXPECT_TRUE(prompts[4][2].toBool());
    EXPECT_FALSE(prompts[5][2].toBool());
}

TEST_F(SpeakersModeModelTest, TakingOutMovingAndEmptyingTheLayout)
{
    SpeakerModel* a = Find("TarnF1");
    SpeakerModel* b = Find("TarnF1");
    SpeakerModel* offline = Place(SpeakerModel::TarnF3, QmlEnums::LeftMain);
    GroupModel* left = System().mainsLeftGroup();
    // A slot of -1 appends, so a and b follow the offline copy in the order in which they are
    // dropped.
    System().dropFoundSpeaker(a, left, -1);
    System().dropFoundSpeaker(b, left, -1);
    EXPECT_EQ(left->speakers()->speakers(), (QList<SpeakerModel*>{offline, a, b}));
    EXPECT_TRUE(System().hasMainSpeakers());
    EXPECT_FALSE(System().hasSubSpeakers());
    EXPECT_EQ(System().fullSystemDevicesCount(), 3);

    System().moveSpeaker(b, QStringLiteral("0"));
    EXPECT_EQ(left->speakers()->speakers(), (QList<SpeakerModel*>{b, offline, a}));
    // Text that is no number is read as slot 0 and not refused. Here b is already in front, so the
    // order stays as it was.
    System().moveSpeaker(b, QStringLiteral("not a number")); // slot 0
    EXPECT_EQ(left->indexOfItem(b), 0);

    // Taken out of its position, a found loudspeaker returns to the pool.
    QSignalSpy counts(&System(), &SpeakersModeModel::droppedDevicesCountChanged);
    System().removeDeviceFromDropGroups(a->idString());
    EXPECT_FALSE(left->speakers()->contains(a));
    EXPECT_FALSE(System().venueSpeakers()->contains(a));
    EXPECT_TRUE(System().foundSpeakers()->contains(a));
    EXPECT_EQ(a->group(), QmlEnums::DevicePool);
    // Only a lower bound, because one removal may announce the count more than once; it is enough
    // that the screens hear of it.
    EXPECT_GE(counts.count(), 1);

    // Emptying keeps the found loudspeakers and removes the offline ones.
    QPointer<SpeakerModel> gone = offline;
    System().clearSpeakers();
    EXPECT_EQ(System().droppedDevicesCount(), 0);
    EXPECT_EQ(System().venueSpeakers()->count(), 0);
    EXPECT_EQ(System().foundSpeakers()->speakers(), (QList<SpeakerModel*>{a, b}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    // Nothing is left behind: the products and the two found loudspeakers.
    EXPECT_EQ(System().findChildren<SpeakerModel*>(QString(), Qt::FindDirectChildrenOnly).size(), 6 + 2);
}

// The screens bind to hasMainSpeakers and hasSubSpeakers: each announces the changes of its own
// two groups, whichever of the two changes.
TEST_F(SpeakersModeModelTest, HavingMainsOrSubwoofersIsAnnouncedAsTheirGroupsFillAndEmpty)
{
    QSignalSpy mains(&System(), &SpeakersModeModel::hasMainSpeakersChanged);
    QSignalSpy subs(&System(), &SpeakersModeModel::hasSubSpeakersChanged);

    // The right side is used on purpose: the pair has to be announced from either of its groups,
    // and one placement gives exactly one signal.
    SpeakerModel* right = Place(SpeakerModel::TarnF2, QmlEnums::RightMain);
    EXPECT_TRUE(System().hasMainSpeakers());
    EXPECT_EQ(mains.count(), 1);
    EXPECT_EQ(subs.count(), 0);

    SpeakerModel* sub = Place(SpeakerModel::Tarn_S1, QmlEnums::RightSubs);
    EXPECT_TRUE(System().hasSubSpeakers());
    EXPECT_EQ(subs.count(), 1);

    Place(SpeakerModel::TarnF1, QmlEnums::Monitor1);
    EXPECT_EQ(mains.count(), 1);
    EXPECT_EQ(subs.count(), 1);

    System().removeDeviceFromDropGroups(right->idString());
    EXPECT_FALSE(System().hasMainSpeakers());
    // Emptying has to be announced at least once more. The exact number is left open, unlike when
    // the group fills.
    EXPECT_GT(mains.count(), 1);
    System().removeDeviceFromDropGroups(sub->idString());
    EXPECT_FALSE(System().hasSubSpeakers());
    EXPECT_GT(subs.count(), 1);
}

TEST_F(SpeakersModeModelTest, SelectingAGroupFollowsItsMetersAndDelaysAndDropsTheLoudspeaker)
{
    SpeakerModel* left = Find("TarnF1");
    SpeakerModel* right = Find("TarnF1");
    SpeakerModel* monitor = Find("TarnF2");
    System().dropFoundSpeaker(left, System().mainsLeftGroup(), 0);
    System().dropFoundSpeaker(right, System().mainsRightGroup(), 0);
    System().dropFoundSpeaker(monitor, System().findGroupModel(QmlEnums::Monitor3), 0);

    QSignalSpy leftMeter(System().mainsLeftGroup(), &GroupModel::rmsMeterChanged);
    QSignalSpy monitorMeter(System().findGroupModel(QmlEnums::Monitor3), &GroupModel::rmsMeterChanged);
    QSignalSpy delay(System().mainsDelayModel(), &Nestra::GroupDelayModel::delayChanged);
    // Emits the signals by hand, without changing any value. The spies then count only which
    // loudspeakers the selection has connected to which group.
    auto pulse = [&] {
        for (SpeakerModel* speaker : {left, right, monitor}) {
            emit speaker->ampOutChanged();
            emit speaker->delayAmountChanged();
        }
    };

    System().setSelectedSpeaker(monitor);
    System().setSelectedGroupType(QmlEnums::None);
    EXPECT_EQ(System().selectedSpeaker(), monitor); // None keeps the loudspeaker

    System().setSelectedGroupType(QmlEnums::MainsLR);
    EXPECT_EQ(System().selectedSpeaker(), nullptr);
    // A pair is represented by its left group, and the first loudspeaker there becomes the
    // controlling one, whose equaliser the system hands out.
    EXPECT_EQ(System().getSelectedGroup(), System().mainsLeftGroup());
    EXPECT_EQ(System().controllingSpeaker(), left);
    EXPECT_EQ(System().eqModel(), left->eqModel());
    // The pair's equaliser is the controlling loudspeaker's, and the other side follows it.
    left->eqModel()->setBypassed(true);
    EXPECT_TRUE(right->eqModel()->isBypassed());
    pulse();
    // One from the left and one from the right loudspeaker: both sides of the pair report through
    // the left group. The monitor pulses too, but its group is not selected and stays at 0.
    EXPECT_EQ(leftMeter.count(), 2);
    EXPECT_EQ(delay.count(), 2);
    EXPECT_EQ(monitorMeter.count(), 0);

    leftMeter.clear();
    delay.clear();
    System().setSelectedGroupType(QmlEnums::Monitor3);
    EXPECT_EQ(System().getSelectedGroup(), System().findGroupModel(QmlEnums::Monitor3));
    EXPECT_EQ(System().getSelectedDelayGroup(), nullptr);
    // A selected monitor position has neither a delay group nor a controlling loudspeaker, even
    // though a loudspeaker stands in it. Its meter is followed all the same.
    EXPECT_EQ(System().controllingSpeaker(), nullptr);
    pulse();
    EXPECT_EQ(leftMeter.count(), 0);
    EXPECT_EQ(delay.count(), 0);
    EXPECT_EQ(monitorMeter.count(), 1);

    // The selection took back only its own connections: a member that is destroyed still leaves
    // its group.
    auto* member = new SpeakerModel(&System());
    member->setModel(SpeakerModel::TarnF1, QString());
    ASSERT_TRUE(System().mainsRightGroup()->insert(1, member));
    // Selecting the pair connects to the new member, and selecting None takes those connections
    // back. If that removed every connection between the two, the group would no longer hear of
    // the deletion and would keep a dangling pointer in its list.
    System().setSelectedGroupType(QmlEnums::MainsLR);
    System().setSelectedGroupType(QmlEnums::None);
    delete member;
    EXPECT_EQ(System().mainsRightGroup()->speakers()->speakers(), QList<SpeakerModel*>{right});
}

TEST_F(SpeakersModeModelTest, SelectingALoudspeakerWhileEditingLocatesItUntilAnotherIsSelected)
{
    SpeakerModel* a = Find("TarnF1");
    SpeakerModel* b = Find("TarnF1");
    // Editing is on from the start in these tests, so selecting locates at once. Only one
    // loudspeaker at a time signals itself: choosing b has to switch a off.
    System().setSelectedSpeaker(a);
    EXPECT_TRUE(a->locateOn());
    System().setSelectedSpeaker(b);
    EXPECT_FALSE(a->locateOn());
    EXPECT_TRUE(b->locateOn());
    EXPECT_EQ(System().eqModel(), b->eqModel());

    // Entering editing selects nothing.
    System().setSelectedGroupType(QmlEnums::Monitor1);
    // Editing was never turned off here, so the call clears the selection even when the state
    // itself does not change.
    System().setEditSpeakers(true);
    EXPECT_EQ(System().selectedGroupType(), QmlEnums::None);
    EXPECT_EQ(System().selectedSpeaker(), nullptr);
    EXPECT_EQ(System().eqModel(), nullptr);
}

TEST_F(SpeakersModeModelTest, OutsideEditingTheSelectionIsSubscribed)
{
    SpeakerModel* left = Find("TarnF1");
    SpeakerModel* right = Find("TarnF1");
    SpeakerModel* other = Find("TarnF1");
    System().dropFoundSpeaker(left, System().mainsLeftGroup(), 0);
    System().dropFoundSpeaker(right, System().mainsRightGroup(), 0);
    // Finding a loudspeaker subscribes it fully. Switching this off first means that any
    // subscription seen below comes from the selection.
    System().changeSubscriptions(false);
    System().setEditSpeakers(false);

    System().setSelectedGroupType(QmlEnums::MainsLR);
    // Selecting the pair subscribes the members of both sides, left first, and leaves the one that
    // is not placed alone.
    EXPECT_EQ(System().subscribedSpeakers(), (QList<SpeakerModel*>{left, right}));
    const auto all = SpeakerModel::Subscriptions(SpeakersModeModel::AllSubscriptions);
    EXPECT_EQ(left->subscriptions(), all);
    EXPECT_EQ(right->subscriptions(), all);
    EXPECT_EQ(other->subscriptions(), SpeakerModel::Subscriptions());

    System().setSelectedSpeaker(other);
    EXPECT_EQ(System().subscribedSpeakers(), (QList<SpeakerModel*>{other}));
    EXPECT_EQ(left->subscriptions(), SpeakerModel::Subscriptions());
    EXPECT_EQ(other->subscriptions(), all);

    // The application's meter switch reaches every found loudspeaker.
    m_state->setSubscribeMeters(false);
    System().toggleAllDeviceSubscriptions();
    EXPECT_EQ(left->subscriptions(), SpeakerModel::Subscriptions());
    m_state->setSubscribeMeters(true);
    System().toggleAllDeviceSubscriptions();
    EXPECT_EQ(left->subscriptions(), all);

    // Editing subscribes nothing for the selection.
    System().setEditSpeakers(true);
    EXPECT_TRUE(System().subscribedSpeakers().isEmpty());
    EXPECT_EQ(other->subscriptions(), SpeakerModel::Subscriptions());
}

TEST_F(SpeakersModeModelTest, ALoudspeakerGainChangeMovesItsGroupsGainBaseWhenTheSelectionMoves)
{
    SpeakerModel* subA = Find("TarnS2");
    SpeakerModel* subB = Find("TarnS2");
    SpeakerModel* monitor = Find("TarnF2");
    System().dropFoundSpeaker(subA, System().subsLeftGroup(), 0);
    System().dropFoundSpeaker(subB, System().subsLeftGroup(), 1);
    System().dropFoundSpeaker(monitor, System().findGroupModel(QmlEnums::Monitor2), 0);
    System().setEditSpeakers(false);
    System().setSpeakerGain(subA, 0.5);
    System().setSpeakerGain(subB, 0.5);
    // Takes the group's gain base from its loudspeakers. Both were set to 0.5 before, so the base
    // is known to be 0.5 before the change under test.
    System().setInitialGainValues(QmlEnums::SubsLR);
    ASSERT_NEAR(System().subsLeftGroup()->gain(), 0.5, 1e-3);

    // Values outside 0..1 are ignored.
    System().setSpeakerGain(subA, 1.2);
    EXPECT_NEAR(subA->gain(), 0.5, 1e-3);
    // No loudspeaker to set: the call has to return without doing anything.
    System().setSpeakerGain(nullptr, 0.3);

    System().setSelectedSpeaker(subA);
    System().setSpeakerGain(subA, 0.8);
    // The change to 0.8 is only noted at first, and for the subwoofers alone. The group's base
    // follows when the selection moves on to subB, and the note is cleared then.
    EXPECT_TRUE(System().subsGainEdited());
    EXPECT_FALSE(System().mainsGainEdited());
    System().setSelectedSpeaker(subB);
    EXPECT_NEAR(System().subsLeftGroup()->gain(), 0.8, 1e-3);
    EXPECT_FALSE(System().subsGainEdited());

    // A monitor's gain moves no group base.
    System().setSelectedSpeaker(monitor);
    // The upper bound 1.0 itself is accepted; only values beyond it, such as the 1.2 above, are
    // ignored.
    System().setSpeakerGain(monitor, 1.0);
    EXPECT_NEAR(monitor->gain(), 1.0, 1e-3);
    EXPECT_FALSE(System().subsGainEdited());
    EXPECT_FALSE(System().mainsGainEdited());
}

TEST_F(SpeakersModeModelTest, GroupMutesReachThePairsAndTheSystemButNotTheMonitors)
{
    SpeakerModel* left = Find("TarnF1");
    SpeakerModel* right = Find("TarnF1");
    SpeakerModel* sub = Find("TarnS1");
    SpeakerModel* monitor = Find("TarnF2");
    System().dropFoundSpeaker(left, System().mainsLeftGroup(), 0);
    System().dropFoundSpeaker(right, System().mainsRightGroup(), 0);
    System().dropFoundSpeaker(sub, System().subsRightGroup(), 0);
    System().dropFoundSpeaker(monitor, System().findGroupModel(QmlEnums::Monitor2), 0);

    // Muting a monitor position as a group has no effect, neither on the loudspeaker nor on what
    // the system reports for that position.
    System().setGroupMute(QmlEnums::Monitor2, true);
    EXPECT_FALSE(monitor->mute());
    EXPECT_FALSE(System().mute(QmlEnums::Monitor2));

    System().setGroupMute(QmlEnums::RightMain, true); // the pair through its left side
    EXPECT_TRUE(left->mute());
    EXPECT_TRUE(right->mute());
    EXPECT_FALSE(sub->mute());
    EXPECT_TRUE(System().mute(QmlEnums::MainsLR));
    EXPECT_FALSE(System().mute(QmlEnums::SubsLR));
    // The system already counts as muted when the mains are, although the subwoofer still plays.
    // Unmuting the system then clears the mains as well.
    EXPECT_TRUE(System().mute(QmlEnums::SystemGroup));

    System().setGroupMute(QmlEnums::SystemGroup, false);
    EXPECT_FALSE(System().mute(QmlEnums::SystemGroup));
    System().setGroupMute(QmlEnums::SubsLR, true);
    EXPECT_TRUE(sub->mute());
    EXPECT_FALSE(left->mute());

    // A loudspeaker's own mute: the selected group hears of it when it is its first loudspeaker.
    System().setSelectedGroupType(QmlEnums::LeftMain);
    QSignalSpy groupMute(System().mainsLeftGroup(), &GroupModel::grpMuteChanged);
    QSignalSpy rightMute(right, &SpeakerModel::muteChanged);
    System().setSpeakerMute(left, true);
    // Once from the system model, once more as the offline loudspeaker announces its own mute.
    EXPECT_EQ(groupMute.count(), 2);
    // Only the left one was muted, but with its group selected the right one has to announce a
    // change too.
    EXPECT_GE(rightMute.count(), 1);
}

TEST_F(SpeakersModeModelTest, StartingTheShowForgetsTheRunShowMarks)
{
    SpeakerModel* send = Place(SpeakerModel::TarnF1, QmlEnums::LeftMain);
    SpeakerModel* take = Place(SpeakerModel::TarnF1, QmlEnums::RightMain);
    // Both copies were marked for sending when they were placed. This call replaces the mark on
    // one of them, so the test covers both kinds.
    System().receiveOnRunShow(take);
    EXPECT_EQ(System().runShowMark(send), SpeakersModeModel::SendOnRunShow);
    EXPECT_EQ(System().runShowMark(take), SpeakersModeModel::ReceiveOnRunShow);

    QSignalSpy editing(&System(), &SpeakersModeModel::editSpeakersChanged);
    QSignalSpy leftColumn(m_state.get(), &Nestra::ApplicationState::showLeftColumnChanged);
    System().setEditSpeakers(false);
    EXPECT_FALSE(System().editSpeakers());
    EXPECT_EQ(editing.count(), 1);
    EXPECT_EQ(leftColumn.count(), 1);
    // Leaving the editing state uses up the marks of both kinds, so -1 is expected for each.
    EXPECT_EQ(System().runShowMark(send), -1);
    EXPECT_EQ(System().runShowMark(take), -1);

    // The joining prompt's answer sends the marked settings at once and keeps the marks.
    System().setEditSpeakers(true);
    System().sendOnRunShow(send);
    // This road also ends editing, but unlike setEditSpeakers(false) it leaves the mark in place.
    System().refreshSpeakerSetting(false);
    EXPECT_FALSE(System().editSpeakers());
    EXPECT_EQ(System().runShowMark(send), SpeakersModeModel::SendOnRunShow);

    // A removed loudspeaker loses its mark.
    System().setEditSpeakers(true);
    System().sendOnRunShow(send);
    System().deleteSpeaker(send);
    EXPECT_EQ(System().runShowMark(send), -1);
}

// A link to connected loudspeakers that keeps the last value sent to each path of each device,
// and answers nothing: what is sent stays out of the model until the loudspeaker reports it.
class SentValuesLink : public Nestra::ISpeakerLink
{
public:
    // Any handle that is not null makes the device count as connected. The link hands out its own
    // address for this, the same one for every device.
    Ostrel3::ConnectionHandle connectionOf(const Sarn::Device*) const override { return this->self(); }
    bool setValue(const Sarn::Device* device, const std::string& path, const std::string& value) override
    {
        // Overwrites an earlier value for the same device and path, so after several sends the map
        // shows what the loudspeaker would hold in the end.
        sent[{device, path}] = value;
        return true;
    }
    bool getValue(const Sarn::Device*, const std::string&) override { return true; }
    bool subscribe(const Sarn::Device*, const std::string&, bool) override { return true; }
    bool requestAll(const Sarn::Device*) override { return true; }
    bool requestAllAgain(const Sarn::Device*) override { return true; }
    bool locate(const Sarn::Device*, bool) override { return true; }
    void meters(const boost::uuids::uuid&, bool) override {}

    // The device pointers serve only as keys to tell the loudspeakers apart and are not followed.
    std::map<std::pair<const Sarn::Device*, std::string>, std::string> sent;

private:
    // connectionOf is const while the handle is not, hence the cast.
    Ostrel3::ConnectionHandle self() const { return const_cast<SentValuesLink*>(this); }
};

TEST_F(SpeakersModeModelTest, ALoudspeakerPutBackTakesTheLevelEqualiserAndDelayItsPlaceShows)
{
    // Go Live: the SYSTEM fader down, the system's equaliser and the mains pair's delay set; then
    // in Setup one loudspeaker is taken out (its pair left empty), the fader goes further down,
    // and the loudspeaker is put back, its prompt answered OK, in Setup or in Go Live. It comes
    // back with what the screens show for its place, in the model and as sent to it.
    struct Case
    {
        const char* name;
        bool fullRange;
        bool live;
    };
    const Case cases[] = {{"the subwoofer in Setup", false, false},
                          {"the full-range one in Setup", true, false},
                          {"the subwoofer in Go Live", false, true},
                          {"the full-range one in Go Live", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round begins without a link and in the editing state, whatever the round before
        // left behind, and with two newly found loudspeakers.
        System().setSpeakerLink(nullptr);
        System().setEditSpeakers(true);
        SpeakerModel* full = Find("TarnF1");
        SpeakerModel* sub = Find("TarnS1");
        GroupModel* mains = System().mainsLeftGroup();
        GroupModel* subs = System().subsLeftGroup();
        System().dropFoundSpeaker(full, mains, 0);
        // Stands for the OK in the prompt that the drop raised. Without it the loudspeaker would
        // be placed but not yet given the settings of its group.
        mains->pushGroupData(full);
        System().dropFoundSpeaker(sub, subs, 0);
        subs->pushGroupData(sub);

        System().setEditSpeakers(false);
        System().setSelectedGroupType(QmlEnums::SystemGroup);
        System().setGroupGain(QmlEnums::SystemGroup, 0.3);
        System().eqModel()->setBypassed(false);
        System().eqModel()->setBandGain(0, 0.9);
        // The equaliser was set with the whole system selected, so it reaches mains and
        // subwoofers; the delay is set after narrowing the selection to the mains pair.
        System().setSelectedGroupType(QmlEnums::MainsLR);
        System().mainsDelayModel()->setBypassed(false);
        System().mainsDelayModel()->setDelay(0.2792);
        ASSERT_NEAR(sub->gain(), 0.3, 1e-3);
        ASSERT_FALSE(sub->eqModel()->isBypassed());

        SpeakerModel* put = c.fullRange ? full : sub;
        SpeakerModel* other = c.fullRange ? sub : full;
        GroupModel* place = c.fullRange ? mains : subs;
        // Remembered before the loudspeaker is taken out. After it is put back the same delay and
        // bypass are expected, for the mains as well as for the subwoofers.
        const double delay = put->delayAmountSV()->value();
        const double bypass = put->delayBypassSV()->value();
        System().setEditSpeakers(true);
        place->removeSpeaker(put); // the tile's cross
        System().removeDeviceFromDropGroups(put->id().toString());
        // While it is out, the SYSTEM fader goes further down.
        System().setSelectedGroupType(QmlEnums::SystemGroup);
        // Moves the level from 0.3 to 0.2 while one loudspeaker is out, so its own old level and
        // the level of its place differ. Coming back with 0.3 would fail the comparison with the
        // other one.
        System().setGroupGain(QmlEnums::SystemGroup, 0.2);
        ASSERT_NEAR(other->gain(), 0.2, 1e-3);
        System().dropFoundSpeaker(put, place, 0);
        SentValuesLink link;
        if (c.live) {
            System().setEditSpeakers(false);
            // The link is attached last, after the drop and after leaving Setup, so that it
            // records only what pushGroupData sends.
            System().setSpeakerLink(&link);
        }
        place->pushGroupData(put);
        // The link lives in this round only, so the system has to let go of it before the round
        // ends.
        System().setSpeakerLink(nullptr);

        EXPECT_NEAR(put->gain(), other->gain(), 1e-3);
        EXPECT_FALSE(put->eqModel()->isBypassed());
        // Two checks over the same paths. Those of the equaliser must match the other loudspeaker,
        // because both share the system's equaliser. In Go Live, every sendable path must also
        // have been sent with the value the model shows, or the loudspeaker and the screen would
        // disagree.
        for (const QString& path : put->svLookup().allSendableSVPaths()) {
            const std::string console = path.toStdString();
            if (path.contains(QLatin1String("Peq"))) {
                EXPECT_EQ(put->svLookup().svValue(console), other->svLookup().svValue(console)) << console;
            }
            if (c.live) {
                const auto sent =
                    link.sent.find({put->device(), Nestra::ConsolePaths::ostrelFromTravesk(console)});
                // Keys in the link use the protocol's form of the path, so the console path is
                // converted before the lookup.
                ASSERT_NE(sent, link.sent.end()) << console;
                EXPECT_EQ(sent->second, put->svLookup().svValue(console)) << console;
            }
        }
        EXPECT_DOUBLE_EQ(put->delayAmountSV()->value(), delay);
        EXPECT_DOUBLE_EQ(put->delayBypassSV()->value(), bypass);
        System().setSelectedGroupType(QmlEnums::SystemGroup);
        EXPECT_NEAR(System().systemGroup()->gain(), 0.2, 1e-3);

        // Takes both loudspeakers out again in the editing state, or the next round would find the
        // positions occupied and its first drop would not meet an empty system.
        System().setEditSpeakers(true);
        System().removeDeviceFromDropGroups(full->id().toString());
        System().removeDeviceFromDropGroups(sub->id().toString());
    }
}

TEST_F(SpeakersModeModelTest, AnEmptiedPairKeepsItsLevelEqualiserAndDelayForTheLoudspeakerPutThere)
{
    // The subwoofer pair below the mains, its own delay and, with the mains, the system's
    // equaliser; then the subwoofer is taken out, the pair left empty, and a loudspeaker is put
    // there: another subwoofer while the mains stay, the same one after the mains went too, and
    // another subwoofer once the system was saved and read again with its pair empty.
    struct Case
    {
        const char* name;
        bool anotherOne;
        bool systemEmptied;
        bool savedAndRead;
    };
    const Case cases[] = {{"another subwoofer beside the mains", true, false, false},
                          {"the same subwoofer into an empty system", false, true, false},
                          {"another subwoofer after the system was saved and read", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpeakerModel* full = Place(SpeakerModel::TarnF1, QmlEnums::LeftMain);
        SpeakerModel* sub = Place(SpeakerModel::Tarn_S1, QmlEnums::LeftSubs);
        // The two levels differ on purpose: a subwoofer that took its level from the mains would
        // show 0.7 and not the kept 0.3.
        full->setGain(0.7);
        sub->setGain(0.3);
        sub->setDelayAmount(0.2);
        sub->setDelayBypass(false);
        for (SpeakerModel* speaker : {full, sub}) {
            speaker->eqModel()->setBypassed(false);
            speaker->eqModel()->setBandGain(0, 0.9);
        }
        const QVariant equaliser = sub->eqModel()->serialize();
        const double level = sub->gain();
        const double delay = sub->delayAmount();
        // Removing the last loudspeaker of the pair is what makes the pair keep its settings.
        System().subsLeftGroup()->removeSpeaker(sub);
        if (c.systemEmptied) {
            System().mainsLeftGroup()->removeSpeaker(full);
        }
        // Asked through the right side although the left one was emptied: the kept settings are
        // shared by the pair.
        EXPECT_DOUBLE_EQ(System().subsRightGroup()->keptSettings().gain(), level);
        if (c.savedAndRead) {
            const QVariant document = System().serialize();
            const QVariantList places = document.toMap().value(QStringLiteral("EmptyPlaces")).toList();
            // Only the subwoofer pair is listed. The mains still have a loudspeaker and so have
            // nothing to keep.
            ASSERT_EQ(places.size(), 1);
            EXPECT_EQ(places.front().toMap().value(QStringLiteral("group")).toInt(), int(QmlEnums::SubsLR));
            // Entries that are not whole, or name a pair with loudspeakers, are said and passed over.
            QVariantMap damaged = document.toMap();
            QVariantMap mains = places.front().toMap();
            mains.insert(QStringLiteral("group"), int(QmlEnums::MainsLR));
            QVariantMap loud = places.front().toMap();
            loud.insert(QStringLiteral("gain"), 1.5);
            // Four entries, of which one is good: a gain of 1.5 lies out of range, the mains pair
            // has a loudspeaker, and the 3 is no entry at all. Each of the three gives one line in
            // the log, and the good one between them is still taken.
            damaged.insert(QStringLiteral("EmptyPlaces"), QVariantList{loud, places.front(), mains, 3});
            LogCapture log;
            System().deserialize(damaged);
            EXPECT_EQ(log.count(QStringLiteral("An entry of \"EmptyPlaces\" is not taken")), 3)
                << log.matching(QString()).join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("\"gain\" is no number from 0 to 1")));
            EXPECT_TRUE(log.contains(QStringLiteral("loudspeakers stand there")));
            EXPECT_TRUE(log.contains(QStringLiteral("it names no pair")));
            // Reading the document builds the layout anew, so the earlier pointer no longer stands
            // for the loudspeaker in the mains and is fetched again.
            full = System().mainsLeftGroup()->groupDeviceAt(0);
            ASSERT_NE(full, nullptr);
            EXPECT_EQ(System().subsLeftGroup()->count(), 0);
            // The document compared is the undamaged one, so the refused entries must have left no
            // trace in the system.
            EXPECT_EQ(System().serialize(), document) << "read back as it was written";
        }

        SpeakerModel* put = c.anotherOne ? Place(SpeakerModel::Tarn_S1, QmlEnums::RightSubs)
                                         : System().dropFoundSpeaker(sub, System().subsLeftGroup(), 0);
        ASSERT_NE(put, nullptr);
        if (!c.anotherOne) {
            System().subsLeftGroup()->pushGroupData(put); // the prompt's OK
        }
        EXPECT_DOUBLE_EQ(put->gain(), level);
        EXPECT_DOUBLE_EQ(put->delayAmount(), delay);
        EXPECT_FALSE(put->delayBypass());
        // With the mains still there the newcomer follows their equaliser, as the system shares
        // one. Only in the emptied system is there nobody to follow, and the equaliser kept by the
        // pair is used.
        EXPECT_EQ(put->eqModel()->serialize(), c.systemEmptied ? equaliser : full->eqModel()->serialize());
        EXPECT_FALSE(System().subsLeftGroup()->keptSettings().kept())
            << "a pair with a loudspeaker keeps nothing";
        for (const QVariant& place :
             System().serialize().toMap().value(QStringLiteral("EmptyPlaces")).toList()) {
            // Another empty pair may still be listed, such as the mains after the system was
            // emptied. Only the entry of the pair that is filled again has to be gone.
            EXPECT_NE(place.toMap().value(QStringLiteral("group")).toInt(), int(QmlEnums::SubsLR));
        }
        System().clearSpeakers();
        // Emptying the whole layout keeps nothing, in contrast to removing the last loudspeaker of
        // a pair by itself. The next round therefore starts without settings from this one.
        EXPECT_FALSE(System().subsLeftGroup()->keptSettings().kept());
    }
}

TEST_F(SpeakersModeModelTest, AnOfflineCopyKeepsTheSettingsOnADeviceOfItsOwn)
{
    SpeakerModel* source = Find("TarnF1");
    System().dropFoundSpeaker(source, System().mainsLeftGroup(), 0);
    source->setName(QStringLiteral("Stage left"));
    source->setGain(0.6);

    SpeakerModel* copy = System().duplicateSpeaker(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->device(), nullptr);
    // A device of its own means that later changes to the copy cannot reach the found loudspeaker,
    // and the other way round.
    EXPECT_NE(copy->device(), source->device());
    EXPECT_NE(copy->id(), source->id());
    // The copy takes the name unchanged, without a number, so the two are told apart by their id
    // and not by their name.
    EXPECT_EQ(copy->name(), "Stage left");
    EXPECT_EQ(copy->modelName(), "TarnF1");
    EXPECT_NEAR(copy->gain(), source->gain(), 1e-3);
    // The group says pool, but the copy is in neither the found nor the venue list. It belongs to
    // no place until the caller puts it somewhere, and until then hasReference answers false for
    // it.
    EXPECT_EQ(copy->group(), QmlEnums::DevicePool);
    EXPECT_FALSE(System().venueSpeakers()->contains(copy));
    EXPECT_FALSE(System().foundSpeakers()->contains(copy));
}

TEST_F(SpeakersModeModelTest, AReferenceIsAnyListOrAPlacedPosition)
{
    SpeakerModel* found = Find("TarnF1");
    EXPECT_TRUE(System().hasReference(found));
    EXPECT_TRUE(System().hasReference(Product(SpeakerModel::Tarn_S2)));
    SpeakerModel* placed = Place(SpeakerModel::TarnF1, QmlEnums::LeftMain);
    EXPECT_TRUE(System().hasReference(placed));
    // The same model and settings as a placed loudspeaker are not enough: what counts is whether
    // this very object stands in a list or a position.
    SpeakerModel* copy = System().duplicateSpeaker(placed);
    EXPECT_FALSE(System().hasReference(copy));
}

} // namespace
