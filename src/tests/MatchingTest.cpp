// Matching the loudspeakers of a saved venue to the loudspeakers found on the network: the
// automatic tests, automatic push and pull, the pull of a newly found loudspeaker into its saved
// slot, hand-made matches from the menus, and separating a loudspeaker from its slot.

#include "LoudspeakerDeviceFixture.h"

#include "ApplicationState.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/Matching.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/StringPairList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <boost/uuid/random_generator.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

using Nestra::GroupModel;
using Nestra::Matching;
using Nestra::QmlEnums;
using Nestra::SpeakerListModel;
using Nestra::SpeakerModel;
using Nestra::SpeakersModeModel;

class MatchingTest : public LoudspeakerDeviceFixture
{
protected:
    // A change of the venue list marks the venue edited, as the entry point wires it.
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        for (auto changed : {&SpeakerListModel::NotifyListChanged, &SpeakerListModel::NotifyModelChanged}) {
            QObject::connect(m_speakers->venueSpeakers(), changed, m_state.get(),
                             &Nestra::ApplicationState::setModelDirty);
        }
    }

    // The loudspeakers let go of their devices before the devices go.
    void TearDown() override
    {
        for (SpeakerModel* speaker : m_speakers->findChildren<SpeakerModel*>()) {
            speaker->setDevice(nullptr, false);
        }
        for (const auto& device : m_devices) {
            m_information->removeDevice(device.get());
        }
        LoudspeakerDeviceFixture::TearDown();
    }

    SpeakerListModel& venue() { return *m_speakers->venueSpeakers(); }
    SpeakerListModel& found() { return *m_speakers->foundSpeakers(); }
    GroupModel& group(QmlEnums::GroupTypes position) { return *m_speakers->findGroupModel(position); }

    // A loudspeaker of a saved venue: an offline device, placed at the end of the position.
    SpeakerModel* Saved(const QUuid& key, const QString& model, QmlEnums::GroupTypes position,
                        const QString& name = QString())
    {
        auto* speaker = new SpeakerModel(*m_speakers, *m_state);
        speaker->setModel(model);
        speaker->setKey(key);
        m_devices.push_back(m_information->createOfflineDevice(name.toStdString(), model.toStdString()));
        speaker->setDevice(m_devices.back().get(), false);
        speaker->setName(name);
        m_speakers->addToVenue(speaker, &group(position), -1, true);
        return speaker;
    }

    // A found loudspeaker with a device of its own, entered in the found list directly (without
    // the automatic pull of a newly found loudspeaker).
    SpeakerModel* Found(const QUuid& key, const QString& model = QStringLiteral("TarnF1"))
    {
        auto* speaker = new SpeakerModel(*m_speakers, *m_state);
        speaker->setModel(model);
        speaker->setKey(key);
        m_devices.push_back(NewDevice());
        speaker->setDevice(m_devices.back().get(), false);
        found().add(speaker);
        return speaker;
    }

    // A loudspeaker announced by the network, through the road the protocol bridge takes.
    SpeakerModel* Announced(const boost::uuids::uuid& uuid)
    {
        m_devices.push_back(NewDevice());
        return m_speakers->onDeviceCreated(m_devices.back().get(), "TarnF1", &uuid);
    }

    static QUuid Key() { return QUuid::createUuid(); }
};

// The strict test asks for devices on both sides, neither matched, two models with one non-null
// key and one model name; the loose test of the automatic paths only for key and model name.
TEST_F(MatchingTest, AutomaticTestsCompareKeysAndModelNames)
{
    const struct
    {
        const char* change;
        std::function<void(SpeakerModel& venue, SpeakerModel& found)> apply;
        bool strict;
        bool loose;
    } cases[] = {
        {"nothing", [](SpeakerModel&, SpeakerModel&) {}, true, true},
        {"other model name", [](SpeakerModel&, SpeakerModel& f) { f.setModel(QStringLiteral("TarnF2")); },
         false, false},
        {"other key", [](SpeakerModel&, SpeakerModel& f) { f.setKey(QUuid::createUuid()); }, false, false},
        {"null keys", [](SpeakerModel& v, SpeakerModel& f) { v.setKey(QUuid()), f.setKey(QUuid()); }, false,
         false},
        {"venue matched", [](SpeakerModel& v, SpeakerModel&) { v.setWasMatched(true); }, false, true},
        {"found matched", [](SpeakerModel&, SpeakerModel& f) { f.setWasMatched(true); }, false, true},
        {"venue without device", [](SpeakerModel& v, SpeakerModel&) { v.setDevice(nullptr, false); }, false,
         true},
    };
    for (const auto& c : cases) {
        const QUuid key = Key();
        SpeakerModel* saved = Saved(key, QStringLiteral("TarnF1"), QmlEnums::LeftMain);
        SpeakerModel* candidate = Found(key);
        c.apply(*saved, *candidate);
        EXPECT_EQ(Matching::isAutomatch(saved, candidate), c.strict) << c.change;
        EXPECT_EQ(Matching::findAutomatch(saved, found()) == candidate, c.strict) << c.change;
        EXPECT_EQ(m_speakers->isSpeakerAutoMatch(saved, found()) == candidate, c.loose) << c.change;
        found().remove(candidate);
        saved->setWasMatched(true);
    }
    // A model is never its own match, nor matched against a list that holds it.
    SpeakerModel* itself = Found(Key());
    EXPECT_FALSE(Matching::isAutomatch(itself, itself));
    EXPECT_EQ(m_speakers->isSpeakerAutoMatch(itself, found()), nullptr);
}

