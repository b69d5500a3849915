/*
 * Checks that the list models follow the objects behind them while they change. The strip lists
 * are built on a mixer model, which is then switched between mixer types, and their rows are
 * compared by pointer with the strips the model itself hands out. The main outputs are driven by
 * the loudspeaker model's signal instead, and each step starts from the state the previous one
 * left.
 */
#include "MixerTestFixtures.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/AuxSendsModel.h"
#include "Model/mixer/DeviceViewModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MixOutChannel.h"
#include "Model/mixer/MixOutsModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Nestra;

namespace {

class MixerListModelsTest : public OfflineMixerTest
{
protected:
    // Switches the mixer type by finishing a load for it. It can be called repeatedly on one
    // model, which is how the tests make existing lists grow and shrink.
    void show(MixerModel::RIVOModel rivo)
    {
        model->finishLoading(dataFolder.path() + QStringLiteral("/system"), rivo);
    }
    // The strips the list shows, in order.
    static QList<MixerChModel*> rows(const ChannelListModel& list)
    {
        QList<MixerChModel*> strips;
        for (int row = 0; row < list.rowCount(); ++row) {
            strips.append(
                list.data(list.index(row), ChannelListModel::MixerChannelRole).value<MixerChModel*>());
        }
        return strips;
    }
    // Inputs 0 to n - 1, the line input, the player and effects returns 0 to f - 1.
    QList<MixerChModel*> auxSendStrips(int n, int f) const
    {
        // Builds the expected order from the model's own strips. With 8 inputs and 3 effects
        // returns, rows 0 to 7 are inputs, 8 the line input, 9 the player and 10 to 12 the
        // returns: 13 rows.
        QList<MixerChModel*> strips;
        for (int i = 0; i < n; ++i) {
            strips.append(model->getChModel(i));
        }
        strips << model->getLineInChannel() << model->getMediaPlayerChannel();
        for (int k = 0; k < f; ++k) {
            strips.append(model->getFxChannelByIndex(k));
        }
        return strips;
    }
};

} // namespace

TEST_F(MixerListModelsTest, TheListsHoldTheStripsOfTheConnectedModel)
{
    // Both lists exist before a mixer type is set, so the rows checked below come from following
    // the model, not from being built late.
    AuxSendsModel auxSends(model.get());
    DeviceViewModel deviceView(model.get());
    EXPECT_EQ(rows(auxSends), auxSendStrips(0, 4)); // no mixer known yet
    EXPECT_EQ(deviceView.rowCount(), 0);
    // QML delegates reach the strip by this role name, so renaming it would break their bindings.
    EXPECT_EQ(auxSends.roleNames().value(ChannelListModel::MixerChannelRole), QByteArray("mixerChannel"));

    // Send rows are inputs + 2 + effects returns, for example 12 + 2 + 4 = 18. The first type
    // comes again at the end to check shrinking from 20 inputs back to 8.
    const struct
    {
        MixerModel::RIVOModel rivo;
        int inputs;
        int fxReturns;
        int auxSendRows;
    } cases[] = {{MixerModel::RIVOA, 8, 3, 13},
                 {MixerModel::RIVOB, 12, 4, 18},
                 {MixerModel::RIVOC, 20, 4, 26},
                 {MixerModel::RIVOA, 8, 3, 13}};
    for (const auto& c : cases) {
        show(c.rivo);
        EXPECT_EQ(auxSends.rowCount(), c.auxSendRows) << c.rivo;
        EXPECT_EQ(rows(auxSends), auxSendStrips(c.inputs, c.fxReturns)) << c.rivo;
        // The device view shows inputs alone, so mid() cuts off the line input and the player that
        // the helper appends.
        EXPECT_EQ(rows(deviceView), auxSendStrips(c.inputs, 0).mid(0, c.inputs)) << c.rivo;
    }
    EXPECT_FALSE(auxSends.data(auxSends.index(0), Qt::DisplayRole).isValid());
    // The last type shown has 13 rows, so row 13 is the first one past the end.
    EXPECT_FALSE(auxSends.data(auxSends.index(13), ChannelListModel::MixerChannelRole).isValid());
}

