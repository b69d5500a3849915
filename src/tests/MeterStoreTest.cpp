/*
 * Tests the store that holds every strip's meter readings, first alone, then under the mixer's
 * strips, and at last with a binary frame sent through the link. A reading is addressed by a
 * MeterId made of strip kind, strip number and reading. Writing one that moves far enough raises
 * the store's own signal and tells the watchers registered for that strip; a Batch puts off their
 * settled call until the outermost batch ends. Strips keep no copy that could differ: their
 * properties read the store under their current number.
 */
#include "Model/parameters/MeterStore.h"
#include "FakeMixer.h"
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerMeterFrame.h"
#include "MixerTestFixtures.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/parameters/CompressorModel.h"
#include "QtTestHelpers.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// Keeps which meters a watcher was told of, in order, and how often it was told that a round of
// changes was over. It does not unregister itself, so a test must call unwatch() before deleting
// one that is still watching.
struct Recorder : MeterWatcher
{
    QList<MeterId> seen;
    int settled = 0;
    void meterChanged(MeterId id, double) override { seen.append(id); }
    void metersSettled() override { ++settled; }
};

} // namespace

TEST(MeterStoreTest, OneSignalForEveryMeterAndSmallMovesAreNoChange)
{
    MeterStore store;
    QSignalSpy changed(&store, &MeterStore::meterChanged);
    const MeterId input3Post(MeterId::Input, 3, MeterId::Post);
    const MeterId masterGate(MeterId::Master, 0, MeterId::Gated);
    const MeterId fxLeft(MeterId::FxReturn, -1, MeterId::PostL); // a strip not numbered yet

    EXPECT_DOUBLE_EQ(store.value(input3Post), 0.0);
    EXPECT_FALSE(store.set(input3Post, 0.0)); // unwritten meters read 0 already
    EXPECT_TRUE(store.set(input3Post, 0.5));
    // Half an Epsilon from the stored 0.5 is no change, twice Epsilon is one. The value read at
    // the end is the last one accepted.
    EXPECT_FALSE(store.set(input3Post, 0.5 + MeterStore::Epsilon / 2));
    EXPECT_TRUE(store.set(input3Post, 0.5 + 2 * MeterStore::Epsilon));
    EXPECT_TRUE(store.set(masterGate, 1.0));
    EXPECT_TRUE(store.set(fxLeft, 0.25));

    // The four writes that returned true, in their order: input 3 twice, the master's gate, the
    // effects return. The refused writes left no signal.
    ASSERT_EQ(changed.size(), 4);
    EXPECT_EQ(changed.at(0).at(0).value<MeterId>(), input3Post);
    EXPECT_DOUBLE_EQ(changed.at(0).at(1).toDouble(), 0.5);
    EXPECT_EQ(changed.at(2).at(0).value<MeterId>(), masterGate);
    EXPECT_EQ(changed.at(3).at(0).value<MeterId>().index(), -1);
    EXPECT_DOUBLE_EQ(store.value(input3Post), 0.5 + 2 * MeterStore::Epsilon);
    // Same strip and reading, other number: another meter.
    EXPECT_DOUBLE_EQ(store.value(MeterId(MeterId::Input, 2, MeterId::Post)), 0.0);
}

TEST(MeterStoreTest, WatchersHearOnlyTheirOwnStrip)
{
    MeterStore store;
    Recorder first;
    Recorder moved;
    // The reading in the id given to watch() does not matter: registered with Pre, the watcher is
    // told of GateIn as well, because it watches the strip.
    store.watch(MeterId(MeterId::Input, 1, MeterId::Pre), &first);
    store.watch(MeterId(MeterId::Input, 2, MeterId::Pre), &moved);
    store.watch(MeterId(MeterId::LineIn, 0, MeterId::Pre), &moved); // moves, does not add

    store.set(MeterId(MeterId::Input, 1, MeterId::GateIn), 0.3);
    store.set(MeterId(MeterId::Input, 2, MeterId::Post), 0.3);
    store.set(MeterId(MeterId::LineIn, 0, MeterId::PostR), 0.3);
    // Has the same number as the first watcher's strip but another kind, so nobody is told.
    store.set(MeterId(MeterId::AuxMaster, 1, MeterId::PostFader), 0.3);
    store.unwatch(&first);
    // Comes after unwatch(), so the first watcher's list must still hold only the change to 0.3.
    store.set(MeterId(MeterId::Input, 1, MeterId::GateIn), 0.6);

    EXPECT_EQ(first.seen, QList<MeterId>{MeterId(MeterId::Input, 1, MeterId::GateIn)});
    EXPECT_EQ(moved.seen, QList<MeterId>{MeterId(MeterId::LineIn, 0, MeterId::PostR)});
}

