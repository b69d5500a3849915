/*
 * Checks which writes to a CompressorModel are stored, which are announced, and by which of two
 * signals: the plain one for a change made here, the dev one for a change that came from the
 * device. The real settings share one table-driven test, while bypass, soft knee and the meters
 * follow rules of their own. The remaining tests cover clear, ResetToDefault and the round trip
 * through serialize and deserialize. Spies count from their creation, so where a test makes them
 * decides which writes they see.
 */
#include "Model/parameters/CompressorModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

using namespace Nestra;

namespace {

// One real setting of the section: how to set it, read it, and the two signals it may raise.
struct RealSetting
{
    // Used as the trace label and also as the Qt property name in setProperty, so it has to match
    // the property exactly. With another name setProperty would leave the setting untouched and
    // the read after it would fail.
    const char* name;
    void (CompressorModel::*set)(double, bool);
    double (CompressorModel::*get)() const;
    void (CompressorModel::*plain)(double);
    void (CompressorModel::*dev)(double);
};

const RealSetting realSettings[] = {
    {"threshold", &CompressorModel::setThreshold, &CompressorModel::threshold,
     &CompressorModel::thresholdChanged, &CompressorModel::devThresholdChanged},
    {"normRatio", &CompressorModel::setNormRatio, &CompressorModel::normRatio,
     &CompressorModel::normRatioChanged, &CompressorModel::devNormRatioChanged},
    {"gain", &CompressorModel::setGain, &CompressorModel::gain, &CompressorModel::gainChanged,
     &CompressorModel::devGainChanged},
    {"attack", &CompressorModel::setAttack, &CompressorModel::attack, &CompressorModel::attackChanged,
     &CompressorModel::devAttackChanged},
    {"release", &CompressorModel::setRelease, &CompressorModel::release, &CompressorModel::releaseChanged,
     &CompressorModel::devReleaseChanged},
    {"gateLvl", &CompressorModel::setGateLvl, &CompressorModel::gateLvl, &CompressorModel::gateLvlChanged,
     &CompressorModel::devGateLvlChanged},
};

} // namespace

// The same steps run for each row on a fresh model, so a new real setting is covered by adding its
// row to the table.
TEST(CompressorModelTest, RealSettingsIgnoreMovesInsideTheKneeAndSignalByOrigin)
{
    for (const RealSetting& setting : realSettings) {
        SCOPED_TRACE(setting.name);
        CompressorModel model;
        QSignalSpy plain(&model, setting.plain);
        QSignalSpy dev(&model, setting.dev);
        const double start = (model.*setting.get)();

        (model.*setting.set)(start + 0.00009, false);
        // The dead band ends between the two steps tried: a move of 0.00009 is dropped without a
        // signal, one of 0.00011 is stored. The dropped move leaves the value at start, so the
        // second step is measured from there too.
        EXPECT_EQ((model.*setting.get)(), start);
        EXPECT_EQ(plain.count() + dev.count(), 0);

        (model.*setting.set)(start + 0.00011, false);
        EXPECT_DOUBLE_EQ((model.*setting.get)(), start + 0.00011);
        EXPECT_EQ(plain.count(), 1);

        (model.*setting.set)(0.5, true);
        EXPECT_EQ((model.*setting.get)(), 0.5);
        EXPECT_EQ(dev.count(), 1);
        // Still the one signal from the step before: a change from the device raises the dev
        // signal instead of the plain one, not both.
        EXPECT_EQ(plain.count(), 1);

        // The property write from the screens is a change not from the device.
        model.setProperty(setting.name, 0.25);
        EXPECT_EQ((model.*setting.get)(), 0.25);
        EXPECT_EQ(plain.count(), 2);
    }
}

TEST(CompressorModelTest, BypassSignalsEveryWriteAndSoftKneeOnlyChanges)
{
    CompressorModel model;
    QSignalSpy bypassed(&model, &CompressorModel::bypassedChanged);
    QSignalSpy devBypassed(&model, &CompressorModel::devDynBypassedChanged);
    // A new model is not bypassed, so neither write changes the value, yet each raises the signal
    // of its origin.
    model.setIsBypassed(false);
    model.setIsBypassed(false, true);
    EXPECT_EQ(bypassed.count(), 1);
    EXPECT_EQ(devBypassed.count(), 1);

    QSignalSpy knee(&model, &CompressorModel::softKneeChanged);
    QSignalSpy devKnee(&model, &CompressorModel::devSoftKneeChanged);
    // Three writes, one change: false is already the value, true from the device flips it, and the
    // last true finds it set. That leaves one dev signal and no plain one.
    model.setSoftKnee(false);
    model.setSoftKnee(true, true);
    model.setSoftKnee(true);
    EXPECT_EQ(knee.count(), 0);
    EXPECT_EQ(devKnee.count(), 1);
    EXPECT_TRUE(model.softKnee());

    QSignalSpy reduction(&model, &CompressorModel::gainReductionChanged);
    QSignalSpy rms(&model, &CompressorModel::rmsInputMeterChanged);
    model.setGainReduction(0.3);
    model.setGainReduction(0.3);
    model.setRmsMeter(0.4);
    EXPECT_EQ(reduction.count(), 2);
    // The RMS meter is stored without its signal, while the gain reduction above signals twice for
    // the same 0.3.
    EXPECT_EQ(rms.count(), 0);
    EXPECT_EQ(model.rmsMeter(), 0.4);
}

