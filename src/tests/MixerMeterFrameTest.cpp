/*
 * Checks how a base64 meter frame is decoded into blocks and records, and how a decoded frame
 * reaches the strips of a mixer model. The frames are built by hand so that a byte's value equals
 * its offset, which turns a wrong block start or record size into a wrong number. The decoding
 * tests need no model. The tests on the fixture pass a frame through the reply dispatcher and read
 * the strips, the master and the line input right afterwards, with no mixer connected.
 */
#include "MixerLink/MixerMeterFrame.h"
#include "MixerLink/MixerConnect.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/MixerReplyDispatcher.h"
#include "Model/parameters/CompressorModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Nestra;
using Frame = MixerMeterFrame;

namespace {

// A frame with the given header counts; every byte after the header holds its own
// offset, so a value shows where it was read.
QByteArray frameBytes(const std::array<int, 7>& counts, int size)
{
    QByteArray bytes(size, '\0');
    // The seven counts fill bytes 0 to 6. The header is one byte longer, so byte 7 keeps its zero.
    // A count of -1 is stored as 0xFF.
    for (int i = 0; i < 7; ++i) {
        bytes[i] = char(counts[std::size_t(i)]);
    }
    for (int i = Frame::HeaderSize; i < size; ++i) {
        bytes[i] = char(i);
    }
    return bytes;
}

Frame decode(const QByteArray& bytes)
{
    return Frame::decode(bytes.toBase64());
}

} // namespace

// The frame carries no offsets: a block starts where the counts and record sizes before it end.
// Records are 6 bytes for inputs, player and line input, 7 for effects and 5 for both kinds of
// master, so the line input begins at 8 + 48 + 12 + 0 + 28 + 10 + 10 = 116.
TEST(MixerMeterFrameTest, BlocksFollowEachOtherAfterTheHeader)
{
    // 8 + 48 + 12 + 0 + 28 + 10 + 10 + 12 = 128 bytes.
    const Frame frame = decode(frameBytes({8, 2, 0, 4, 2, 2, 2}, 128));
    EXPECT_EQ(frame.block(Frame::Inputs).size(), 48);
    EXPECT_EQ(*frame.record(Frame::Inputs, 7).byte(0), 8 + 42);
    EXPECT_EQ(*frame.record(Frame::Player, 0).byte(0), 56);
    EXPECT_EQ(frame.block(Frame::Effects).size(), 28);
    EXPECT_EQ(quint8(frame.block(Frame::Effects).at(0)), 68);
    EXPECT_EQ(quint8(frame.block(Frame::AuxMasters).at(0)), 96);
    EXPECT_EQ(*frame.record(Frame::MainMaster, 0).byte(0), 106);
    EXPECT_EQ(*frame.record(Frame::LineIn, 0).byte(0), 116);
    EXPECT_EQ(*frame.record(Frame::LineIn, 1).byte(5), 127);
}

TEST(MixerMeterFrameTest, ShortFramesAndNegativeCountsHoldOnlyWhatIsThere)
{
    // A header cut short reads 0 for the missing counts.
    const Frame header = decode(QByteArray("\x02\x01", 2));
    EXPECT_EQ(header.count(Frame::Inputs), 2);
    EXPECT_EQ(header.count(Frame::Player), 1);
    EXPECT_EQ(header.count(Frame::LineIn), 0);
    EXPECT_EQ(header.record(Frame::Inputs, 0).size(), 0);

    // A count byte above 127 is negative: an empty block, and later blocks start at once.
    const Frame negative = decode(frameBytes({-1, 1, 0, 0, 0, 0, 0}, 14));
    EXPECT_EQ(negative.count(Frame::Inputs), -1);
    EXPECT_TRUE(negative.block(Frame::Inputs).isEmpty());
    EXPECT_EQ(*negative.record(Frame::Player, 0).byte(0), 8);

    // A record cut by the end of the frame yields the values it holds and no more.
    const Frame cut = decode(frameBytes({1, 0, 0, 0, 0, 0, 0}, 11));
    const Frame::Record record = cut.record(Frame::Inputs, 0);
    EXPECT_EQ(record.size(), 3);
    EXPECT_TRUE(record.level(2).has_value());
    EXPECT_FALSE(record.level(3).has_value());

    EXPECT_EQ(decode(QByteArray()).count(Frame::Inputs), 0);
}