// A loudspeaker found on the network whose key and model name equal a saved slot's takes that
// slot: the found model stands in the venue list and the group where the saved one stood, under
// the saved name, matched; the saved model leaves every list. A saved slot with the same key
// but another model stays unmatched. Matching is no edit.
TEST_F(MatchingTest, NewlyFoundLoudspeakerIsPulledIntoItsSavedSlot)
{
    const boost::uuids::uuid uuid = boost::uuids::random_generator()();
    const QUuid key = SpeakersModeModel::keyOf(uuid);
    SpeakerModel* other = Saved(key, QStringLiteral("TarnF2"), QmlEnums::Monitor1, QStringLiteral("Wedge"));
    Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("Outer left"));
    QPointer<SpeakerModel> saved =
        Saved(key, QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("Inner left"));
    const int row = venue().indexOfItem(saved);
    m_state->clearModelDirty();

    SpeakerModel* speaker = Announced(uuid);

    EXPECT_EQ(venue().deviceAt(row), speaker);
    EXPECT_EQ(group(QmlEnums::LeftMain).groupDeviceAt(1), speaker);
    EXPECT_EQ(speaker->group(), QmlEnums::LeftMain);
    EXPECT_TRUE(speaker->wasMatched());
    EXPECT_EQ(speaker->name(), QStringLiteral("Inner left"));
    EXPECT_TRUE(found().contains(speaker));
    ASSERT_FALSE(saved.isNull());
    EXPECT_FALSE(venue().contains(saved));
    EXPECT_EQ(saved->group(), QmlEnums::DevicePool);
    EXPECT_FALSE(other->wasMatched());
    EXPECT_EQ(group(QmlEnums::Monitor1).groupDeviceAt(0), other);
    EXPECT_FALSE(m_state->modelDirty());
}

// Push: the saved model takes the found loudspeaker's device and its place in the found list,
// and the saved settings go to that device; the found model goes. Of two found loudspeakers
// that qualify, the earlier one is taken.
TEST_F(MatchingTest, AutomaticPushHandsTheFoundDeviceToTheSavedModel)
{
    const QUuid key = Key();
    SpeakerModel* saved = Saved(key, QStringLiteral("TarnF1"), QmlEnums::RightMain, QStringLiteral("Right"));
    saved->setGain(0.25);
    QPointer<SpeakerModel> first = Found(key);
    SpeakerModel* second = Found(key);
    first->setGain(0.9);
    Sarn::Device* device = first->device();
    m_speakers->recheckAutomatch();
    EXPECT_TRUE(m_speakers->canAutomatch());
    EXPECT_EQ(m_speakers->matchableSpeakers(), QSet<QUuid>{key});
    m_state->makeModelDirty(true);
    QSignalSpy canAutomatch(m_speakers.get(), &SpeakersModeModel::canAutomatchChanged);

    m_speakers->setMatchMode(SpeakersModeModel::Push);
    m_speakers->doAutomatch(m_speakers->matchMode() == SpeakersModeModel::Push);

    EXPECT_EQ(found().deviceAt(0), saved);
    EXPECT_EQ(found().deviceAt(1), second);
    EXPECT_EQ(saved->device(), device);
    EXPECT_TRUE(saved->wasMatched());
    EXPECT_EQ(saved->key(), key);
    EXPECT_EQ(venue().indexOfItem(saved), 0);
    EXPECT_DOUBLE_EQ(SV(*device, LoudspeakerPaths::Gain).getValueAsNormalized(Sarn::InternalAddress(), false),
                     0.25);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(m_speakers->canAutomatch());
    EXPECT_TRUE(m_speakers->matchableSpeakers().isEmpty());
    ASSERT_FALSE(canAutomatch.isEmpty());
    EXPECT_FALSE(canAutomatch.last().at(0).toBool());
    EXPECT_TRUE(m_state->modelDirty());
}

