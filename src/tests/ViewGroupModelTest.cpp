#include "Model/mixer/ViewGroupModel.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "QtTestHelpers.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// A mixer connected over loopback (a RivoB) with its strips shown, so channels can be grouped.
class ViewGroupLinkTest : public LinkedMixerTest
{
protected:
    void SetUp() override
    {
        LinkedMixerTest::SetUp();
        model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    }

    MixerChModel& strip(int index) { return *model->getChModel(index); }
    ViewGroupModel* groupOf(std::initializer_list<int> channels)
    {
        for (int channel : channels) {
            strip(channel).setSelectedforGrouping(true);
        }
        return model->group();
    }
    // The mixer reports the two members' levels (no echo comes back for them).
    void membersAt(double two, double four)
    {
        fake.send("SETD^i.2.mix^" + QByteArray::number(two) + "\nSETD^i.4.mix^" + QByteArray::number(four) +
                  "\n");
        ASSERT_TRUE(waitFor([&] { return strip(2).gain() == two && strip(4).gain() == four; }));
    }
    // Lets the link's echoes of what the mixer has seen reach the strips.
    void drain()
    {
        QElapsedTimer clock;
        clock.start();
        waitFor([&] { return clock.elapsed() > 100; });
    }
    // Waits until the mixer has seen every line, in this order.
    bool mixerSaw(const QList<QByteArray>& lines)
    {
        return waitFor([&] {
            int next = 0;
            for (const QByteArray& text : fake.texts()) {
                if (next < lines.size() && text == lines.at(next)) {
                    ++next;
                }
            }
            return next == lines.size();
        });
    }
};

class ViewGroupTest : public OfflineMixerTest
{
protected:
    MixerChModel& strip(int index) { return *model->getChModel(index); }
    ViewGroupModel& group() { return *model->groupModel(0); }
};

} // namespace