TEST(MixerMeterFrameTest, LevelAndDynamicsScales)
{
    EXPECT_NEAR(*Frame::Record(QByteArray(1, char(240))).level(0), 1.0002, 1e-4);
    EXPECT_NEAR(*Frame::Record(QByteArray(1, char(255))).level(0), 1.0627, 1e-4);
    const struct
    {
        quint8 dynamics;
        bool gated;
        double reduction;
    } cases[] = {
        {0x00, false, 1.0}, {0x80, true, 1.0}, {0x3C, false, 0.9998}, {0x78, false, 0.0}, {0xFF, true, 0.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Frame::gated(c.dynamics), c.gated) << int(c.dynamics);
        EXPECT_NEAR(Frame::gainReduction(c.dynamics), c.reduction, 1e-4) << int(c.dynamics);
    }
}

class MeterApplyTest : public ::testing::Test
{
protected:
    // The reference below is bound to the link taken from this model, and members are built in
    // order of declaration, so the model has to come first.
    MixerModel model;
    MixerConnect& engine = *model.mixerConnect();

    void apply(const QByteArray& bytes) { MixerReplyDispatcher::applyMeters(model, engine, decode(bytes)); }
};

// The blocks start at 8 (inputs), 20 (player), 26 (aux masters), 31 (main master) and 41 (line
// input). The right master record starts at 31 + 5 = 36 and the right line input record at 41 + 6
// = 47, so 49 is its byte 2 and 50 its byte 3.
TEST_F(MeterApplyTest, StripsMasterAndLineInTakeTheirRecords)
{
    QSignalSpy player(&engine, &MixerConnect::PlayerMetersUpdated);
    QSignalSpy aux(&engine, &MixerConnect::auxMeterCommands);
    QByteArray bytes = frameBytes({2, 1, 0, 0, 1, 2, 2}, 8 + 12 + 6 + 5 + 10 + 12);
    bytes[8 + 5] = char(0x80); // input 0 gated, no reduction
    apply(bytes);

    const Frame::Record input1(bytes.mid(14, 6));
    EXPECT_DOUBLE_EQ(model.getChModel(1)->vuPre(), *input1.level(0));
    EXPECT_DOUBLE_EQ(model.getChModel(1)->vuPostFader(), *input1.level(2));
    EXPECT_TRUE(model.getChModel(0)->compressorModel()->gated());
    EXPECT_DOUBLE_EQ(model.getChModel(0)->compressorModel()->vuCompMeter(), 1.0);
    EXPECT_DOUBLE_EQ(model.getChModel(2)->vuPre(), 0.0);

    ASSERT_EQ(player.count(), 1);
    EXPECT_EQ(player.at(0).at(0).toInt(), 0);
    ASSERT_EQ(aux.count(), 1);
    EXPECT_EQ(aux.at(0).at(0).toInt(), 0); // no mixer model connected: no aux buses
    EXPECT_EQ(aux.at(0).at(1).toByteArray().size(), 5);

    MasterChModel* master = model.masterChModel();
    EXPECT_DOUBLE_EQ(master->vuPostL(), 31 * Frame::LevelScale);
    EXPECT_DOUBLE_EQ(master->vuPostR(), 36 * Frame::LevelScale);
    EXPECT_DOUBLE_EQ(master->compressorModel()->vuGateIn(), 33 * Frame::LevelScale);

    MixerChModel* lineIn = model.getLineInChannel();
    EXPECT_DOUBLE_EQ(lineIn->vuPreL(), 41 * Frame::LevelScale);
    EXPECT_DOUBLE_EQ(lineIn->vuPostFaderR(), 49 * Frame::LevelScale);
    // The right record's dynamics replace the left's.
    EXPECT_DOUBLE_EQ(lineIn->compressorModel()->vuGateIn(), 50 * Frame::LevelScale);
}

// The header claims more inputs than there are strips, and two master records although the bytes
// end after the first. The surplus inputs are passed over and the right master side stays at 0, so
// a count in the header is no proof that its bytes are there.
TEST_F(MeterApplyTest, MoreInputsThanStripsAndAMasterWithOnlyItsLeftRecord)
{
    const int inputs = MixerModel::InputChannelCount + 2;
    QByteArray bytes = frameBytes({inputs, 0, 0, 0, 0, 2, 0}, 8 + inputs * 6 + 5);
    apply(bytes);
    EXPECT_GT(model.getChModel(MixerModel::InputChannelCount - 1)->vuPre(), 0.0);

    MasterChModel* master = model.masterChModel();
    EXPECT_GT(master->vuPostFaderL(), 0.0);
    EXPECT_GT(master->compressorModel()->vuCompOut(), 0.0);
    EXPECT_DOUBLE_EQ(master->vuPostR(), 0.0);
    EXPECT_DOUBLE_EQ(master->vuPostFaderR(), 0.0);
}
