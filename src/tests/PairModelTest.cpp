/*
 * Pairs neighbouring mixer strips through the model and checks the lines this sends, the values
 * both strips hold afterwards and the JSON a pair is saved as. Tests without a mixer read the
 * outgoing lines with takeCommands, which also empties them, so a test calls it once to drop the
 * lines of its preparation and again to read those of the step it measures. The linked test talks
 * to a fake mixer instead and has to wait for its texts with waitFor.
 */
#include "Model/mixer/PairModel.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// A RivoB's strips shown, no mixer connected; the fixture reads the lines the strips send.
class PairModelTest : public OfflineMixerTest
{
protected:
    void SetUp() override
    {
        OfflineMixerTest::SetUp();
        model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    }

    // Dereferences the model's answer at once, so index has to name a strip the model has.
    MixerChModel& strip(int index) { return *model->getChModel(index); }
    // Drops the lines the pairing sends, so the exact lists compared later hold just what the test
    // does next. A null pair is passed through, which is why callers assert on it first.
    PairModel* pairOf(int first, int second)
    {
        PairModel* pair = model->pair(first, second);
        takeCommands();
        return pair;
    }
};

using PairLinkTest = LinkedMixerTest;

} // namespace

TEST_F(PairLinkTest, PairingTwoNeighboursTellsTheMixerTheirSides)
{
    model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    PairModel* pair = model->pair(4, 5);
    ASSERT_NE(pair, nullptr);
    // The id is the second index times 100 plus the first: 5 * 100 + 4 = 504, and the pair 6, 7
    // further down gives 706.
    EXPECT_EQ(pair->pairId(), 504);
    ASSERT_TRUE(waitFor([&] {
        const QList<QByteArray> texts = fake.texts();
        const int left = texts.indexOf("SETD^i.4.stereoIndex^0");
        // indexOf gives -1 for an absent text. Without the first check a right side found at 0
        // would pass as later than a left side not yet sent.
        return left >= 0 && texts.indexOf("SETD^i.5.stereoIndex^1") > left;
    }));
    EXPECT_EQ(model->getChModel(4)->stereoIndex(), 0);
    EXPECT_EQ(model->getChModel(5)->stereoIndex(), 1);

    // The mixer's word that the pair is gone dissolves it without a word back.
    const int seen = fake.texts().size();
    // The count taken just before lets the last check look at later texts alone.
    fake.send("SETD^i.4.stereoIndex^-1\n");
    ASSERT_TRUE(waitFor([&] { return model->pairs().isEmpty(); }));
    EXPECT_EQ(model->getChModel(5)->stereoIndex(), -1);
    // Gives an answer that is already queued the chance to go out before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(fake.texts().mid(seen).contains("SETD^i.4.stereoIndex^-1"));
}

TEST_F(PairModelTest, TheSecondChannelTakesTheFirstOnesSettings)
{
    MixerChModel& left = strip(4);
    left.setGain(0.7);
    left.setMute(true);
    left.setSolo(true);
    left.setInputGain(0.4);
    left.setPhantom(true);
    takeCommands();

    PairModel* pair = model->pair(4, 5);
    ASSERT_NE(pair, nullptr);
    const QList<QByteArray> sent = takeCommands();
    // Looks for each line on its own: pairing may send others, and their order does not matter
    // here.
    for (const char* line : {"SETD^i.4.stereoIndex^0", "SETD^i.5.stereoIndex^1", "SETD^i.4.pan^0",
                             "SETD^i.5.pan^1", "SETD^i.5.mix^0.7", "SETD^i.5.mute^1", "SETD^i.5.solo^1",
                             "SETD^i.5.gain^0.4", "SETD^i.5.phantom^1"}) {
        EXPECT_TRUE(sent.contains(line)) << line;
    }
    MixerChModel& right = strip(5);
    EXPECT_DOUBLE_EQ(right.gain(), 0.7);
    EXPECT_TRUE(right.mute());
    EXPECT_TRUE(right.solo());
    EXPECT_DOUBLE_EQ(right.inputGain(), 0.4);
    EXPECT_EQ(right.inputName(), left.inputName()); // the one its new instrument gave it
    EXPECT_TRUE(right.phantom());
    EXPECT_EQ(right.presetName(), left.presetName());
    EXPECT_DOUBLE_EQ(left.pan(), 0.0);
    EXPECT_DOUBLE_EQ(right.pan(), 1.0);
    // The balance is the middle of the two pans: (0.0 + 1.0) / 2 = 0.5.
    EXPECT_DOUBLE_EQ(pair->pan(), 0.5);
    EXPECT_EQ(pair->inputGainInDB(), left.inputGaininDb());
    EXPECT_EQ(pair->inputName(), left.inputName());
    EXPECT_EQ(pair->rowCount(), 2);
    EXPECT_EQ(pair->data(pair->index(1), PairModel::MixerChannelRole).value<MixerChModel*>(), &right);
    EXPECT_EQ(pair->data(pair->index(0), PairModel::PairedModelRole).value<MixerChModel*>(), &left);
    // There are two rows, so row 2 gives an invalid index and data has to answer it with an empty
    // variant.
    EXPECT_FALSE(pair->data(pair->index(2), PairModel::MixerChannelRole).isValid());
}