TEST_F(ViewGroupLinkTest, TheGroupFaderMovesEachMemberByItsDistanceBelowIt)
{
    membersAt(0.2, 0.6);
    ViewGroupModel* group = groupOf({2, 4});
    ASSERT_NE(group, nullptr);
    EXPECT_DOUBLE_EQ(group->vcaFader(), 0.6);
    EXPECT_NEAR(strip(2).gRatio(), 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(strip(4).gRatio(), 0.0);

    // Held, the fader pulls the quieter member down to 0 and gives it its distance back.
    group->setVcaPressed(true);
    group->setVcaFader(0.3);
    EXPECT_DOUBLE_EQ(strip(2).gain(), 0.0);
    EXPECT_DOUBLE_EQ(strip(4).gain(), 0.3);
    ASSERT_TRUE(mixerSaw({"SETD^i.2.mix^0", "SETD^i.4.mix^0.3"}));
    group->setVcaFader(0.6);
    EXPECT_NEAR(strip(2).gain(), 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(strip(4).gain(), 0.6);
    ASSERT_TRUE(mixerSaw({"SETD^i.2.mix^0", "SETD^i.4.mix^0.3", "SETD^i.2.mix^0.2", "SETD^i.4.mix^0.6"}));
    EXPECT_DOUBLE_EQ(group->vcaFader(), 0.6);
    drain();

    // A move below the fader's resolution, or to no number, sends nothing.
    const int seen = fake.texts().size();
    group->setVcaFader(0.6005);
    group->setVcaFader(std::nan(""));
    EXPECT_DOUBLE_EQ(group->vcaFader(), 0.6);
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.texts().size(), seen);

    // Released, a member's own fader moves the group fader and resets the distances; the
    // mixer's echo of the member's line does the same.
    group->setVcaPressed(false);
    strip(2).setGain(0.8);
    EXPECT_DOUBLE_EQ(group->vcaFader(), 0.8);
    EXPECT_NEAR(strip(4).gRatio(), 0.2, 1e-12);
    ASSERT_TRUE(readByTheMixer(*model));
    fake.send("SETD^i.4.mix^0.9\n");
    EXPECT_TRUE(waitFor([&] { return group->vcaFader() == 0.9; }));
    EXPECT_NEAR(strip(2).gRatio(), 0.1, 1e-12);
}

TEST_F(ViewGroupLinkTest, AGroupFaderMovedWithoutHoldingLandsWhereItWasPut)
{
    membersAt(0.2, 0.6);
    ViewGroupModel* group = groupOf({2, 4});
    ASSERT_NE(group, nullptr);
    QSignalSpy fader(group, &ViewGroupModel::vcaFaderChanged);

    // The members' own level changes must not recompute the fader half-way through.
    group->setVcaFader(0.3);
    EXPECT_DOUBLE_EQ(strip(2).gain(), 0.0);
    EXPECT_DOUBLE_EQ(strip(4).gain(), 0.3);
    EXPECT_DOUBLE_EQ(group->vcaFader(), 0.3);
    ASSERT_EQ(fader.size(), 1);
    EXPECT_DOUBLE_EQ(fader.at(0).at(0).toDouble(), 0.3);
    // The echoes leave it there.
    ASSERT_TRUE(mixerSaw({"SETD^i.2.mix^0", "SETD^i.4.mix^0.3"}));
    drain();
    EXPECT_DOUBLE_EQ(group->vcaFader(), 0.3);
}

TEST_F(ViewGroupTest, MembersAreRowsInChannelOrderAndLeaveTheFaderAtMinusOneWhenAllAreGone)
{
    QSignalSpy inserted(&group(), &QAbstractItemModel::rowsInserted);
    for (int channel : {7, 2, 4}) {
        group().addChannel(&strip(channel), false);
    }
    group().addChannel(&strip(4), false);
    ASSERT_EQ(inserted.size(), 3);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0); // 7
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 0); // 2 before 7
    EXPECT_EQ(inserted.at(2).at(1).toInt(), 1); // 4 between
    EXPECT_EQ(group().channelIndices(), (QList<int>{2, 4, 7}));
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = group().index(row);
        for (int role : {int(ViewGroupModel::GroupModelRole), int(ViewGroupModel::MixerChannelRole)}) {
            EXPECT_EQ(group().data(index, role).value<MixerChModel*>(), group().channels().at(row));
        }
        EXPECT_EQ(group().channels().at(row)->group(), 0);
    }
    EXPECT_FALSE(group().data(group().index(3), ViewGroupModel::MixerChannelRole).isValid());
    EXPECT_EQ(group().getChModel(4), &strip(4));
    EXPECT_EQ(group().getChModel(5), nullptr);

    const struct
    {
        int remove;
        bool destroy;
    } steps[] = {{7, false}, {4, true}, {2, true}};
    QSignalSpy fader(&group(), &ViewGroupModel::vcaFaderChanged);
    for (const auto& step : steps) {
        group().removeChannel(&strip(step.remove));
        EXPECT_EQ(strip(step.remove).group(), -1);
        EXPECT_EQ(group().needsToBeDestroyed(), step.destroy) << step.remove;
    }
    EXPECT_DOUBLE_EQ(group().vcaFader(), -1.0);
    EXPECT_DOUBLE_EQ(fader.last().at(0).toDouble(), -1.0);
    // A former member's fader no longer reaches the group.
    fader.clear();
    strip(2).setGain(0.5);
    EXPECT_TRUE(fader.isEmpty());
}