// Pull: the found model takes the saved model's place in the venue list and the group and
// keeps the loudspeaker's own settings; the saved model goes.
TEST_F(MatchingTest, AutomaticPullPutsTheFoundModelInTheSavedSlot)
{
    const QUuid key = Key();
    Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::Monitor2, QStringLiteral("Drums"));
    QPointer<SpeakerModel> saved =
        Saved(key, QStringLiteral("TarnF1"), QmlEnums::Monitor2, QStringLiteral("Keys"));
    saved->setGain(0.25);
    SpeakerModel* speaker = Found(key);
    speaker->setGain(0.75);

    m_speakers->doAutomatch(false);

    EXPECT_EQ(venue().deviceAt(1), speaker);
    EXPECT_EQ(group(QmlEnums::Monitor2).groupDeviceAt(1), speaker);
    EXPECT_EQ(speaker->group(), QmlEnums::Monitor2);
    EXPECT_TRUE(speaker->wasMatched());
    EXPECT_EQ(speaker->name(), QStringLiteral("Keys"));
    EXPECT_NEAR(speaker->gain(), 0.75, 1e-3);
    EXPECT_TRUE(found().contains(speaker));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(saved.isNull());
    EXPECT_FALSE(m_speakers->canAutomatch());
}

// A slot its user never named takes the loudspeaker with the name the loudspeaker reports, which
// then shows everywhere; a named slot gives its name (above).
TEST_F(MatchingTest, AnUnnamedSlotLeavesTheFoundLoudspeakerTheNameItReports)
{
    for (const auto& [push, position] :
         {std::pair(true, QmlEnums::LeftMain), std::pair(false, QmlEnums::RightMain)}) {
        SCOPED_TRACE(push ? "push" : "pull");
        const QUuid key = Key();
        Saved(key, QStringLiteral("TarnF1"), position);
        SpeakerModel* speaker = Found(key);
        speaker->device()->setName(Sarn::OstString("My Velk TarnF1"));

        m_speakers->doAutomatch(push);

        SpeakerModel* placed = group(position).groupDeviceAt(0);
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(placed->wasMatched());
        EXPECT_EQ(placed->name(), QStringLiteral("My Velk TarnF1"));
        EXPECT_EQ(placed->editableName(), QStringLiteral("My Velk TarnF1"));
        EXPECT_TRUE(found().contains(placed));
    }
}

// The loop that ends the loading of a document pulls every found loudspeaker with a saved slot's
// key and model, whatever its matched mark; a model name that differs keeps the slot offline.
TEST_F(MatchingTest, LoadingPullsEveryLooselyMatchingFoundLoudspeaker)
{
    const QUuid keys[] = {Key(), Key(), Key()};
    Saved(keys[0], QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("Left"));
    Saved(keys[1], QStringLiteral("TarnF1"), QmlEnums::Monitor1, QStringLiteral("Wedge"));
    SpeakerModel* other =
        Saved(keys[2], QStringLiteral("TarnF2"), QmlEnums::Monitor2, QStringLiteral("Keys"));
    SpeakerModel* left = Found(keys[0]);
    SpeakerModel* wedge = Found(keys[1]);
    Found(keys[2]);
    left->setWasMatched(true);

    m_speakers->doAutomatchSpeakers();

    EXPECT_EQ(venue().speakers(), (QList<SpeakerModel*>{left, wedge, other}));
    EXPECT_EQ(group(QmlEnums::LeftMain).groupDeviceAt(0), left);
    EXPECT_EQ(group(QmlEnums::Monitor1).groupDeviceAt(0), wedge);
    EXPECT_EQ(wedge->name(), QStringLiteral("Wedge"));
    EXPECT_EQ(group(QmlEnums::Monitor2).groupDeviceAt(0), other);
}