TEST_F(PairModelTest, ScreensAskBothSidesWhetherTheyArePaired)
{
    // Calls by name through the meta-object, which works just for slots and invokable methods.
    // invokeMethod returns false if the name cannot be called, so the screens' access is tested
    // along with the answer.
    const auto askPaired = [](MixerChModel& channel) {
        bool paired = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(&channel, "isPaired", Q_RETURN_ARG(bool, paired)));
        return paired;
    };
    EXPECT_FALSE(askPaired(strip(4)));
    ASSERT_NE(pairOf(4, 5), nullptr);
    EXPECT_TRUE(askPaired(strip(4)));
    EXPECT_TRUE(askPaired(strip(5)));
    EXPECT_FALSE(askPaired(strip(6)));
}

TEST_F(PairModelTest, ThePairsPanIsABalanceBetweenTheSides)
{
    PairModel* pair = pairOf(4, 5);
    ASSERT_NE(pair, nullptr);
    // The left pan is 2 * balance - 1 but not below 0, the right one 2 * balance but not above 1.
    // For 0.75 that gives 0.5 and 1.0, for 0.25 it gives 0.0 and 0.5. At both ends the two strips
    // sit on the same side.
    const struct
    {
        double balance;
        double left;
        double right;
    } cases[] = {{0.75, 0.5, 1.0}, {0.25, 0.0, 0.5}, {0.5, 0.0, 1.0}, {1.0, 1.0, 1.0}, {0.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        pair->setProperty("pan", c.balance);
        EXPECT_DOUBLE_EQ(strip(4).pan(), c.left) << c.balance;
        EXPECT_DOUBLE_EQ(strip(5).pan(), c.right) << c.balance;
        EXPECT_DOUBLE_EQ(pair->pan(), c.balance);
    }
}

TEST_F(PairModelTest, ChangesReachBothSidesUnlessTheyCameFromTheMixer)
{
    PairModel* pair = pairOf(4, 5);
    ASSERT_NE(pair, nullptr);
    QSignalSpy mute(pair, &PairModel::muteChanged);

    pair->setMute(true);
    pair->setPhantom(true);
    pair->setInputGain(0.5);
    pair->setInputName(QStringLiteral("Keys"));
    // Each setter finishes the first strip before the second. Phantom and input gain send an "i."
    // and an "hw." line per strip, mute and input name just the "i." line.
    EXPECT_EQ(takeCommands(),
              (QList<QByteArray>{"SETD^i.4.mute^1", "SETD^i.5.mute^1", "SETD^i.4.phantom^1",
                                 "SETD^hw.4.phantom^1", "SETD^i.5.phantom^1", "SETD^hw.5.phantom^1",
                                 "SETD^i.4.gain^0.5", "SETD^hw.4.gain^0.5", "SETD^i.5.gain^0.5",
                                 "SETD^hw.5.gain^0.5", "SETD^i.4.input^Keys", "SETD^i.5.input^Keys"}));
    EXPECT_EQ(pair->inputGainInDB(), strip(4).inputGaininDb());

    // From the mixer: stored and announced, the channels left alone...
    pair->setMute(false, true);
    pair->setSolo(true, true);
    pair->setInputGain(0.1, true);
    // One signal for switching on and one for the mixer's switching off; the strips below still
    // hold the values set before.
    EXPECT_EQ(mute.size(), 2);
    EXPECT_TRUE(strip(4).mute());
    EXPECT_FALSE(strip(5).solo());
    EXPECT_DOUBLE_EQ(strip(5).inputGain(), 0.5);
    // ...but a level is passed on as the mixer's to both.
    pair->setGain(0.8, true);
    EXPECT_DOUBLE_EQ(strip(4).gain(), 0.8);
    EXPECT_DOUBLE_EQ(strip(5).gain(), 0.8);
    EXPECT_TRUE(takeCommands().isEmpty());

    // The same value again does nothing unless it comes from the saved file; no number
    // does nothing at all.
    pair->setGain(0.8);
    // The third argument lets an equal value through, yet a NaN is dropped even with it.
    pair->setGain(std::nan(""), false, true);
    pair->setPan(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(pair->gain(), 0.8);
    EXPECT_TRUE(takeCommands().isEmpty());
    pair->setGain(0.8, false, true);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.4.mix^0.8", "SETD^i.5.mix^0.8"}));

    QSignalSpy preset(pair, &PairModel::presetTextChanged);
    // The text the pair already has is announced again, whereas an equal gain sent no line.
    pair->setPresetText(pair->presetText());
    EXPECT_EQ(preset.size(), 1);
}

TEST_F(PairModelTest, UnpairingTellsTheMixerAndLeavesThePansAlone)
{
    PairModel* pair = pairOf(4, 5);
    ASSERT_NE(pair, nullptr);
    model->unPair(504);
    // The exact list also shows that no pan line goes out, so the strips stay at 0.0 and 1.0.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.4.stereoIndex^-1", "SETD^i.5.stereoIndex^-1"}));
    EXPECT_DOUBLE_EQ(strip(4).pan(), 0.0);
    EXPECT_DOUBLE_EQ(strip(5).pan(), 1.0);
    EXPECT_EQ(strip(5).getPairId(), -1);
    EXPECT_TRUE(model->pairs().isEmpty());

    // A pair without its channels loads no preset and only keeps a name.
    PairModel alone(model.get(), nullptr);
    QSignalSpy preset(&alone, &PairModel::presetTextChanged);
    alone.loadPreset(QStringLiteral("Warm"));
    alone.setInputName(QStringLiteral("Mic"));
    EXPECT_TRUE(preset.isEmpty());
    EXPECT_EQ(alone.inputName(), QStringLiteral("Mic"));
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(PairModelTest, ASavedPairComesBackWithItsOwnValues)
{
    PairModel* pair = pairOf(6, 7);
    ASSERT_NE(pair, nullptr);
    pair->setMute(true);
    pair->setPan(0.75);
    pair->setInputGainInDB(QStringLiteral("+12.0 dB"));
    const QJsonObject saved = pair->toJsonObject();
    // QJsonObject returns its keys sorted, so the order is dependable. The level is not among
    // them.
    EXPECT_EQ(saved.keys(), (QStringList{"indices", "inputGain", "inputGainInDB", "inputName", "mute", "pan",
                                         "phantom", "presetText", "solo"}));
    EXPECT_EQ(saved.value(QStringLiteral("indices")).toArray(), (QJsonArray{6, 7}));

    // Frees strips 6 and 7 so that the saved object builds the pair anew. Emptying the lines
    // leaves those of the restoring for the check below.
    model->unPair(pair->pairId());
    takeCommands();
    PairModel* restored = PairModel::fromJsonObject(model.get(), saved);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->pairId(), 706);
    EXPECT_TRUE(restored->mute());
    EXPECT_DOUBLE_EQ(restored->pan(), 0.75);
    // The balance is applied to the strips too: 2 * 0.75 - 1 = 0.5 on the left.
    EXPECT_DOUBLE_EQ(strip(6).pan(), 0.5);
    EXPECT_EQ(restored->inputGainInDB(), QStringLiteral("+12.0 dB")); // the stored text, not the channel's
    // The saved input name is stored on the channels without going to the mixer.
    EXPECT_FALSE(takeCommands().contains("SETD^i.6.input^None"));

    // A pan from the file stays within what the mixer takes.
    model->unPair(restored->pairId());
    QJsonObject loud = saved;
    loud.insert(QStringLiteral("pan"), 7.5);
    PairModel* clamped = PairModel::fromJsonObject(model.get(), loud);
    ASSERT_NE(clamped, nullptr);
    // 7.5 is cut to 1.0, which puts the left strip at 2 * 1.0 - 1 = 1.0.
    EXPECT_DOUBLE_EQ(clamped->pan(), 1.0);
    EXPECT_DOUBLE_EQ(strip(6).pan(), 1.0);

    // An empty object, one without indices and one whose indices are a number instead of an array:
    // each gives a null pair.
    for (const QJsonObject& bad : {QJsonObject{}, QJsonObject{{"mute", true}}, QJsonObject{{"indices", 6}}}) {
        EXPECT_EQ(PairModel::fromJsonObject(model.get(), bad), nullptr);
    }
}