TEST(CompressorModelTest, ClearIsSilentAndResetAnnouncesOnlyWhatMoves)
{
    CompressorModel model;
    model.setThreshold(0.1);
    model.setAttack(0.6);
    model.setIsBypassed(true);

    // Made after the setters above, so the counts start at zero and hold just what clear and
    // ResetToDefault raise.
    QSignalSpy threshold(&model, &CompressorModel::thresholdChanged);
    QSignalSpy ratio(&model, &CompressorModel::normRatioChanged);
    QSignalSpy gain(&model, &CompressorModel::gainChanged);
    QSignalSpy attack(&model, &CompressorModel::attackChanged);
    QSignalSpy release(&model, &CompressorModel::releaseChanged);
    QSignalSpy bypassed(&model, &CompressorModel::bypassedChanged);
    model.clear();
    EXPECT_EQ(threshold.count() + ratio.count() + gain.count() + attack.count() + bypassed.count(), 0);
    // The cleared values are not the defaults: the reset below still moves threshold, ratio and
    // gain away from them, one signal each.
    EXPECT_EQ(model.threshold(), 0.75);
    EXPECT_EQ(model.normRatio(), 0.33);
    EXPECT_EQ(model.attack(), 0.0);
    EXPECT_FALSE(model.isBypassed());

    model.ResetToDefault();
    EXPECT_EQ(threshold.count(), 1);
    EXPECT_EQ(ratio.count(), 1);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(attack.count(), 0);
    // The release spy was not in the sum after clear, so this zero covers both calls.
    EXPECT_EQ(release.count(), 0);
    EXPECT_EQ(model.threshold(), CompressorModel::defaultThreshold());
    EXPECT_EQ(model.normRatio(), CompressorModel::defaultRatio());
    EXPECT_EQ(model.gain(), CompressorModel::defaultGain());
}

// The meters are written through their Qt properties. Unlike the real settings they have no dead
// band, so the second 0.4 signals again.
TEST(CompressorModelTest, MetersOfAnUnboundModelAreStoredAndAnnouncedOnEveryWrite)
{
    CompressorModel model;
    QSignalSpy gateIn(&model, &CompressorModel::vuGateInChanged);
    QSignalSpy gated(&model, &CompressorModel::gatedChanged);
    model.setProperty("vuGateIn", 0.4);
    model.setProperty("vuGateIn", 0.4);
    model.setProperty("gated", true);
    EXPECT_EQ(gateIn.count(), 2);
    EXPECT_EQ(gated.count(), 1);
    EXPECT_DOUBLE_EQ(model.vuGateIn(), 0.4);
    EXPECT_TRUE(model.gated());
    EXPECT_EQ(model.vuCompOut(), 0.0);
}

TEST(CompressorModelTest, SnapshotKeepsSettingsAndSectionMetersAndRestoresFalse)
{
    CompressorModel saved;
    saved.setThreshold(0.2);
    saved.setNormRatio(0.6);
    saved.setSoftKnee(true);
    saved.setIsBypassed(true);
    saved.setGateLvl(0.45);
    saved.setVuCompOut(0.3);
    saved.setGainReduction(0.9);
    saved.setRmsMeter(0.8);

    const QVariantMap map = saved.serialize().toMap();
    QStringList keys = map.keys();
    keys.sort();
    // Sorted, so the check does not depend on the order of the map. Gain reduction and the RMS
    // meter were set above but have no key here, so a snapshot does not carry them.
    EXPECT_EQ(keys, QStringList({"attack", "gain", "gateLvl", "gated", "isBypassed", "normRatio", "release",
                                 "softKnee", "threshold", "vuCompMeter", "vuCompOut", "vuGateIn"}));

    CompressorModel restored;
    // Set before the spy is made and equal to the saved value, so the first restore raises no soft
    // knee signal.
    restored.setSoftKnee(true);
    QSignalSpy threshold(&restored, &CompressorModel::thresholdChanged);
    QSignalSpy knee(&restored, &CompressorModel::softKneeChanged);
    restored.deserialize(map);
    EXPECT_EQ(restored.threshold(), 0.2);
    EXPECT_EQ(restored.normRatio(), 0.6);
    EXPECT_EQ(restored.gateLvl(), 0.45);
    EXPECT_TRUE(restored.isBypassed());
    EXPECT_DOUBLE_EQ(restored.vuCompOut(), 0.3);
    // The saved model had 0.9, which the snapshot left out, so the restored one keeps its initial
    // 0.
    EXPECT_EQ(restored.gainReduction(), 0.0);
    // Restoring announces what it changes through the plain signal, unlike clear.
    EXPECT_EQ(threshold.count(), 1);

    // A saved false is a value like any other.
    CompressorModel off;
    restored.deserialize(off.serialize());
    // Both flags were on after the first restore, so a restore that skipped false values would
    // leave them on here. The knee's single signal comes from this switch to off.
    EXPECT_FALSE(restored.softKnee());
    EXPECT_FALSE(restored.isBypassed());
    EXPECT_EQ(knee.count(), 1);
}