// A pushed loudspeaker's saved model takes the found model's row on the firmware page as well;
// the found model goes, and a loudspeaker found later is entered next to the saved model.
TEST_F(MatchingTest, PushHandsTheFirmwareRowToTheSavedModel)
{
    const boost::uuids::uuid uuid = boost::uuids::random_generator()();
    QPointer<SpeakerModel> announced = Announced(uuid);
    SpeakerModel* saved = Saved(SpeakersModeModel::keyOf(uuid), QStringLiteral("TarnF1"), QmlEnums::RightMain,
                                QStringLiteral("Right"));
    SpeakerListModel& firmware = *m_speakers->firmwareUpdateSpeakers();
    ASSERT_EQ(firmware.speakers(), QList<SpeakerModel*>{announced.data()});

    m_speakers->doAutomatch(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(announced.isNull());
    EXPECT_EQ(firmware.speakers(), QList<SpeakerModel*>{saved});

    SpeakerModel* later = Announced(boost::uuids::random_generator()());
    EXPECT_EQ(firmware.speakers(), (QList<SpeakerModel*>{saved, later}));
    EXPECT_EQ(firmware.data(firmware.index(0), SpeakerListModel::NameRole).toString(),
              QStringLiteral("Right"));
}

// Two saved records with one key (an unmatch leaves such a copy): the found loudspeaker is pulled
// into one slot only, by the automatic match and by the loading of a document alike; the other
// record stays an offline model.
TEST_F(MatchingTest, ALoudspeakerIsPulledIntoOneOfTwoRecordsWithItsKey)
{
    const QUuid key = Key();
    Saved(key, QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("Outer"));
    Saved(key, QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("Inner"));
    const QVariant document = m_speakers->serialize();
    SpeakerModel* speaker = Found(key);

    const std::function<void()> paths[] = {[this] { m_speakers->doAutomatchSpeakers(); },
                                           [this, &document] { m_speakers->deserialize(document); }};
    for (const auto& match : paths) {
        match();
        ASSERT_EQ(venue().count(), 2);
        EXPECT_EQ(venue().speakers().count(speaker), 1);
        EXPECT_EQ(group(QmlEnums::LeftMain).members().count(speaker), 1);
        EXPECT_EQ(group(QmlEnums::LeftMain).groupDeviceAt(1), speaker);
        SpeakerModel* other = group(QmlEnums::LeftMain).groupDeviceAt(0);
        ASSERT_NE(other, nullptr);
        EXPECT_NE(other, speaker);
        EXPECT_FALSE(found().contains(other));
        EXPECT_NE(other->device(), speaker->device());
        EXPECT_EQ(other->name(), QStringLiteral("Outer"));
    }
}

// By hand from the menu: the found loudspeaker takes the chosen slot; matched again to another
// slot it leaves an offline copy with the settings in the first slot. An id that names no slot
// does nothing.
TEST_F(MatchingTest, HandMadeMatchFromTheMenu)
{
    Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("Left"));
    SpeakerModel* wedge = Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::Monitor3, QStringLiteral("Wedge"));
    SpeakerModel* speaker = Found(Key());

    m_speakers->setSelectedSpeaker(speaker);
    const QList<QPair<QString, QString>> menu = m_speakers->potentialMatches()->pairs();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu.at(0).first, QStringLiteral("Match to LEFT MAIN 1 (Left)"));
    m_speakers->matchPullSpeaker(speaker, menu.at(0).second);
    EXPECT_EQ(group(QmlEnums::LeftMain).groupDeviceAt(0), speaker);
    EXPECT_EQ(m_speakers->selectedSpeaker(), nullptr);
    speaker->setGain(0.5);

    m_speakers->matchSpeaker(speaker, QStringLiteral("{00000000-0000-0000-0000-000000000001}"), true);
    EXPECT_EQ(group(QmlEnums::LeftMain).groupDeviceAt(0), speaker);

    m_speakers->matchSpeaker(speaker, wedge->idString(), false);
    EXPECT_EQ(group(QmlEnums::Monitor3).groupDeviceAt(0), speaker);
    SpeakerModel* copy = group(QmlEnums::LeftMain).groupDeviceAt(0);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, speaker);
    EXPECT_NE(copy->device(), speaker->device());
    EXPECT_FALSE(copy->wasMatched());
    EXPECT_EQ(copy->group(), QmlEnums::LeftMain);
    EXPECT_NEAR(copy->gain(), 0.5, 1e-3);
    EXPECT_TRUE(venue().contains(copy));
    EXPECT_EQ(speaker->group(), QmlEnums::Monitor3);
}