TEST(MeterStoreTest, ABatchSettlesEachWatcherWhenItEnds)
{
    MeterStore store;
    Recorder strip;
    Recorder gone;
    store.watch(MeterId(MeterId::Input, 0, MeterId::Pre), &strip);
    store.watch(MeterId(MeterId::Input, 1, MeterId::Pre), &gone);
    QSignalSpy changed(&store, &MeterStore::meterChanged);
    {
        const MeterStore::Batch frame(store);
        {
            // Batches nest. The end of the inner one must not settle anything, as the checks
            // before the outer one ends show with settled still at 0.
            const MeterStore::Batch inner(store);
            store.set(MeterId(MeterId::Input, 0, MeterId::Pre), 0.1);
        }
        store.set(MeterId(MeterId::Input, 0, MeterId::Post), 0.2);
        store.set(MeterId(MeterId::Input, 1, MeterId::Post), 0.2);
        store.unwatch(&gone); // a strip that goes within the frame is not told
        EXPECT_EQ(strip.settled, 0);
        // Only metersSettled() waits for the end of the batch; meterChanged() reaches a watcher at
        // each write.
        EXPECT_EQ(strip.seen.size(), 2);
    }
    EXPECT_GE(strip.settled, 1);
    EXPECT_EQ(gone.settled, 0);
    EXPECT_EQ(changed.size(), 3); // the store's own signal is not held back

    // Without a batch a single write settles its watchers at once.
    store.set(MeterId(MeterId::Input, 0, MeterId::Post), 0.3);
    EXPECT_GE(strip.settled, 2);
}

TEST(MeterStoreTest, AWatcherThatGoesWhileAnotherIsToldIsNotTold)
{
    // Two strips on one meter id (a strip and its group's master strip); the first one's
    // handler deletes the second.
    MeterStore store;
    auto second = std::make_unique<Recorder>();
    // Deletes the other watcher from within its own notification, while the store is still going
    // through the watchers of that meter.
    struct Remover : Recorder
    {
        MeterStore* store = nullptr;
        std::unique_ptr<Recorder>* victim = nullptr;
        void meterChanged(MeterId id, double value) override
        {
            Recorder::meterChanged(id, value);
            // Unregistering has to come before the deletion, otherwise the store would keep a
            // pointer to a watcher that is gone.
            store->unwatch(victim->get());
            victim->reset();
        }
    } first;
    first.store = &store;
    first.victim = &second;
    const MeterId id(MeterId::Input, 0, MeterId::Post);
    // The store tells the watcher that came last first.
    store.watch(id, second.get());
    // Registered last so that it is told first; the other way round the victim would have been
    // told before its removal and the test would show nothing.
    store.watch(id, &first);

    store.set(id, 0.5); // under AddressSanitizer a call to the deleted one would be caught
    EXPECT_EQ(first.seen.size(), 1);
    EXPECT_EQ(second, nullptr);
}

