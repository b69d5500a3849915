/*
 * Drives the main master strip and checks both sides of each change: the commands queued for the
 * mixer and the signals sent to the screens. Taking the commands empties the queue, so each check
 * sees just what was sent since the one before. Calls that stand for the mixer's own reports must
 * queue nothing, or the two would echo each other.
 */
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Nestra;

// The main master of a mixer model with no mixer connected.
class MasterStripTest : public OfflineMixerTest
{
protected:
    Nestra::MasterChModel& master() { return *model->masterChModel(); }
};

// The main mute is bit 23 of the mask, 0x800000 or 8388608, and the lower bits used here are other
// mute groups. So 0x800001 keeps the master muted, while 1 releases it.
TEST_F(MasterStripTest, TheMuteTravelsInTheMaskAndTheMixerReportsItOnlyThere)
{
    QSignalSpy mute(&master(), &MasterChModel::muteChanged);

    // Goes through the Qt property by name, which also checks that the property is declared and
    // writable. The direct call after it repeats the value and must add neither a command nor a
    // signal.
    master().setProperty("mute", true);
    master().setMute(true);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^mgmask^8388608"});
    EXPECT_EQ(mute.size(), 1);

    master().setMute(false, true, false); // the mixer speaks through the mask only
    EXPECT_TRUE(master().mute());
    master().setMuteAll(0x800001, true); // another mute group beside the main mute
    EXPECT_TRUE(master().mute());
    master().setMuteAll(1, true);
    EXPECT_FALSE(master().mute());
    EXPECT_TRUE(takeCommands().isEmpty());

    // Pushed again from stored data (a Load, a Send): sent as every stored value is, whatever
    // the mask held, so that the mixer runs the system's mute.
    master().setMute(false, false, true);
    // Only bit 23 is cleared: the other group's bit 0, set by the mixer's last mask, is still in
    // the value sent.
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^mgmask^1"});
    // The mute was seen to go on once and off once, so the third signal comes from a call that
    // left its value as it was.
    EXPECT_EQ(mute.size(), 3);

    // A mask from the screens is sent, once.
    master().setMuteAll(5);
    master().setMuteAll(5);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^mgmask^5"});
}

TEST_F(MasterStripTest, TheFaderIsSentAndItsEchoChangesNothing)
{
    QSignalSpy gain(&master(), &ChModel::gainChanged);
    master().setProperty("gain", 0.5);
    // The same value comes back as the mixer's report, so there is still one command and one
    // signal.
    master().setGain(0.5, true, false);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^m.mix^0.5"});
    EXPECT_EQ(gain.size(), 1);
}

TEST_F(MasterStripTest, FamilyPresetsStepRoundAndComeBackFromTheSnapshot)
{
    EXPECT_EQ(master().presetName(), QStringLiteral("ROCK"));
    master().setPrevPreset();
    EXPECT_EQ(master().presetName(), QStringLiteral("COUNTRY"));
    master().setNextPreset();
    // Two steps forward from COUNTRY end on COUNTRY again, by way of ROCK: the presets form a ring
    // of two, in which a step back from the first reaches the last.
    master().setNextPreset();
    EXPECT_EQ(master().presetName(), QStringLiteral("COUNTRY"));

    master().setShowControls(true);
    master().setGain(0.25);
    const QVariantMap snapshot = master().serialize().toMap();
    EXPECT_EQ(snapshot.value(QStringLiteral("presetName")).toString(), QStringLiteral("COUNTRY"));
    EXPECT_TRUE(snapshot.value(QStringLiteral("showControls")).toBool());
    // Every QObject has an objectName property, and the snapshot must leave it out.
    EXPECT_FALSE(snapshot.contains(QStringLiteral("objectName")));
    takeCommands();

    // A second model starts from its defaults, so the values checked below can only have come from
    // the snapshot.
    MixerModel other;
    MasterChModel& restored = *other.masterChModel();
    QSignalSpy restoredCommands(other.mixerConnect(), &MixerConnect::requestAppendCommand);
    restored.deserialize(snapshot);
    EXPECT_EQ(restored.presetName(), QStringLiteral("COUNTRY"));
    EXPECT_TRUE(restored.showControls());
    EXPECT_DOUBLE_EQ(restored.gain(), 0.25);

    QVariantMap unknown = snapshot;
    unknown.insert(QStringLiteral("presetName"), QStringLiteral("JAZZ"));
    restored.setNextPreset();
    restored.deserialize(unknown);
    EXPECT_EQ(restored.presetName(), QStringLiteral("ROCK"));
}

// Writing false twice gives two linkChanged signals, so this setter doesn't compare with the old
// value, unlike the mute and the fader. The pre/post signal is watched on the mixer model, not on
// the strip, to prove that it is passed on. Neither flag sends the mixer a command.
TEST_F(MasterStripTest, TheScreensFlagsAnnounceEveryWriteAndShowPrePostReachesTheMixerModel)
{
    QSignalSpy flag(&master(), &MasterChModel::linkChanged);
    QSignalSpy relayed(model.get(), &MixerModel::showPrePostChanged);
    master().setLink(false);
    master().setLink(false);
    master().setShowPrePost(true);
    EXPECT_EQ(flag.size(), 2);
    EXPECT_EQ(relayed.size(), 1);
    EXPECT_TRUE(takeCommands().isEmpty());
}