// Separating: the slot keeps an offline copy with the loudspeaker's settings, the loudspeaker
// returns to the pool, still found.
TEST_F(MatchingTest, UnmatchLeavesAnOfflineCopyInTheSlot)
{
    const QUuid key = Key();
    Saved(key, QStringLiteral("TarnF1"), QmlEnums::RightMain, QStringLiteral("Right"));
    SpeakerModel* speaker = Found(key);
    m_speakers->doAutomatch(false);
    speaker->setGain(0.4);
    const int row = venue().indexOfItem(speaker);
    ASSERT_GE(row, 0);

    m_speakers->unmatch(speaker, nullptr);
    EXPECT_EQ(venue().deviceAt(row), speaker);

    m_speakers->unmatch(speaker, &group(QmlEnums::RightMain));
    SpeakerModel* copy = venue().deviceAt(row);
    ASSERT_NE(copy, speaker);
    EXPECT_EQ(group(QmlEnums::RightMain).groupDeviceAt(0), copy);
    EXPECT_EQ(copy->group(), QmlEnums::RightMain);
    EXPECT_NEAR(copy->gain(), 0.4, 1e-3);
    EXPECT_NE(copy->device(), nullptr);
    EXPECT_NE(copy->device(), speaker->device());
    EXPECT_EQ(speaker->group(), QmlEnums::DevicePool);
    EXPECT_FALSE(speaker->wasMatched());
    EXPECT_TRUE(found().contains(speaker));
    EXPECT_FALSE(venue().contains(speaker));
    // The copy is a model of its own with the loudspeaker's key and model: the two match
    // automatically again, and the loudspeaker leaving the system leaves the copy in its slot.
    EXPECT_NE(copy->id(), speaker->id());
    EXPECT_TRUE(m_speakers->canAutomatch());
    speaker->remove();
    EXPECT_EQ(group(QmlEnums::RightMain).groupDeviceAt(0), copy);
    EXPECT_EQ(venue().deviceAt(row), copy);
}

// The "Match to " menu lists the free slots of the positions the model may take, left mains
// before right mains, monitors before subwoofers, and marks each position's group; the
// "Move to position " menu lists the other slots of the selected loudspeaker's group.
TEST_F(MatchingTest, MenusOfMatchesAndPositions)
{
    Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::RightMain, QStringLiteral("R"));
    SpeakerModel* left = Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::LeftMain);
    SpeakerModel* matched = Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("L2"));
    SpeakerModel* third = Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::LeftMain, QStringLiteral("L3"));
    Saved(Key(), QStringLiteral("TarnF1"), QmlEnums::Monitor8, QStringLiteral("M8"));
    Saved(Key(), QStringLiteral("TarnS1"), QmlEnums::LeftSubs, QStringLiteral("Sub"));
    matched->setWasMatched(true);
    SpeakerModel* speaker = Found(Key());

    using Pairs = QList<QPair<QString, QString>>;
    EXPECT_EQ(m_speakers->possibleMatches(speaker),
              (Pairs{{"Match to LEFT MAIN 1 (TarnF1)", left->idString()},
                     {"Match to LEFT MAIN 3 (L3)", third->idString()},
                     {"Match to RIGHT MAIN 1 (R)", venue().deviceAt(0)->idString()},
                     {"Match to MONITOR 8 1 (M8)", venue().deviceAt(4)->idString()}}));
    EXPECT_TRUE(group(QmlEnums::Monitor8).isMatchable());
    EXPECT_FALSE(group(QmlEnums::LeftSubs).isMatchable());

    EXPECT_EQ(m_speakers->possiblePositions()->count(), 0);
    m_speakers->setSelectedSpeaker(matched);
    EXPECT_EQ(m_speakers->possiblePositions()->pairs(),
              (Pairs{{"Move to position 1", "0"}, {"Move to position 3", "2"}}));
    m_speakers->setSelectedSpeaker(venue().deviceAt(0));
    EXPECT_EQ(m_speakers->possiblePositions()->count(), 0);
}

// The screens' switches announce changes only; matches() is always false.
TEST_F(MatchingTest, MatchModeAndFlagsAnnounceOnlyChanges)
{
    QSignalSpy mode(m_speakers.get(), &SpeakersModeModel::matchModeChanged);
    QSignalSpy flag(m_speakers.get(), &SpeakersModeModel::canAutomatchChanged);
    EXPECT_EQ(m_speakers->matchMode(), SpeakersModeModel::Unknown);
    m_speakers->setMatchMode(SpeakersModeModel::Pull);
    m_speakers->setMatchMode(SpeakersModeModel::Pull);
    m_speakers->setCanAutomatch(false);
    m_speakers->setCanAutomatch(true);
    m_speakers->setCanAutomatch(true);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(flag.count(), 1);
    SpeakerModel* speaker = Found(Key());
    EXPECT_FALSE(m_speakers->matches(speaker, speaker));
}

} // namespace