TEST_F(ViewGroupTest, GroupMuteAndSoloSwitchEveryMembersOwn)
{
    group().addChannel(&strip(1), false);
    group().addChannel(&strip(3), false);
    takeCommands();
    QSignalSpy mute(&group(), &ViewGroupModel::muteChanged);

    group().setMute(true);
    group().setMute(true);
    group().setSolo(true);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.1.mute^1", "SETD^i.3.mute^1", "SETD^i.1.solo^1",
                                                 "SETD^i.3.solo^1"}));
    EXPECT_EQ(mute.size(), 1);

    // Emptying the group switches its own flags off, not the former members', and puts its
    // fader at 0 without a word.
    QSignalSpy fader(&group(), &ViewGroupModel::vcaFaderChanged);
    const QList<MixerChModel*> former = group().removeAll();
    EXPECT_EQ(former, (QList<MixerChModel*>{&strip(1), &strip(3)}));
    EXPECT_FALSE(group().mute());
    EXPECT_EQ(mute.size(), 2);
    EXPECT_DOUBLE_EQ(group().vcaFader(), 0.0);
    EXPECT_TRUE(fader.isEmpty());
    EXPECT_TRUE(strip(1).mute());
    EXPECT_EQ(strip(3).group(), -1);
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(ViewGroupTest, ASavedGroupComesBackInItsOwnSlotWithItsMuteForcedOntoTheMembers)
{
    model->finishLoading(dataFolder.path() + QStringLiteral("/system"), MixerModel::RIVOB);
    // The channel files gave the channels their group; one member was muted on its own.
    for (int channel : {5, 6}) {
        strip(channel).setGroup(3, false, true);
    }
    strip(6).setMute(true);
    strip(5).setSolo(true);
    takeCommands();

    const QJsonObject saved{
        {"mute", false}, {"solo", false}, {"indices", QJsonArray{5, 6, 40}}, {"vcaFader", 0.9}};
    ViewGroupModel* restored = ViewGroupModel::fromJsonObject(model.get(), saved);
    ASSERT_EQ(restored, model->groupModel(3));
    EXPECT_EQ(restored->channelIndices(), (QList<int>{5, 6}));
    EXPECT_FALSE(strip(6).mute());               // forced although the group's own mute was off already
    EXPECT_TRUE(strip(5).solo());                // solo is not forced
    EXPECT_DOUBLE_EQ(restored->vcaFader(), 0.0); // from the members, not the file
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.6.mute^0"}));

    for (const QJsonObject& bad : {QJsonObject{}, QJsonObject{{"mute", true}},
                                   QJsonObject{{"indices", "5,6"}}, QJsonObject{{"indices", 5}}}) {
        EXPECT_EQ(ViewGroupModel::fromJsonObject(model.get(), bad), nullptr);
    }
    EXPECT_EQ(ViewGroupModel::fromJsonObject(nullptr, saved), nullptr);
}

// A member's strip asks the group to take the distances afresh whenever its fader follows the
// member's level while the group fader is not held, as it is once the fader is let go: the
// group fader's own move must not take them half-way through, or the members behind the first
// miss the move and part from it.
TEST_F(ViewGroupTest, EveryMemberTakesAMoveOfTheGroupFaderWhatTheMembersStripsAsk)
{
    strip(6).setGain(0.5);
    strip(7).setGain(0.3);
    for (int channel : {6, 7}) {
        group().addChannel(&strip(channel), false);
        QObject::connect(&strip(channel), &ChModel::gainChanged, &group(),
                         &ViewGroupModel::recalculateGRatio);
    }
    takeCommands();

    const struct
    {
        double fader;
        QList<QByteArray> lines;
    } moves[] = {{0.75, {"SETD^i.6.mix^0.75", "SETD^i.7.mix^0.55"}},
                 {0.4, {"SETD^i.6.mix^0.4", "SETD^i.7.mix^0.2"}},
                 {0.85, {"SETD^i.6.mix^0.85", "SETD^i.7.mix^0.65"}}};
    for (const auto& move : moves) {
        group().setVcaFader(move.fader);
        EXPECT_DOUBLE_EQ(group().vcaFader(), move.fader);
        EXPECT_DOUBLE_EQ(strip(6).gain(), move.fader);
        EXPECT_DOUBLE_EQ(strip(7).gain(), move.fader - (0.5 - 0.3));
        EXPECT_DOUBLE_EQ(strip(7).gRatio(), 0.5 - 0.3);
        EXPECT_EQ(takeCommands(), move.lines) << move.fader;
    }
}