TEST(MeterStoreTest, AStripsPropertiesReadTheStoreAndShareOneNotification)
{
    MixerModel model;
    MixerChModel& ch = *model.getChModel(4);
    QSignalSpy meters(&ch, &ChModel::metersChanged);
    QSignalSpy gateIn(ch.dynModel(), &CompressorModel::vuGateInChanged);
    QSignalSpy gated(ch.dynModel(), &CompressorModel::gatedChanged);
    MeterStore& store = *model.meterStore();

    // Each write stands alone, outside a batch, so each gives the strip one metersChanged. The
    // write to input 5 is for another strip, which is why three are counted and not four.
    store.set(MeterId(MeterId::Input, 4, MeterId::PostFader), 0.7);
    store.set(MeterId(MeterId::Input, 4, MeterId::GateIn), 0.2);
    store.set(MeterId(MeterId::Input, 4, MeterId::Gated), 1.0);
    store.set(MeterId(MeterId::Input, 5, MeterId::PostFader), 0.9);
    EXPECT_EQ(meters.size(), 3);
    EXPECT_DOUBLE_EQ(ch.property("vuPostFader").toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(ch.property("dynInMeter").toDouble(), 0.2);
    // The strip and its compressor show the same stored reading, each under its own property name.
    EXPECT_DOUBLE_EQ(ch.dynModel()->property("vuGateIn").toDouble(), 0.2);
    EXPECT_TRUE(ch.dynModel()->gated());
    ASSERT_EQ(gateIn.size(), 1);
    EXPECT_DOUBLE_EQ(gateIn.at(0).at(0).toDouble(), 0.2);
    EXPECT_EQ(gated.size(), 1);

    // A screen's write goes through the store like a frame's.
    ch.setProperty("vuPre", 0.4);
    // Asks the strip for its id instead of building one, so the check also covers the id the strip
    // uses for its own writes.
    EXPECT_DOUBLE_EQ(store.value(ch.meterId(MeterId::Pre)), 0.4);
    EXPECT_EQ(meters.size(), 4);

    // Live readings are no part of a snapshot.
    EXPECT_FALSE(ch.serialize().toMap().contains(QStringLiteral("vuPre")));

    // A strip renumbered reads its new number's meters.
    ch.setChannelIndex(5);
    EXPECT_DOUBLE_EQ(ch.vuPostFader(), 0.9);
}

TEST(MeterStoreTest, TheAuxSendMeterPutsTheSendLevelOnTheMeter)
{
    // The fader position that stands for 0 dB, about 0.7647; a send at this level leaves the meter
    // as it is.
    const double unity = 195.0 / 255.0;
    // The gain in dB divided by 96 is added to the meter: at level 1.0 that is 10 / 96 = 0.104167,
    // so 1.06 becomes 1.164167. A meter or a level below 0.001 counts as silence and gives 0
    // whatever the other one is.
    const struct
    {
        double meter;
        double level;
        double expected;
    } cases[] = {
        {0.5, unity, 0.5},                              // 0 dB
        {0.5, 1.0, 0.5 + 0.104167},                     // +10 dB over a 96 dB range
        {1.06, 1.0, 1.164167},      {0.5, 0.0009, 0.0}, // below 0.001
        {0.0009, 1.0, 0.0},         {0.5, 0.03, 0.0}, // faded out: far below the meter's bottom, limited to 0
        {1.95, 1.0, 2.0},                             // limited to 2
    };
    for (const auto& c : cases) {
        // The expected values are rounded to six decimals, which sets the tolerance.
        EXPECT_NEAR(MixerChModel::calculateVuPostMeterValue(c.meter, c.level), c.expected, 1e-6)
            << c.meter << " at " << c.level;
    }
}

using MeterFrameTest = LinkedMixerTest;

TEST_F(MeterFrameTest, AFrameFromTheMixerReachesEveryKindOfStrip)
{
    using Frame = MixerMeterFrame;
    constexpr double k = Frame::LevelScale;
    // Two inputs, one effects return, two aux masters, the master and the line input.
    QByteArray bytes("\x02\x00\x00\x01\x02\x02\x02\x00", 8);
    // An input's six bytes are pre, post, post-fader, gate in, compressor out and flags. Nearly
    // every byte in the frame has its own value, so a reading taken from the wrong place does not
    // pass by chance.
    bytes += QByteArray("\x0A\x64\x78\x1E\x28\x80", 6); // input 0: gated, no reduction
    bytes += QByteArray("\x0B\x65\x79\x1F\x29\x3C", 6); // input 1
    // The effects return has both sides in one record: its first byte is the left post level, the
    // fourth the right post-fader level and the sixth the compressor's output.
    bytes += QByteArray("\x32\x33\x34\x35\x36\x37\x00", 7);
    bytes += QByteArray("\x50\x60\x02\x03\x04\x51\x61\x02\x03\x04", 10); // post-fader second
    // The master's two sides are records of five bytes, left then right: post, post-fader and gate
    // in come first.
    bytes += QByteArray("\x5A\x5B\x5C\x5D\x00\x5E\x5F\x00\x00\x00", 10);
    // The line input's sides have six bytes each and begin like an input's, with pre, post and
    // post-fader.
    bytes += QByteArray("\x14\x15\x16\x00\x00\x00\x17\x18\x19\x00\x00\x00", 12);

    // The aux masters take their meters through their list, as the application wires it.
    SpeakersModeModel speakers;
    MasterAux auxes(*model, speakers);
    // Input 1 sends to aux 2 at 0 dB.
    model->setSelectedAuxIndex(2);
    // At 0 dB the send meter equals the post reading, so input 1 is expected to show 0x65 * k.
    // Input 0 gets no send level and has to show 0 although its post reading is higher than
    // nothing.
    model->getChModel(1)->setAuxSendGain(2, 195.0 / 255.0, true, false);
    QSignalSpy input0(model->getChModel(0), &ChModel::metersChanged);

    sendMeterFrame(bytes);
    MasterChModel& master = *model->masterChModel();
    // The line input's right side is the last record of the frame, so its level is the one to wait
    // for.
    ASSERT_TRUE(waitFor([&] { return model->getLineInChannel()->vuPostFaderR() > 0.0; }));

    const MixerChModel& ch0 = *model->getChModel(0);
    EXPECT_DOUBLE_EQ(ch0.vuPre(), 0x0A * k);
    EXPECT_DOUBLE_EQ(ch0.vuPost(), 0x64 * k);
    EXPECT_DOUBLE_EQ(ch0.vuPostFader(), 0x78 * k);
    EXPECT_DOUBLE_EQ(ch0.dynInMeter(), 0x1E * k);
    EXPECT_DOUBLE_EQ(ch0.dynOutMeter(), 0x28 * k);
    // 1.0 means no reduction. Input 1 has other flags, and its value further down lies just under
    // 1.
    EXPECT_DOUBLE_EQ(ch0.dynCompMeter(), 1.0);
    EXPECT_TRUE(ch0.dynModel()->gated());
    EXPECT_DOUBLE_EQ(ch0.auxSendVuPost(), 0.0); // no send level to aux 2
    EXPECT_EQ(input0.size(), 1);                // seven meters changed, announced once
    EXPECT_NEAR(model->getChModel(1)->auxSendVuPost(), 0x65 * k, 1e-6);
    EXPECT_NEAR(model->getChModel(1)->dynCompMeter(), 0.9998, 1e-4);

    const GlobalFXModel& fx0 = *model->getFxChannelByIndex(0);
    EXPECT_DOUBLE_EQ(fx0.vuPostL(), 0x32 * k);
    EXPECT_DOUBLE_EQ(fx0.vuPostFaderR(), 0x35 * k);
    EXPECT_DOUBLE_EQ(fx0.dynModel()->vuCompOut(), 0x37 * k);

    MeterStore& store = *model->meterStore();
    // Checked in the store first and then through the aux list, which tells a wrongly read frame
    // from a wrongly wired list.
    EXPECT_DOUBLE_EQ(store.value(MeterId(MeterId::AuxMaster, 0, MeterId::PostFader)), 0x60 * k);
    EXPECT_DOUBLE_EQ(store.value(MeterId(MeterId::AuxMaster, 1, MeterId::PostFader)), 0x61 * k);
    EXPECT_DOUBLE_EQ(auxes.auxChannelAt(1)->vuPostFader(), 0x61 * k);

    EXPECT_DOUBLE_EQ(master.vuPostL(), 0x5A * k);
    EXPECT_DOUBLE_EQ(master.vuPostFaderL(), 0x5B * k);
    EXPECT_DOUBLE_EQ(master.dynModel()->vuGateIn(), 0x5C * k);
    EXPECT_DOUBLE_EQ(master.vuPostR(), 0x5E * k);
    EXPECT_DOUBLE_EQ(master.vuPostFaderR(), 0x5F * k);

    const MixerChModel& lineIn = *model->getLineInChannel();
    EXPECT_DOUBLE_EQ(lineIn.vuPreL(), 0x14 * k);
    EXPECT_DOUBLE_EQ(lineIn.vuPostL(), 0x15 * k);
    EXPECT_DOUBLE_EQ(lineIn.vuPostFaderR(), 0x19 * k);

    // The same frame again changes nothing, so nothing is announced.
    QSignalSpy changes(&store, &MeterStore::meterChanged);
    sendMeterFrame(bytes);
    // Index 8 is the first byte after the eight of the header, the pre level of input 0, which
    // goes from 0x0A to 0x0C.
    bytes[8] = char(0x0C);
    sendMeterFrame(bytes);
    // Frames are handled in order, so once the new level shows, the repeated frame has been dealt
    // with too. The single change counted is therefore the result of both frames.
    ASSERT_TRUE(waitFor([&] { return ch0.vuPre() == 0x0C * k; }));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<MeterId>(), ch0.meterId(MeterId::Pre));
}
