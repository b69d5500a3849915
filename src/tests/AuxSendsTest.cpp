#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Nestra;

// The aux sends of the strips of a mixer model with four aux buses and no mixer connected.
class AuxSendsTest : public OfflineMixerTest
{
protected:
    void SetUp() override
    {
        OfflineMixerTest::SetUp();
        model->setRivoModelString(QStringLiteral("rivob"));
    }
};

TEST_F(AuxSendsTest, WithNoAuxSelectedALevelIsIgnoredAndASwitchIsKeptButNotSent)
{
    MixerChModel& ch = *model->getChModel(3);
    ASSERT_EQ(ch.selectedAuxIndex(), -1);
    QSignalSpy gain(&ch, &MixerChModel::auxSendGainChanged);
    QSignalSpy mute(&ch, &MixerChModel::auxSendMuteChanged);

    ch.setAuxSendGain(0.7);
    ch.setAuxSendMute(true);
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_EQ(gain.size(), 0);
    ASSERT_EQ(mute.size(), 1);
    EXPECT_TRUE(mute.at(0).at(0).toBool());
    EXPECT_TRUE(ch.auxSendMute());
    EXPECT_DOUBLE_EQ(ch.auxSendGain(), 0.0);
    // The strip's button writing back what it shows announces nothing again.
    ch.setAuxSendMute(true);
    EXPECT_EQ(mute.size(), 1);
    // The switch kept under no aux reaches no bus.
    EXPECT_FALSE(ch.auxSendMute(0));
}

TEST_F(AuxSendsTest, TheSelectedAuxsSendIsSentStoredAndItsEchoAnnouncedAgain)
{
    model->setSelectedAuxIndex(2);
    MixerChModel& ch = *model->getChModel(3);
    QSignalSpy gain(&ch, &MixerChModel::auxSendGainChanged);
    QSignalSpy prePost(&ch, &MixerChModel::auxSendPrePostChanged);

    ch.setProperty("auxSendGain", 0.5);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.3.aux.2.value^0.5"});
    EXPECT_DOUBLE_EQ(ch.auxSendGain(2), 0.5);
    ch.setAuxSendGain(2, 0.5, true, false); // the link's echo: no test, stored and announced
    ASSERT_EQ(gain.size(), 2);
    EXPECT_DOUBLE_EQ(gain.at(1).at(0).toDouble(), 0.5);
    ch.setAuxSendGain(0.5);
    EXPECT_TRUE(takeCommands().isEmpty());

    ch.setAuxSendPrePost(true);
    ch.setAuxSendPrePost(true);
    ch.setAuxSendPrePost(true, false, true); // from the stored data: sent again
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.3.aux.2.post^1", "SETD^i.3.aux.2.post^1"}));
    EXPECT_EQ(prePost.size(), 2);

    // The mixer's values for other buses are stored without a word to the screens.
    ch.setAuxSendGain(1, 0.25, true, false);
    ch.setAuxSendMute(1, true, true, false);
    EXPECT_EQ(gain.size(), 2);
    EXPECT_DOUBLE_EQ(ch.auxSendGain(1), 0.25);
    // Both flags: pushed to the mixer again, stored only when it comes back.
    ch.setAuxSendGain(1, 0.9, true, true);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.3.aux.1.value^0.9"});
    EXPECT_DOUBLE_EQ(ch.auxSendGain(1), 0.25);

    // A muted send shows no signal on its meter.
    EXPECT_GT(ch.auxSendMeter(0.5), 0.0);
    ch.setAuxSendMute(true, true, false);
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_DOUBLE_EQ(ch.auxSendMeter(0.5), 0.0);
}

TEST_F(AuxSendsTest, SelectingAnAuxShowsItsValuesOnEveryStripAndTheLineInput)
{
    MixerChModel& ch = *model->getChModel(0);
    ch.setAuxSendGain(3, 0.4, true, false);
    QSignalSpy gain(&ch, &MixerChModel::auxSendGainChanged);
    QSignalSpy lineInMute(model->getLineInChannel(), &MixerChModel::auxSendMuteChanged);

    model->setSelectedAuxIndex(3);
    model->setSelectedAuxIndex(3); // again: announced again
    EXPECT_EQ(ch.selectedAuxIndex(), 3);
    EXPECT_EQ(model->getFxChannelByIndex(1)->selectedAuxIndex(), 3);
    EXPECT_EQ(model->getMediaPlayerChannel()->selectedAuxIndex(), 3);
    ASSERT_EQ(gain.size(), 2);
    EXPECT_DOUBLE_EQ(gain.at(0).at(0).toDouble(), 0.4);
    EXPECT_EQ(lineInMute.size(), 2);
}

TEST_F(AuxSendsTest, AnEffectsReturnSendsOnItsOwnPath)
{
    model->setSelectedAuxIndex(2);
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    fx.setAuxSendGain(0.5);
    fx.setAuxSendMute(true);
    fx.setAuxSendPrePost(3, true);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^f.1.aux.2.value^0.5", "SETD^f.1.aux.2.mute^1",
                                                 "SETD^f.1.aux.3.post^1"}));
}

TEST_F(AuxSendsTest, EffectsSendsTellTheScreensWhetherTheMixerMadeTheChange)
{
    MixerChModel& ch = *model->getChModel(2);
    QSignalSpy reverb(&ch, &MixerChModel::fxReverbChanged);
    QSignalSpy devReverb(&ch, &MixerChModel::devFxReverbChanged);
    QSignalSpy devDelayMute(&ch, &MixerChModel::devFxDelayMuteChanged);
    QSignalSpy room(&ch, &MixerChModel::fxRoomChanged);

    ch.setFxReverb(0.3, true, false);
    ch.setProperty("fxReverb", 0.4);
    ch.setFxDelayMute(true, true, false);
    ch.setFxDelayMute(true, true, false); // unchanged
    ch.setFxRoom(0.2, true, false);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.2.fx.0.value^0.4"});
    EXPECT_EQ(reverb.size(), 2);
    EXPECT_EQ(devReverb.size(), 1);
    EXPECT_EQ(devDelayMute.size(), 1);
    ASSERT_EQ(room.size(), 1);
    EXPECT_DOUBLE_EQ(room.at(0).at(0).toDouble(), 0.2);
}