TEST_F(MixerListModelsTest, ChangingTheMixerModelMovesOnlyTheRowsThatChange)
{
    AuxSendsModel auxSends(model.get());
    show(MixerModel::RIVOC);
    // The spies start after the first load, so they count just the changes between the two types.
    QSignalSpy removed(&auxSends, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&auxSends, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&auxSends, &QAbstractItemModel::modelReset);

    show(MixerModel::RIVOA);
    ASSERT_EQ(removed.size(), 2);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 8); // inputs 8 to 19 in one removal
    EXPECT_EQ(removed.at(0).at(2).toInt(), 19);
    // Once rows 8 to 19 are gone, 14 of the 26 remain, and the fourth effects return has moved
    // from row 25 to row 13. The row numbers therefore depend on the inputs being removed first.
    EXPECT_EQ(removed.at(1).at(1).toInt(), 13); // then the fourth effects return
    EXPECT_TRUE(inserted.isEmpty());

    removed.clear();
    show(MixerModel::RIVOC);
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 8);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 19);
    // Putting 12 inputs back into 13 rows gives 25, so the fourth return is appended at row 25.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 25);
    EXPECT_TRUE(removed.isEmpty());
    // A reset would make attached views rebuild everything and lose their current item.
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(rows(auxSends), auxSendStrips(20, 4));
}

TEST(MixOutsModelTest, EachMainOutputShowsTheLoudspeakerAssignedToIt)
{
    // Declared first and so destroyed last, after the models that follow.
    PrivateDataFolder folder;
    MixerModel mixer;
    SpeakersModeModel speakers;
    MixOutsModel outs(mixer, speakers);
    ASSERT_EQ(outs.rowCount(), 2);
    MixOutChannel* left = outs.data(outs.index(0), MixOutsModel::MixOutChannelRole).value<MixOutChannel*>();
    MixOutChannel* right = outs.data(outs.index(1), Qt::DisplayRole).value<MixOutChannel*>();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->mixOutPortName(), QStringLiteral("L"));
    EXPECT_EQ(right->mixOutPortName(), QStringLiteral("R"));
    EXPECT_EQ(right->mixOutPort(), 1);
    EXPECT_FALSE(outs.data(outs.index(2), MixOutsModel::MixOutChannelRole).isValid());

    // Stands in for the loudspeaker side by emitting its signal directly. The UID is made from the
    // name, so assigning "Top" twice means the same loudspeaker, "uid-Top".
    const auto assign = [&](const char* name, bool status, int port) {
        emit speakers.ioNexaSpeakerValueChanged(QString::fromLatin1(name), status, port,
                                                QStringLiteral("pic.png"),
                                                QStringLiteral("uid-") + QString::fromLatin1(name));
    };
    // An output without a loudspeaker counts as empty here, whatever name it may still hold.
    const auto shows = [](const MixOutChannel* output) {
        return output->speakerConnected() ? output->connectedSpeakerName() : QString();
    };

    // The same output again: emptied and filled, so listeners see both.
    assign("Top", true, 0);
    QSignalSpy leftNames(left, &MixOutChannel::connectedSpeakerNameChanged);
    assign("Top", true, 0);
    ASSERT_EQ(leftNames.size(), 2);
    EXPECT_TRUE(leftNames.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(shows(left), QStringLiteral("Top"));

    // The steps build on each other, starting with "Top" on the left output, so their order
    // matters.
    const struct
    {
        const char* name;
        bool status;
        int port;
        const char* left;
        const char* right;
    } steps[] = {
        {"Top", true, 1, "", "Top"},    // moved to the right output
        {"Sub", true, 0, "Sub", "Top"}, // another one on the left
        {"Sub", true, 3, "", "Top"},    // to an aux output: the left one lets it go
        {"Wedge", false, 1, "", ""},    // removed from the right, whichever it showed
    };
    for (const auto& s : steps) {
        assign(s.name, s.status, s.port);
        EXPECT_EQ(shows(left), QLatin1String(s.left)) << s.name << s.port;
        EXPECT_EQ(shows(right), QLatin1String(s.right)) << s.name << s.port;
    }

    // Clearing keeps image and UID, so a later assignment still finds the output to clear.
    assign("Top", true, 0);
    outs.clearMixOutData();
    EXPECT_FALSE(left->speakerConnected());
    EXPECT_TRUE(left->connectedSpeakerName().isEmpty());
    EXPECT_EQ(left->connectedSpeakerUID(), QStringLiteral("uid-Top"));
    assign("Top", true, 1);
    // The left output has no name left at this point; the UID it kept is what ties it to "Top",
    // and moving "Top" to the right output empties that too.
    EXPECT_TRUE(left->connectedSpeakerUID().isEmpty());
    EXPECT_EQ(shows(right), QStringLiteral("Top"));
}
