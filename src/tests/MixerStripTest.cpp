/*
 * Drives the strips of an offline mixer model through setters, screen properties and imitated
 * mixer reports, and checks the value kept, the signals raised and the command lines handed to the
 * link. A test usually reaches a strip through the model, makes a change and then calls
 * takeCommands, which also empties the record, so the next check sees just what was sent since.
 * Reports from the mixer are imitated by a setter's from-mixer argument, by echo, or by calling
 * the handlers directly; they must change the strip without sending anything back. Steps inside a
 * test build on one another, so moving a line or dropping a drain changes what later checks see.
 * The instrument catalogue's list and the graphic equaliser are tested without a mixer model.
 */
#include "Locations.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/GraphicEQModel.h"
#include "Model/mixer/GroupsModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/InstrumentInfo.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetFx.h"
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/EqParams.h"
#include "QmlRegistration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>
#include <memory>

using namespace Nestra;

// Strips of a mixer model with no mixer connected, in a private data folder; the fixture
// reads the command lines the strips hand to the link.
class MixerStripTest : public OfflineMixerTest
{
protected:
    // What a strip's preset loads follows what mixers listed: none has.
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp leaves only that function. This wrapper makes it
        // leave here as well, so the next line does not dereference a model that was never built.
        ASSERT_NO_FATAL_FAILURE(OfflineMixerTest::SetUp());
        noMixerHasListedPresets(*model);
    }
    // The reference belongs to the current model. A test that replaces the model has to call this
    // again, and the index must be one for which the model has a strip, because the pointer is
    // dereferenced unchecked.
    MixerChModel& strip(int index) { return *model->getChModel(index); }
};

// ---- Fader and the echo of the strip's own lines ------------------------------------------

TEST_F(MixerStripTest, AGainOfMoreThanSixFiguresIsSentRoundedAndItsEchoLeavesItWhole)
{
    MixerChModel& ch = strip(0);
    QSignalSpy gainChanged(&ch, &ChModel::gainChanged);

    ch.setGain(0.123456789);
    // The line carries six significant figures, so 0.123456789 goes out as 0.123457 while the
    // strip keeps the full number. Lines are compared as text, so a change in number formatting
    // shows up here even if the value is the same.
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.0.mix^0.123457"});

    // The link feeds the sent line back as a value from the mixer: it is the level sent.
    ch.setGain(0.123457, true, false);
    EXPECT_TRUE(takeCommands().isEmpty());
    // The comparison is exact on purpose. Had the echo been stored, the gain would be 0.123457,
    // and there would be a second gainChanged for a change nobody made.
    EXPECT_EQ(ch.gain(), 0.123456789);
    ASSERT_EQ(gainChanged.size(), 1);
    EXPECT_FALSE(gainChanged.at(0).at(1).toBool());

    // Another level from the mixer is what it says, and so is the sent one's six figures once
    // another was sent; the last sent one's stand for it still.
    ch.setGain(0.5, true, false);
    EXPECT_EQ(ch.gain(), 0.5);
    ch.setGain(0.123457, true, false);
    // The match is against the last line sent, not the last value held: the strip held 0.5 in
    // between, yet 0.123457 still expands to 0.123456789. After 0.25 is sent, the same report has
    // nothing to match and is stored literally.
    EXPECT_EQ(ch.gain(), 0.123456789);
    ch.setGain(0.25);
    ch.setGain(0.123457, true, false);
    EXPECT_EQ(ch.gain(), 0.123457);
    // The five emissions are 0.123456789, 0.5, 0.123456789 again, 0.25 and 0.123457; the echo
    // raised none. The signal's second argument tells where the value came from: false for the
    // first, set by the user, and true for the fifth, reported by the mixer.
    ASSERT_EQ(gainChanged.size(), 5);
    EXPECT_TRUE(gainChanged.at(4).at(1).toBool());
    takeCommands();

    // An equal value does nothing unless it comes from the stored data.
    ch.setGain(0.123457);
    EXPECT_TRUE(takeCommands().isEmpty());
    // The third argument marks a value from the stored data. It forces an equal value through, so
    // that the mixer is told again; this accounts for the sixth gainChanged.
    ch.setGain(0.123457, false, true);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.0.mix^0.123457"});
    EXPECT_EQ(gainChanged.size(), 6);
}

// ---- Compressor and gate ------------------------------------------------------------------

TEST_F(MixerStripTest, ResetDynamicsOnAFreshStripSendsOnlyTheCompressorValuesThatDiffer)
{
    strip(0).resetDynamics();
    // A changed compressor value gives two equal neighbouring lines, one from the strip's setter
    // and one from the compressor model behind it. Five values differ from a fresh strip's, hence
    // ten lines. The soft knee and bypass are absent, and the order is part of the check.
    const QList<QByteArray> expected = {
        "SETD^i.0.dyn.threshold^0.875", "SETD^i.0.dyn.threshold^0.875", "SETD^i.0.dyn.ratio^1",
        "SETD^i.0.dyn.ratio^1",         "SETD^i.0.dyn.outgain^0.3333",  "SETD^i.0.dyn.outgain^0.3333",
        "SETD^i.0.dyn.attack^0.34375",  "SETD^i.0.dyn.attack^0.34375",  "SETD^i.0.dyn.release^0.48876",
        "SETD^i.0.dyn.release^0.48876",
    };
    EXPECT_EQ(takeCommands(), expected);
    EXPECT_DOUBLE_EQ(strip(0).dynRatio(), 1.0);
}

TEST_F(MixerStripTest, DynamicsSettersSendTheirLinesAndAnnounceTheValueGiven)
{
    // One row is one change on a fresh strip: the call to make, the exact lines it must produce,
    // and how to read the result back. Readers return double so that switches and levels fit one
    // table; a bypass reads as 0.0 or 1.0.
    struct Case
    {
        const char* what;
        std::function<void(MixerChModel&)> call;
        QList<QByteArray> lines;
        std::function<double(const MixerChModel&)> read;
        double stored;
    };
    const auto threshold = [](const MixerChModel& ch) { return ch.dynThreshold(); };
    const auto hold = [](const MixerChModel& ch) { return ch.gateHold(); };
    const auto bypass = [](const MixerChModel& ch) { return double(ch.dynBypass()); };
    // The rows assume that a fresh strip's threshold is 0.75. Writing 0.75005 differs from it by
    // 0.00005, too little for the compressor to take, so only the setter's line goes out and the
    // reader still answers 0.75. Writing 0.5 is a real change and gives both lines.
    const QList<Case> cases = {
        {"compressor change: the setter's line and the compressor's",
         [](auto& ch) { ch.setDynThreshold(0.5); },
         {"SETD^i.3.dyn.threshold^0.5", "SETD^i.3.dyn.threshold^0.5"},
         threshold,
         0.5},
        {"equal compressor value", [](auto& ch) { ch.setDynThreshold(0.75); }, {}, threshold, 0.75},
        {"equal value from the stored data: the compressor keeps it, one line",
         [](auto& ch) { ch.setDynThreshold(0.75, false, true); },
         {"SETD^i.3.dyn.threshold^0.75"},
         threshold,
         0.75},
        {"a change under the compressor's knee is sent, not stored",
         [](auto& ch) { ch.setDynThreshold(0.75005); },
         {"SETD^i.3.dyn.threshold^0.75005"},
         threshold,
         0.75},
        {"from the mixer", [](auto& ch) { ch.setDynThreshold(0.5, true, false); }, {}, threshold, 0.5},
        {"bypass",
         [](auto& ch) { ch.setDynBypass(true); },
         {"SETD^i.3.dyn.bypass^1", "SETD^i.3.dyn.bypass^1"},
         bypass,
         1.0},
        {"gate level",
         [](auto& ch) { ch.setDynGateLvl(0.2); },
         {"SETD^i.3.dyn.gate^0.2", "SETD^i.3.dyn.gate^0.2"},
         [](const MixerChModel& ch) { return ch.dynModel()->gateLvl(); },
         0.2},
        {"gate values go once", [](auto& ch) { ch.setGateHold(0.5); }, {"SETD^i.3.gate.hold^0.5"}, hold, 0.5},
        {"gate depth",
         [](auto& ch) { ch.setGateDepth(1.0); },
         {"SETD^i.3.gate.depth^1"},
         [](const MixerChModel& ch) { return ch.gateDepth(); },
         1.0},
        {"a screen writing the compressor directly",
         [](auto& ch) { ch.dynModel()->setThreshold(0.5); },
         {"SETD^i.3.dyn.threshold^0.5"},
         threshold,
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each row brings back the starting values, so no row depends on the one
        // before. The spy must be remade after the model, because the old one listened to the link
        // of the model just destroyed. That is also why strip(3) is looked up again below instead
        // of being held across rows.
        model = std::make_unique<MixerModel>();
        commands = std::make_unique<QSignalSpy>(model->mixerConnect(), &MixerConnect::requestAppendCommand);
        c.call(strip(3));
        EXPECT_EQ(takeCommands(), c.lines);
        EXPECT_DOUBLE_EQ(c.read(strip(3)), c.stored);
    }
}

// The properties are written by name through the meta-object, the way a screen reaches them, so a
// renamed property or a lost notify signal fails here although the C++ setters still compile. The
// strip is shared by the rows, which works because each row writes a different property.
TEST_F(MixerStripTest, ScreensWriteDynamicsGateAndSwitchesThroughTheirProperties)
{
    MixerChModel& ch = strip(3);
    const auto twice = [](const QByteArray& line) { return QList<QByteArray>{line, line}; };
    const struct
    {
        const char* property;
        QVariant value;
        QList<QByteArray> lines; // a compressor value goes out twice
    } cases[] = {
        {"dynBypass", true, twice("SETD^i.3.dyn.bypass^1")},
        {"dynThreshold", 0.5, twice("SETD^i.3.dyn.threshold^0.5")},
        {"dynRatio", 0.25, twice("SETD^i.3.dyn.ratio^0.25")},
        {"dynAttack", 0.125, twice("SETD^i.3.dyn.attack^0.125")},
        {"dynRelease", 0.375, twice("SETD^i.3.dyn.release^0.375")},
        {"dynGain", 0.625, twice("SETD^i.3.dyn.outgain^0.625")},
        {"dynSoftKnee", true, twice("SETD^i.3.dyn.softknee^1")},
        {"gateBypass", true, {"SETD^i.3.gate.bypass^1"}},
        {"gateThreshold", 0.2, {"SETD^i.3.gate.thresh^0.2"}},
        {"gateDepth", 0.3, {"SETD^i.3.gate.depth^0.3"}},
        {"gateAttack", 0.35, {"SETD^i.3.gate.attack^0.35"}},
        {"gateRelease", 0.4, {"SETD^i.3.gate.release^0.4"}},
        {"gateHold", 0.5, {"SETD^i.3.gate.hold^0.5"}},
        {"eqBypass", true, {"SETD^i.3.eq.bypass^1"}},
        {"dsEnabled", true, {"SETD^i.3.deesser.enabled^1"}},
    };
    const QMetaObject* meta = ch.metaObject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // An unknown name gives index -1 and from it an invalid property. The two assertions below
        // therefore have to come before the spy, which needs a real notify signal to attach to.
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid());
        ASSERT_TRUE(property.hasNotifySignal());
        QSignalSpy notified(&ch, property.notifySignal());
        EXPECT_TRUE(property.write(&ch, c.value));
        EXPECT_EQ(takeCommands(), c.lines);
        // A compressor value sends two lines but must notify once: the compressor's own change may
        // not raise the strip's signal a second time, or a screen's binding would be evaluated
        // twice for one write.
        EXPECT_EQ(notified.size(), 1);
        EXPECT_EQ(property.read(&ch), c.value);
    }
}

// Three writes separate the two signals. The near-equal 0.75005 is announced by the strip although
// the compressor does not store it, the mixer's 0.5 is announced by the strip too, and the direct
// write of 0.25 to the compressor does not raise the strip's signal. The compressor itself emits
// once over the three.
TEST_F(MixerStripTest, StripSignalsCarryTheValueEvenWhenTheCompressorKeepsItsOwn)
{
    MixerChModel& ch = strip(3);
    QSignalSpy thresholdChanged(&ch, &MixerChModel::dynThresholdChanged);
    QSignalSpy devThreshold(ch.dynModel(), &CompressorModel::devThresholdChanged);

    ch.setDynThreshold(0.75005);
    ch.setDynThreshold(0.5, true, false);
    ch.dynModel()->setThreshold(0.25);

    ASSERT_EQ(thresholdChanged.size(), 2);
    EXPECT_DOUBLE_EQ(thresholdChanged.at(0).at(0).toDouble(), 0.75005);
    EXPECT_DOUBLE_EQ(thresholdChanged.at(1).at(0).toDouble(), 0.5);
    EXPECT_EQ(devThreshold.size(), 1);
}

// ---- Preamp --------------------------------------------------------------------------------

TEST_F(MixerStripTest, PreampGainGoesToTheChannelAndItsInputAndShowsInDecibels)
{
    struct Case
    {
        double gain;
        bool rivoC;
        const char* text;
    };
    // The rows with false fit 90 * gain - 40 with one decimal: 0.25 gives 22.5 - 40 = -17.5. The
    // rows with true show whole decibels and hold 2.0 and -0.5 to the ends of the range. They do
    // not follow a straight line between those ends: 63 * 0.08 - 6 is -0.96, yet 0.08 must show
    // -2.
    const Case cases[] = {
        {0.0, true, "-6 dB"},    {0.08, true, "-2 dB"},    {0.1, true, "+0 dB"},
        {0.5, true, "+26 dB"},   {1.0, true, "+57 dB"},    {2.0, true, "+57 dB"},
        {-0.5, true, "-6 dB"},   {0.0, false, "-40.0 dB"}, {0.25, false, "-17.5 dB"},
        {0.5, false, "+5.0 dB"}, {1.0, false, "+50.0 dB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MixerChModel::inputGainText(c.gain, c.rivoC), QLatin1String(c.text))
            << c.gain << " " << c.rivoC;
    }

    // The text depends on the mixer model's name, so this has to be set before the gain is read as
    // text. A strip reads as -6 dB at gain 0 under this name, where the other scale would show
    // -40.0 dB.
    model->setRivoModelString(QStringLiteral("rivoc"));
    MixerChModel& ch = strip(3);
    EXPECT_EQ(ch.inputGaininDb(), QStringLiteral("-6 dB"));
    ch.setInputGain(0.5);
    // One change produces two lines, the channel's and the hardware input's of the same number, in
    // this order. Sending only one would leave the two addresses with different gains.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.3.gain^0.5", "SETD^hw.3.gain^0.5"}));
    EXPECT_EQ(ch.inputGaininDb(), QStringLiteral("+26 dB"));
}

// ---- Masters -------------------------------------------------------------------------------

TEST_F(MixerStripTest, HiZPolarityAndMuteGroupsAreSentOncePerChange)
{
    MixerChModel& ch = strip(3);
    QSignalSpy hiZ(&ch, &MixerChModel::hiZChanged);
    QSignalSpy groups(&ch, &MixerChModel::muteGroupsChanged);

    // The second call repeats the value and does nothing; the third stores and announces without
    // sending. That leaves one hiz line but two hiZChanged emissions.
    ch.setHiZ(true);
    ch.setHiZ(true);
    ch.setHiZ(false, true); // from the mixer: stored and announced, not sent
    ch.setInvert(true);
    // Group indices are bit positions counted from zero, so group 2 sends 1 << 2 = 4. The decimal
    // mask that follows replaces the whole mask: 8388609 is 2^23 + 1, bits 0 and 23, so bit 2 is
    // gone. Clearing group 0 then leaves 8388608. These are the three changes counted in groups;
    // the repeated call is not one.
    ch.setMuteGroup(2, true);
    ch.setMuteGroup(2, true);
    ch.setMuteGroupVal(8388609); // the whole mask, in decimal
    ch.setMuteGroup(0, false);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.3.hiz^1", "SETD^i.3.invert^1", "SETD^i.3.mgmask^4",
                                                 "SETD^i.3.mgmask^8388609", "SETD^i.3.mgmask^8388608"}));
    EXPECT_EQ(hiZ.size(), 2);
    EXPECT_FALSE(ch.hiZ());
    EXPECT_EQ(groups.size(), 3);
    EXPECT_FALSE(ch.property("muteGroup1").toBool());
    EXPECT_FALSE(ch.property("muteGroup3").toBool());
    EXPECT_TRUE(ch.muteGroup(23));
    // Index 32 lies past the bits of a 32-bit value, where a plain shift has no defined result in
    // C++. The reader must answer false for it.
    EXPECT_FALSE(ch.muteGroup(32));
}

// The main mute shares one mask with the mute groups and uses bit 23. With group 1 already on, the
// mask is 1; muting sends 1 + 8388608 = 8388609 and unmuting sends 1 again. Writing a bare 8388608
// or 0 would silently switch the group off on the mixer.
TEST_F(MixerStripTest, TheMainMuteSwitchesOnlyItsOwnBitOfTheMuteGroupMask)
{
    MasterChModel& master = *model->masterChModel();
    master.setMuteAll(1, true); // mute group 1, reported by the mixer
    EXPECT_TRUE(takeCommands().isEmpty());

    master.setMute(true);
    master.setMute(false);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^mgmask^8388609", "SETD^mgmask^1"}));
    EXPECT_EQ(master.muteAll(), 1u);
}

// ---- Effects returns -----------------------------------------------------------------------

TEST_F(MixerStripTest, EffectsEngineParametersGoOutInTheirEngineTypesFormat)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    // A reverb value is announced before it is sent; the others after.
    QList<int> order;
    // The handler notes how many lines had been recorded when the signal fired, which turns the
    // order of announcing and sending into a number. The reverb's 0 means nothing had been sent
    // yet; the room's 2 means its own line, the second, was already out.
    QObject::connect(&fx, &GlobalFXModel::engineParamChanged, [&] { order.append(commands->size()); });

    fx.setReverbTime(0.5);
    fx.setRoomTime(0.5);
    fx.setChorusDetune(0.123456789);
    fx.setDelayLength(0.5);
    fx.setDelayBPM(120);
    fx.setDelayBPM(120);
    // Reverb and room values are written with ten decimals, chorus and delay values with up to six
    // significant figures, and the tempo as a whole number. The repeated tempo sends nothing, so
    // six calls give five lines. The return's type is not changed in between, so these setters
    // send whatever engine is selected.
    EXPECT_EQ(takeCommands(),
              (QList<QByteArray>{"SETD^f.1.par1^0.5000000000", "SETD^f.1.par1^0.5000000000",
                                 "SETD^f.1.par1^0.123457", "SETD^f.1.par1^0.5", "SETD^f.1.bpm^120"}));
    EXPECT_EQ(order, (QList<int>{0, 2, 3, 4, 5}));
}

TEST_F(MixerStripTest, EveryEngineParameterIsAPropertyWithItsOwnSignal)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    // Several properties share one wire key; chorusLPF and chorusBass both go out as par3, for
    // instance. The same 0.25 is written to both, and both must send and notify, so a value sent
    // by one property may not count as already held by the other. The last column records whether
    // the notify signal has an argument, which handlers in the screens depend on.
    const struct
    {
        const char* property;
        const char* line;
        bool carriesValue;
    } cases[] = {
        {"reverbTime", "SETD^f.1.par1^0.2500000000", false},
        {"reverbHF", "SETD^f.1.par2^0.2500000000", false},
        {"reverbBass", "SETD^f.1.par3^0.2500000000", false},
        {"reverbLPF", "SETD^f.1.par4^0.2500000000", false},
        {"reverbHPF", "SETD^f.1.par5^0.2500000000", false},
        {"roomTime", "SETD^f.1.par1^0.2500000000", true},
        {"roomHF", "SETD^f.1.par2^0.2500000000", true},
        {"roomBass", "SETD^f.1.par3^0.2500000000", true},
        {"roomLPF", "SETD^f.1.par4^0.2500000000", true},
        {"roomHPF", "SETD^f.1.par5^0.2500000000", true},
        {"delayLength", "SETD^f.1.par1^0.25", false},
        {"delayDiv", "SETD^f.1.par2^0.25", false},
        {"delayFback", "SETD^f.1.par3^0.25", false},
        {"delayLPF", "SETD^f.1.par4^0.25", false},
        {"delayBPM", "SETD^f.1.bpm^90", false},
        {"chorusDetune", "SETD^f.1.par1^0.25", true},
        {"chorusDensity", "SETD^f.1.par2^0.25", true},
        {"chorusLPF", "SETD^f.1.par3^0.25", false},
        {"chorusTime", "SETD^f.1.par1^0.25", false},
        {"chorusHF", "SETD^f.1.par2^0.25", false},
        {"chorusBass", "SETD^f.1.par3^0.25", true},
        {"chorusHPF", "SETD^f.1.par5^0.25", true},
    };
    const QMetaObject* meta = fx.metaObject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid() && property.hasNotifySignal());
        EXPECT_EQ(property.notifySignal().parameterCount(), c.carriesValue ? 1 : 0);
        QSignalSpy notified(&fx, property.notifySignal());
        // The tempo is a whole number and its line has no decimals, so it gets 90 while the other
        // properties take 0.25. The same variant is later compared with the signal's argument and
        // with the value read back.
        const QVariant value = QByteArray(c.property) == "delayBPM" ? QVariant(90) : QVariant(0.25);
        EXPECT_TRUE(property.write(&fx, value));
        EXPECT_EQ(takeCommands(), QList<QByteArray>{c.line});
        ASSERT_EQ(notified.size(), 1);
        if (c.carriesValue) {
            EXPECT_EQ(notified.at(0).at(0), value);
        }
        EXPECT_EQ(property.read(&fx), value);
    }
}

TEST_F(MixerStripTest, TheStatesParametersSetWhatTheWordNamesForTheReturnsEngineType)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    EffectsState& state = model->effectsState();
    fx.setFxType(FXChannel::FXDelay);
    takeCommands(); // the delay's default preset is asked for
    QSignalSpy changed(&fx, &GlobalFXModel::engineParamChanged);

    // The tempo is cut to a whole number, not rounded: 119.7 becomes 119, not 120. The next
    // report, 119.2, also becomes 119 and is no change, which is why only one signal is counted
    // after four reports.
    state.setParam(1, QStringLiteral(".par5"), 119.7);
    EXPECT_EQ(fx.delayBPM(), 119);
    state.setParam(1, QStringLiteral(".par5"), 119.2);
    state.setParam(2, QStringLiteral(".par1"), 0.3); // another return's
    state.setParam(1, QStringLiteral(".bpm"), 90);   // no key of the state's
    EXPECT_EQ(changed.size(), 1);

    fx.setFxType(FXChannel::FXChorus);
    takeCommands();
    state.setParam(1, QStringLiteral(".par1"), 0.25);
    state.setParam(1, QStringLiteral(".par5"), 0.75); // a chorus has no fifth report
    EXPECT_DOUBLE_EQ(fx.engineParam(GlobalFXModel::ChorusDetune), 0.25);
    // The chorus does have a property that sends par5, but a .par5 report must not reach it, so it
    // keeps 0. Only the detune report adds a signal, bringing the count to two, and nothing is
    // sent in answer to a report.
    EXPECT_DOUBLE_EQ(fx.engineParam(GlobalFXModel::ChorusHPF), 0.0);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(takeCommands().isEmpty());
}

// Setting the type changes the return's name, colour, picture and preset kind together. Setting
// the same type again repeats the announcement, unlike most setters tested here, while the
// out-of-range 7 is refused and leaves the delay in place. Hence two signals for three calls.
TEST_F(MixerStripTest, AnEffectTypeDressesTheReturnAndNamesItsPresetKind)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    EXPECT_EQ(fx.typeName(), QStringLiteral("Reverb"));
    // No preset until the effects state holds one: no system loaded, no engine reported.
    EXPECT_EQ(fx.fxPreset()->presetName(), QString());
    EXPECT_EQ(fx.fxPreset()->fxIndex(), 1);
    EXPECT_EQ(fx.preset()->getFxPresetIndex(), 1);
    QSignalSpy typeChanged(&fx, &GlobalFXModel::fxTypeChanged);

    fx.setFxType(FXChannel::FXDelay);
    fx.setFxType(FXChannel::FXDelay); // again: dressed and announced again
    fx.setFxType(static_cast<FXChannel::FXChType>(7));
    EXPECT_EQ(typeChanged.size(), 2);
    EXPECT_EQ(fx.fxType(), FXChannel::FXDelay);
    EXPECT_EQ(fx.fxPreset()->presetKind(), QStringLiteral("fxdel"));
    EXPECT_EQ(fx.fxPreset()->presetName(), QString());
    EXPECT_EQ(fx.colorCoding(), QStringLiteral("Orange"));
    EXPECT_EQ(fx.typeName(), QStringLiteral("Delay"));
    EXPECT_EQ(fx.imageSource(), QStringLiteral("qrc:///Icons/Icon_FX_Delay.png"));

    // An effects file without this return's record leaves it as it is.
    takeCommands();
    fx.setGain(0.4);
    takeCommands();
    // An empty object stands for a file that lacks this return's record. The drain just before it
    // removes the gain's own line, so any line found afterwards could only come from the restore.
    // The gain of 0.4 would also reveal a reset to defaults.
    fx.fromJsonObject(QJsonObject());
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_DOUBLE_EQ(fx.gain(), 0.4);
    EXPECT_EQ(fx.fxType(), FXChannel::FXDelay);
}

TEST_F(MixerStripTest, AnEffectsReturnRecordsNothingForTheInputOfTheSameNumber)
{
    // On a RivoA the returns' rows follow eight inputs, so a return's index can be that of
    // an unused input channel that an I/O device feeds.
    model->setRivoModelString(QStringLiteral("rivoa"));
    // The folder is made first so that a missing DEV.json proves that nothing was recorded, not
    // merely that there was nowhere to write it.
    QDir().mkpath(g_genericDataLocation + QStringLiteral("/ioNexa"));
    strip(10).setDeviceId(QStringLiteral("DEV"));
    GlobalFXModel& fx = *model->getFxChannelByIndex(0);
    // The return now has the same index as the input that owns device DEV. A record looked up by
    // index alone would find that input, and the three changes below would be written into its
    // file.
    fx.setChannelIndex(10);
    fx.setGain(0.3);
    fx.setMute(true);
    fx.setFxReverb(0.2);
    EXPECT_FALSE(QFileInfo::exists(g_genericDataLocation + QStringLiteral("/ioNexa/DEV.json")));
    // This is the counter-check: the same kind of change on the input does create the file, so the
    // check above cannot pass just because recording is off.
    strip(10).setGain(0.4); // the input itself does record
    EXPECT_TRUE(QFileInfo::exists(g_genericDataLocation + QStringLiteral("/ioNexa/DEV.json")));
}

// A record taken from return 1 is applied to return 2, so the lines must carry the receiving
// return's number, f.2. The restore sends more lines than the test names, so it looks for single
// lines instead of comparing the whole list.
TEST_F(MixerStripTest, ASavedEffectsReturnRecordRestoresTheStripItsNameOnceAndItsPresets)
{
    GlobalFXModel& from = *model->getFxChannelByIndex(1);
    GlobalFXModel& to = *model->getFxChannelByIndex(2);
    from.setFxType(FXChannel::FXChorus);
    from.setSolo(true);
    from.setUserName(QStringLiteral("Wide"));
    ASSERT_TRUE(from.preset()->loadPresetFromJsonData(QStringLiteral("Mine"),
                                                      QStringLiteral(R"({".eq.b1.gain": 0.25})"), false));
    const QJsonObject record = from.toJsonObject();
    // Setting up the source return has sent lines of its own, and they have to be dropped before
    // the restore is examined. The record was built just before, so draining does not affect it.
    takeCommands();

    to.fromJsonObject(record);
    EXPECT_EQ(to.fxType(), FXChannel::FXChorus);
    EXPECT_TRUE(to.solo());
    EXPECT_FALSE(to.mute());
    EXPECT_EQ(to.userName(), QStringLiteral("Wide"));
    for (const Preset* presetObject : {to.preset(), to.eqPreset(), to.dynPreset()}) {
        EXPECT_EQ(presetObject->presetName(), QStringLiteral("Mine"));
    }
    // Each takes the keys its kind holds: the dynamics preset has no equaliser band.
    EXPECT_DOUBLE_EQ(to.preset()->presetJsonData().value(QStringLiteral(".eq.b1.gain")).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(to.eqPreset()->presetJsonData().value(QStringLiteral(".eq.b1.gain")).toDouble(), 0.25);
    EXPECT_FALSE(to.dynPreset()->presetJsonData().contains(QStringLiteral(".eq.b1.gain")));
    const QList<QByteArray> first = takeCommands();
    EXPECT_TRUE(first.contains("SETD^f.2.solo^1"));
    EXPECT_TRUE(first.contains("SETS^f.2.name^Wide"));

    // Restored again: the levels go out again, the unchanged name does not.
    to.fromJsonObject(record);
    const QList<QByteArray> again = takeCommands();
    EXPECT_TRUE(again.contains("SETD^f.2.solo^1"));
    // Levels are sent at every restore, so that the mixer follows the file even when the strip
    // already holds the values. The name goes out only when it changes.
    EXPECT_FALSE(again.contains("SETS^f.2.name^Wide"));
}

// ---- Instruments ---------------------------------------------------------------------------

TEST_F(MixerStripTest, AnInstrumentGivesTheStripItsLookInputAndPresetAndTellsTheMixer)
{
    MixerChModel& ch = strip(0);
    QSignalSpy instrumentChanged(&ch, &MixerChModel::instrumentChanged);
    QSignalSpy viewChanged(&ch, &ChModel::channelViewChanged);

    // The arguments are the instrument and then its type, while the line names them the other way
    // round, as Vocal:Male. The request for the instrument's default preset must come before that
    // line. The strip was empty, so taking an instrument also makes it visible, which is the
    // single view change.
    ch.setInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    EXPECT_EQ(takeCommands(),
              (QList<QByteArray>{"READPRESET^ch^u:Male Vocal 1", "SETS^i.0.instrument^Vocal:Male"}));
    EXPECT_EQ(ch.typeName(), QStringLiteral("Male"));
    EXPECT_EQ(ch.colorCoding(), QStringLiteral("#2545A9"));
    EXPECT_EQ(ch.imageSource(), QStringLiteral("qrc:///Icons/Icon_Vocal-male.png"));
    EXPECT_EQ(ch.inputName(), QStringLiteral("Microphone"));
    EXPECT_EQ(ch.presetName(), QStringLiteral("Male Vocal 1"));
    EXPECT_EQ(ch.channelView(), ChannelInfo::NormalView);
    EXPECT_EQ(ch.preset()->instrumentType(), InstrumentBase::Vocal);
    EXPECT_EQ(viewChanged.size(), 1);
    EXPECT_EQ(instrumentChanged.size(), 1);

    // From the mixer: the input is named, nothing is loaded or answered.
    MixerChModel& other = strip(1);
    other.setInstrument(InstrumentBase::Mic, InstrumentBase::Others, true);
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_EQ(other.inputName(), QStringLiteral("Quil Lunex Mic"));
    EXPECT_EQ(other.presetName(), QStringLiteral("No Preset"));

    // An instrument under a type that does not hold it takes nothing from the catalogue.
    other.setInstrument(InstrumentBase::Kick, InstrumentBase::Guitar);
    EXPECT_TRUE(takeCommands().isEmpty());
    // Kick is not listed under Guitar, so the lookup finds nothing and the strip keeps the look of
    // the instrument it had. The name is still Mic and no preset is requested.
    EXPECT_EQ(other.typeName(), QStringLiteral("Mic"));
}

// InstrNone as the type means any type, so Kick is found with it and under its own type but not
// under Guitar. Unknown or negative instruments give a null pointer, which callers have to check
// before reading a name or icon.
TEST_F(MixerStripTest, TheCatalogueFindsAnInstrumentUnderItsTypeOrAnyType)
{
    using I = InstrumentBase;
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(I::Kick, I::InstrNone)->instrumentName(),
              QStringLiteral("Kick"));
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(I::Kick, I::Guitar), nullptr);
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(I::UnKnown, I::InstrNone), nullptr);
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(-1, I::InstrNone), nullptr);
    const InstrumentInfo* lineIn = InstrumentCluster::getInstrumentInfo(I::LineIN, I::InstrNone);
    ASSERT_NE(lineIn, nullptr);
    EXPECT_EQ(lineIn->instrumentName(), QStringLiteral("Line In"));
    EXPECT_EQ(lineIn->instrumentColorCoding(), QStringLiteral("#5E3947"));
    EXPECT_EQ(lineIn->defaultPreset(), QStringLiteral("Male Vocal 1"));
    EXPECT_EQ(lineIn->instrumentIconNormal(), QStringLiteral("qrc:///Icons/LineIN.png"));
    EXPECT_TRUE(lineIn->instrumentIconActive().isEmpty());
    EXPECT_TRUE(InstrumentCluster::getInstrumentInfo(I::Bells, I::Percussion)->defaultPreset().isEmpty());
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(I::Ebrin, I::Others)->instrumentIconNormal(),
              InstrumentCluster::getInstrumentInfo(I::Mic, I::Others)->instrumentIconNormal());

    // The list is read at type - 1, so it must follow the order of the type values, which run from
    // 1 for Drums to 11 for Others. A type inserted in the enumeration needs an entry at the same
    // place here. Type 0 and type 12 have no first instrument and answer UnKnown.
    const QList<int> firsts = {I::Overhead,   I::UprightBass, I::ElectricGuitar, I::Speech,
                               I::Electric,   I::Tuba,        I::Clarinet,       I::Cello,
                               I::Tambourine, I::DJStereo,    I::LineIN};
    for (int type = I::Drums; type <= I::Others; ++type) {
        EXPECT_EQ(InstrumentCluster::getFirstInstrument(type), firsts.at(type - 1)) << type;
    }
    EXPECT_EQ(InstrumentCluster::getFirstInstrument(I::InstrNone), I::UnKnown);
    EXPECT_EQ(InstrumentCluster::getFirstInstrument(12), I::UnKnown);
}

TEST(InstrumentClusterTest, RowsAreTheTypesAndTheSelectedTypeListsItsInstruments)
{
    using I = InstrumentBase;
    InstrumentCluster cluster;
    // The rows are the eleven types plus row 0, which shows CLOSE and stands for no type. Row
    // numbers therefore equal type values, and row 12 is the first one past the end, giving an
    // invalid value like an unknown role does.
    EXPECT_EQ(cluster.rowCount(), 12);
    EXPECT_EQ(cluster.roleNames().value(InstrumentCluster::InactiveIconRole),
              QByteArray("instrumentInActiveIcon"));
    EXPECT_EQ(cluster.data(cluster.index(0), InstrumentCluster::InstrumentTypeRole), QVariant(0));
    EXPECT_EQ(cluster.data(cluster.index(0), InstrumentCluster::InstrumentNameRole).toString(),
              QStringLiteral("CLOSE"));
    const QModelIndex strings = cluster.index(8);
    EXPECT_EQ(cluster.data(strings, InstrumentCluster::NormalIconRole).toString(),
              QStringLiteral("qrc:///Icons/Icon_InsStringActive.png"));
    EXPECT_EQ(cluster.data(strings, InstrumentCluster::ActiveIconRole).toString(),
              QStringLiteral("qrc:///Icons/Icon_InsStringActive.png"));
    EXPECT_EQ(cluster.data(strings, InstrumentCluster::InactiveIconRole).toString(),
              QStringLiteral("qrc:///Icons/Icon_InsStringsInactive.png"));
    EXPECT_FALSE(cluster.data(cluster.index(12), InstrumentCluster::InstrumentTypeRole).isValid());
    EXPECT_FALSE(cluster.data(strings, 5).isValid());

    QList<const char*> order;
    QObject::connect(&cluster, &InstrumentCluster::instrumentsChanged, [&] { order.append("instruments"); });
    QObject::connect(&cluster, &InstrumentCluster::selectedInstrumentTypeChanged,
                     [&] { order.append("type"); });
    const auto listed = [&cluster] {
        QList<int> instruments;
        for (QObject* entry : cluster.instruments()) {
            instruments.append(qobject_cast<InstrumentInfo*>(entry)->instrument());
        }
        return instruments;
    };

    cluster.setSelectedInstrumentType(0); // both lists empty: only the type is announced
    cluster.setSelectedInstrumentType(0);
    EXPECT_EQ(order, QList<const char*>{"type"});
    // The new list is announced before the new type, so whoever reacts to the type already finds
    // its instruments. Selecting type 0 first announces the type alone, since an empty list
    // replaced an empty one, and repeating it announces nothing. That makes five entries for four
    // calls.
    cluster.setSelectedInstrumentType(I::Drums);
    EXPECT_EQ(listed(), (QList<int>{I::Overhead, I::Tom, I::HiHat, I::Snare, I::Kick}));
    cluster.setSelectedInstrumentType(I::Percussion);
    EXPECT_EQ(listed(), (QList<int>{I::Tambourine, I::Metallic, I::Mallet, I::Bells, I::Conga, I::Bongos}));
    EXPECT_EQ(order, (QList<const char*>{"type", "instruments", "type", "instruments", "type"}));
}

TEST(InstrumentClusterTest, TheScreensReadTheSelectedTypesInstruments)
{
    // The types must be registered before the component below is compiled, because its import and
    // the Instruments.Kick constant come from that registration. The cluster is declared ahead of
    // the engine so that it is destroyed after it, and bindings never outlive the object they
    // read.
    Nestra::registerQmlTypes();
    InstrumentCluster cluster;
    cluster.setSelectedInstrumentType(InstrumentBase::Drums);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("instrumentCluster"), &cluster);
    QQmlComponent component(&engine);
    // Entry 4 is the Kick because the drums are listed as Overhead, Tom, HiHat, Snare, Kick.
    // Reading name, icon and number through bindings checks that the entries are usable from
    // script, not just from C++.
    component.setData("import QtQml 2.15\nimport DvControls 1.0\n"
                      "QtObject {\n"
                      "  property var kick: instrumentCluster.instruments[4]\n"
                      "  property int count: instrumentCluster.instruments.length\n"
                      "  property string name: kick.instrumentName\n"
                      "  property string icon: kick.instrumentIconNormal\n"
                      "  property bool isKick: kick.instrument === Instruments.Kick\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("count").toInt(), 5);
    EXPECT_EQ(object->property("name").toString(), QStringLiteral("Kick"));
    EXPECT_EQ(object->property("icon").toString(), QStringLiteral("qrc:///Icons/Icon_Drum-Kick.png"));
    EXPECT_TRUE(object->property("isKick").toBool());
}

TEST(InstrumentClusterTest, TheOnboardingStepsOpenTheTypeOrTheInstrumentList)
{
    InstrumentCluster cluster;
    QSignalSpy types(&cluster, &InstrumentCluster::expandInstrumentCluster);
    QSignalSpy instruments(&cluster, &InstrumentCluster::expandInstrument);
    // Step names are matched exactly. The lower-case word and the one with a trailing space open
    // nothing, so four steps give one signal of each sort.
    for (const char* step : {"OB_INSTRUMENT_TYPE", "OB_INSTRUMENT", "ob_instrument", "OB_INSTRUMENT "}) {
        cluster.handleOnboardingStep(QString::fromLatin1(step));
    }
    EXPECT_EQ(types.size(), 1);
    EXPECT_EQ(instruments.size(), 1);
}

// Reports have the form Type:Instrument and go with a channel number. One for another channel, or
// one without a type, leaves the Kick alone, while an empty text is a real instruction and empties
// the strip. None of them may send a line, or the mixer would get its own report back as a user's
// change.
TEST_F(MixerStripTest, TheMixersInstrumentReportsAssignClearOrAreRefused)
{
    MixerChModel& ch = strip(2);
    ch.onSetInstrumentTextFromDevice(2, QStringLiteral("Drums:Kick"));
    EXPECT_EQ(ch.instrument(), InstrumentBase::Kick);
    EXPECT_EQ(ch.getInstrumentType(), InstrumentBase::Drums);
    EXPECT_TRUE(takeCommands().isEmpty());

    ch.onSetInstrumentTextFromDevice(3, QStringLiteral("Vocal:Male")); // another channel's
    ch.onSetInstrumentTextFromDevice(2, QStringLiteral("Kick"));       // no type: refused
    EXPECT_EQ(ch.instrument(), InstrumentBase::Kick);
    EXPECT_FALSE(ch.isEmpty());

    ch.onSetInstrumentTextFromDevice(2, QString());
    EXPECT_TRUE(ch.isEmpty());
    EXPECT_EQ(ch.instrument(), InstrumentBase::UnKnown);
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(MixerStripTest, TheMixersInstrumentTextNeverNamesAFileOrPictureOfItsOwn)
{
    MixerChModel& ch = strip(2);
    ch.onSetInstrumentTextFromDevice(2, QStringLiteral("Drums:Kick"));
    const QString picture = ch.imageSource();
    // The listing covers hidden files and subfolders of the data folder. It is first taken after
    // the ordinary Drums:Kick report, so whatever that report writes is already counted and only
    // files caused by the odd texts would make a difference.
    const auto files = [] {
        QStringList names;
        QDirIterator it(g_genericDataLocation, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            names.append(it.next());
        }
        return names;
    };
    const QStringList before = files();

    for (const char* text :
         {"Drums:../../Kick", "../ch2:Kick", "Drums:Kick/../../x", "Drums:Kick:..", "Drums:\\..\\Kick"}) {
        ch.onSetInstrumentTextFromDevice(2, QString::fromLatin1(text));
        EXPECT_TRUE(ch.imageSource() == picture ||
                    ch.imageSource().startsWith(QLatin1String("qrc:///Icons/")))
            << text;
        EXPECT_FALSE(ch.imageSource().contains(QLatin1String(".."))) << text;
    }
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(takeCommands().isEmpty());
}

// ---- Equaliser bypass and de-esser ---------------------------------------------------------

TEST_F(MixerStripTest, DeEsserAndBypassAreStoredAtOnceAndSent)
{
    MixerChModel& ch = strip(3);
    QSignalSpy dsValue(&ch, &MixerChModel::dsValueChanged);
    ch.setEqBypass(true);
    ch.setEqBypass(true, false, true); // the bypass ignores fromCache
    ch.setDSFreq(0.4);
    ch.setDSEnabled(true);
    ch.setDSRatio(0.25, true, false);
    // Five calls give three lines. The repeated bypass is an equal value, and the ratio came from
    // the mixer, so it is stored without being sent.
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.3.eq.bypass^1", "SETD^i.3.deesser.freq^0.4",
                                                 "SETD^i.3.deesser.enabled^1"}));
    EXPECT_TRUE(ch.eqBypass());
    EXPECT_DOUBLE_EQ(ch.dsRatio(), 0.25);
    ASSERT_EQ(dsValue.size(), 3);
    // The signal's first argument names the de-esser value that changed and its third tells
    // whether it came from the mixer. The enabled switch is the second emission, and the ratio
    // report is the third, with its flag true.
    EXPECT_EQ(dsValue.at(1).at(0).toString(), QStringLiteral("enabled"));
    EXPECT_TRUE(dsValue.at(2).at(2).toBool());

    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    fx.setDSFreq(0.4);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^f.1.deesser.freq^0.4"});
}

// Whoever handles the state signal must find the strip already visible and no longer empty, so the
// view has to be announced first. The strip starts empty and gets no instrument here; becoming a
// group's master is enough to show it.
TEST_F(MixerStripTest, AGroupsMasterStripIsShownBeforeItsStateIsAnnounced)
{
    MixerChModel& ch = strip(4);
    ASSERT_TRUE(ch.isEmpty());
    QList<const char*> order;
    QObject::connect(&ch, &ChModel::channelViewChanged, [&] { order.append("view"); });
    QObject::connect(&ch, &ChModel::channelStateChanged, [&] { order.append("state"); });
    ch.setChannelState(ChannelInfo::GroupMaster);
    EXPECT_EQ(order, (QList<const char*>{"view", "state"}));
    EXPECT_EQ(ch.channelView(), ChannelInfo::NormalView);
    EXPECT_FALSE(ch.isEmpty());
}

// Strip 7 is used rather than 0 so that a preset object whose channel index was left at zero would
// be noticed. A wrong index would make it ignore this channel's reports and take another's.
TEST_F(MixerStripTest, EveryPresetObjectOfAStripWorksForItsChannel)
{
    MixerChModel& ch = strip(7);
    EXPECT_EQ(ch.dynPreset()->presetKind(), QStringLiteral("dynch"));
    for (const Preset* presetObject : {ch.preset(), ch.eqPreset(), ch.dynPreset()}) {
        EXPECT_EQ(presetObject->selectedChannelIndex(), 7) << presetObject->presetKind().toStdString();
    }
}

TEST_F(MixerStripTest, TheScreensNameTheChannelPresetOnceThroughItsProperty)
{
    // The list mixes an input channel with an effects return; the cast gives its elements one
    // common type. Both must behave alike through the shared property.
    for (MixerChModel* ch : {&strip(2), static_cast<MixerChModel*>(model->getFxChannelByIndex(1))}) {
        QSignalSpy named(ch, &MixerChModel::presetNameChanged);
        // setProperty answers true only for a declared property. For an unknown name Qt adds a
        // dynamic one and answers false, so this assertion also guards the property's spelling.
        ASSERT_TRUE(ch->setProperty("presetName", QStringLiteral("Warm Vocal")));
        ch->setProperty("presetName", QStringLiteral("Warm Vocal"));
        EXPECT_EQ(named.size(), 1);
        EXPECT_EQ(ch->presetName(), QStringLiteral("Warm Vocal"));
        // A restored name is applied again.
        ch->setPresetName(QStringLiteral("Warm Vocal"), true);
        EXPECT_EQ(named.size(), 2);
    }
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(MixerStripTest, SelectionRedrawsTheStripAndReachesTheDrumKitsParts)
{
    model->setRivoModelString(QStringLiteral("rivoc"));
    MixerChModel& kit = strip(0);
    MixerChModel& part = strip(1);
    kit.setInstrument(InstrumentBase::Kick, InstrumentBase::Drums);
    // The kit relation is built from keys alone: the part stores the kit's key, and both sides are
    // then found through the model. The kit counts as a parent because a strip names it, and as a
    // drum kit because its instrument is of the Drums type.
    part.setParentKey(kit.key());
    EXPECT_TRUE(kit.isDrumKit());
    EXPECT_TRUE(kit.isParent());
    EXPECT_EQ(kit.children(), QList<MixerChModel*>{&part});
    EXPECT_EQ(part.parentStrip(), &kit);
    EXPECT_FALSE(part.isDrumKit());

    QColor unselected = kit.bgndColor();
    QSignalSpy redrawn(&kit, &MixerChModel::bgndColorChanged);
    QSignalSpy partTold(&part, &MixerChModel::parentSelectedChanged);
    // The fader checks below depend on the edit mode being on from the start, so this is asserted.
    // Selecting the kit while editing hides its own fader and its parts' faders.
    ASSERT_TRUE(model->editMixer());
    EXPECT_TRUE(kit.showFader());

    kit.setSelected(true);
    EXPECT_EQ(redrawn.size(), 1);
    EXPECT_EQ(partTold.size(), 1);
    EXPECT_NE(kit.bgndColor(), unselected);
    EXPECT_NE(kit.borderColor(), part.borderColor());
    EXPECT_TRUE(kit.auxVisible());
    EXPECT_TRUE(part.parentSelected());
    EXPECT_FALSE(kit.showFader());
    EXPECT_FALSE(part.showFader()); // a part of a selected kit while editing

    // The kit stays selected, so the edit mode alone makes the difference: without it the part's
    // fader returns and the kit's border matches the part's again. The groups mode then hides the
    // fader of strip 5, which has nothing to do with the kit.
    model->setEditMixer(false);
    EXPECT_TRUE(part.showFader());
    EXPECT_EQ(kit.borderColor(), part.borderColor());
    model->setMode(MixerModel::ModeGroups);
    EXPECT_FALSE(strip(5).showFader());
}

// ---- Snapshot ----------------------------------------------------------------------------

TEST_F(MixerStripTest, ASnapshotHoldsTheStripsValuesAndRestoresThemAsAUsersChange)
{
    MixerChModel& ch = strip(2);
    const QUuid parent = QUuid::createUuid();
    ch.setParentKey(parent);
    ch.setGain(0.5);
    ch.setMute(true);
    ch.setDynThreshold(0.6);
    ch.setGateHold(0.2);
    ch.setFxReverb(0.3);
    ch.setUserName(QStringLiteral("Kick"));
    const QVariantMap map = ch.serialize().toMap();
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("gain")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("pan")).toDouble(), 0.5);
    EXPECT_EQ(map.value(QStringLiteral("key")).toString(), ch.key().toString());
    EXPECT_EQ(map.value(QStringLiteral("parent")).toString(), parent.toString());
    // Models, preset objects, meters and derived answers such as isEmpty stay out of the map. It
    // holds values that can be written back, and a derived one would have nothing of its own to
    // restore.
    for (const char* left : {"objectName", "dynModel", "eqModel", "eqPreset", "dynInMeter", "isEmpty"}) {
        EXPECT_FALSE(map.contains(QLatin1String(left))) << left;
    }

    // Changed since; the snapshot brings false and 0 back and sends them, but an empty
    // text is no value to restore.
    ch.setMute(false);
    ch.setGain(0.0);
    ch.setDynThreshold(0.1);
    ch.setGateHold(0.7);
    takeCommands();
    QVariantMap restored = map;
    restored.insert(QStringLiteral("mute"), true);
    restored.insert(QStringLiteral("solo"), false);
    restored.insert(QStringLiteral("userName"), QString());
    // Solo is switched on after the drain, so its line is among those sent later, ahead of the
    // restore's. That is why the check looks for solo^0, which only the restore sends. The false
    // in the map must count as a value, unlike the empty user name, which leaves Kick in place.
    ch.setSolo(true);
    ch.deserialize(restored);
    EXPECT_DOUBLE_EQ(ch.gain(), 0.5);
    EXPECT_TRUE(ch.mute());
    EXPECT_FALSE(ch.solo());
    EXPECT_DOUBLE_EQ(ch.dynThreshold(), 0.6);
    EXPECT_DOUBLE_EQ(ch.gateHold(), 0.2);
    EXPECT_EQ(ch.userName(), QStringLiteral("Kick"));
    const QList<QByteArray> sent = takeCommands();
    for (const char* line :
         {"SETD^i.2.mix^0.5", "SETD^i.2.mute^1", "SETD^i.2.solo^0", "SETD^i.2.gate.hold^0.2"}) {
        EXPECT_TRUE(sent.contains(line)) << line;
    }

    // The key comes from the map, the parent key only when the map has one.
    QVariantMap keyless = map;
    keyless.remove(QStringLiteral("key"));
    keyless.remove(QStringLiteral("parent"));
    ch.deserialize(keyless);
    // The two keys are treated differently when absent: the strip's own key becomes null, while
    // the parent key stays as it was. A map made by hand must therefore carry the key, or strips
    // that refer to this one by key lose it.
    EXPECT_TRUE(ch.key().isNull());
    EXPECT_EQ(ch.parentKey(), parent);
}

// ---- Equaliser bands ------------------------------------------------------------------------

TEST_F(MixerStripTest, ABandValueIsStoredAsItIsSentAndItsEchoConfirmsItInFull)
{
    MixerChModel& ch = strip(3);
    QSignalSpy stored(&ch, &MixerChModel::eqValueChanged);

    ch.setEqFreq(0, 0.5);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.3.eq.b1.freq^0.5"});
    EXPECT_DOUBLE_EQ(ch.eqFreq(0), 0.5);
    ASSERT_EQ(stored.size(), 1);
    // The arguments are the band counted from zero, the parameter's name, the value and whether
    // the mixer reported it. Band 0 is b1 on the wire. The echo that follows adds no second
    // emission.
    EXPECT_EQ(stored.at(0), (QList<QVariant>{0, QStringLiteral("freq"), 0.5, false}));

    echo({"SETD^i.3.eq.b1.freq^0.5"});
    EXPECT_DOUBLE_EQ(ch.eqFreq(0), 0.5);
    EXPECT_EQ(stored.size(), 1);

    ch.setEqFreq(0, 0.5); // the value it holds
    EXPECT_TRUE(takeCommands().isEmpty());
    ch.setEqFreq(0, 0.5, false, true);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.3.eq.b1.freq^0.5"});

    // More figures than the line carries: the strip keeps the number it sent, and its echo
    // stands for it whole; the mixer's own report of another value is taken.
    ch.setEqFreq(1, 0.328690190172717);
    // The recorded line says 0.32869, and echo returns exactly that text. If the strip stored it,
    // the next call with the full number would look like a change and send the line again, so the
    // empty result after that call is the real proof.
    echo(takeCommands());
    EXPECT_EQ(ch.eqFreq(1), 0.328690190172717);
    ch.setEqFreq(1, 0.328690190172717);
    EXPECT_TRUE(takeCommands().isEmpty());
    echo({"SETD^i.3.eq.b2.freq^0.4"});
    EXPECT_DOUBLE_EQ(ch.eqFreq(1), 0.4);

    // A report that is no number stores nothing.
    echo({"SETD^i.3.eq.b1.freq^loud"});
    EXPECT_DOUBLE_EQ(ch.eqFreq(0), 0.5);
}

// The equaliser model behind a strip's panel is made when the panel first reads it: a
// strip of a mixer that reports its bands holds none, and the model made later is the one
// the panel keeps, beside the band values the strip kept all along.
TEST_F(MixerStripTest, AStripMakesItsEqualiserModelOnlyWhenAPanelReadsIt)
{
    MixerChModel& ch = strip(2);
    echo({"SETD^i.2.eq.b1.freq^0.25", "SETD^i.2.eq.b2.gain^0.75", "SETD^i.2.eq.bypass^1"});
    ch.setDSThreshold(0.4, true);
    EXPECT_FALSE(ch.hasEqModel());
    // Searching the children by type shows that the parts of an equaliser model are missing too,
    // not just the model that hasEqModel reports on. Creating them early for every strip would go
    // unnoticed without this.
    EXPECT_TRUE(ch.findChildren<DeviceSV*>().isEmpty());
    EXPECT_TRUE(ch.findChildren<EqParams*>().isEmpty());
    // A snapshot reads every stored property; the model is none of them.
    ch.serialize();
    EXPECT_FALSE(ch.hasEqModel());

    auto* eq = ch.property("eqModel").value<EqModel*>();
    ASSERT_NE(eq, nullptr);
    // The model is a child of the strip and is destroyed with it. Later reads through the property
    // or the accessor return the same object, so a panel can keep the pointer for as long as the
    // strip lives.
    EXPECT_EQ(eq->parent(), &ch);
    EXPECT_EQ(eq->eqBlock(), EqModel::MixerBlock);
    EXPECT_EQ(eq->numKnobs(), 5);
    EXPECT_EQ(ch.property("eqModel").value<EqModel*>(), eq);
    EXPECT_EQ(ch.eqModel(), eq);
    EXPECT_DOUBLE_EQ(ch.eqFreq(0), 0.25);
    EXPECT_DOUBLE_EQ(ch.eqGain(1), 0.75);
    EXPECT_TRUE(ch.eqBypass());
    EXPECT_DOUBLE_EQ(ch.dsThreshold(), 0.4);

    // The other strips still hold none.
    EXPECT_FALSE(strip(3).hasEqModel());
}

TEST_F(MixerStripTest, BandSettersNameTheFiltersOnlyForFrequencies)
{
    MixerChModel& ch = strip(2);
    // For frequencies, band 4 is the high-pass filter and band 5 the low-pass, sent by name. Gain
    // and Q use the band number plus one for every index, so gain of band 4 goes to b5. Frequency
    // does the same beyond the filters: band 6 is b7.
    ch.setEqFreq(4, 0.1);
    ch.setEqFreq(5, 0.9);
    ch.setEqGain(4, 0.2);
    ch.setEqQ(5, 0.3);
    ch.setEqGain(0, 0.25);
    ch.setEqFreq(6, 0.4); // beyond the filters: its number, like gain and Q
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.2.eq.hpf.freq^0.1", "SETD^i.2.eq.lpf.freq^0.9",
                                                 "SETD^i.2.eq.b5.gain^0.2", "SETD^i.2.eq.b6.q^0.3",
                                                 "SETD^i.2.eq.b1.gain^0.25", "SETD^i.2.eq.b7.freq^0.4"}));
}

TEST_F(MixerStripTest, BandReadersAnswerForValuesTheMixerNeverReported)
{
    MixerChModel& ch = strip(0);
    EXPECT_DOUBLE_EQ(ch.eqFreq(2), 0.0);
    EXPECT_DOUBLE_EQ(ch.eqQ(2), 0.0);
    // The two readers have different defaults: eqQ answers 0 for a band without a value, while
    // eqParams answers 1 for q. The parameter's name is case-sensitive, so Q gets the general 0.
    // The eqQ call above left no trace, because the band as a whole was still unknown.
    EXPECT_DOUBLE_EQ(ch.eqParams(2, QStringLiteral("q")), 1.0);
    EXPECT_DOUBLE_EQ(ch.eqParams(2, QStringLiteral("Q")), 0.0);
    EXPECT_DOUBLE_EQ(ch.eqParams(2, QStringLiteral("freq")), 0.0);

    // Once the band has a value, reading one it lacks records 0 for it.
    ch.setEqFreq(2, 0.7, true, false);
    // The order of these three reads matters. The first still gives the default 1, since the band
    // holds only its frequency; eqQ then records a 0, and the same question afterwards finds that
    // 0 instead of the default.
    EXPECT_DOUBLE_EQ(ch.eqParams(2, QStringLiteral("q")), 1.0);
    EXPECT_DOUBLE_EQ(ch.eqQ(2), 0.0);
    EXPECT_DOUBLE_EQ(ch.eqParams(2, QStringLiteral("q")), 0.0);
}

TEST_F(MixerStripTest, ResetEqSendsTheDefaultsOnceTheStripHoldsThemInFull)
{
    model->setRivoModelString(QStringLiteral("rivoc"));
    MixerChModel& ch = strip(3);
    // The bypass is switched on so that the reset has something to switch off; its line comes
    // first. The frequencies and both filters follow, then Q and gain band by band, fifteen lines
    // in all.
    ch.setEqBypass(true);
    takeCommands();

    ch.resetEq();
    const QList<QByteArray> sent = takeCommands();
    EXPECT_EQ(sent,
              (QList<QByteArray>{
                  "SETD^i.3.eq.bypass^0", "SETD^i.3.eq.b1.freq^0.32869", "SETD^i.3.eq.b2.freq^0.558435",
                  "SETD^i.3.eq.b3.freq^0.756326", "SETD^i.3.eq.b4.freq^0.887125", "SETD^i.3.eq.hpf.freq^0",
                  "SETD^i.3.eq.lpf.freq^1", "SETD^i.3.eq.b1.q^0.525219", "SETD^i.3.eq.b1.gain^0.5",
                  "SETD^i.3.eq.b2.q^0.525219", "SETD^i.3.eq.b2.gain^0.5", "SETD^i.3.eq.b3.q^0.525219",
                  "SETD^i.3.eq.b3.gain^0.5", "SETD^i.3.eq.b4.q^0.525219", "SETD^i.3.eq.b4.gain^0.5"}));
    echo(sent);
    EXPECT_DOUBLE_EQ(ch.eqFreq(5), 1.0);
    // The reset's Q goes out as 0.525219 but must remain 0.5252185346943057 after the echo.
    // Otherwise the second reset would see a difference in each of the four bands and send their
    // lines again.
    EXPECT_EQ(ch.eqQ(3), 0.5252185346943057);

    ch.resetEq();
    EXPECT_TRUE(takeCommands().isEmpty());

    // An effects return's low-pass is never reset.
    GlobalFXModel& fx = *model->getFxChannelByIndex(2);
    // Only b1 is moved away from its default, apart from the low-pass. The reset must send one
    // line, for b1, and leave the low-pass at the 0.3 the mixer reported, although an input
    // strip's low-pass is reset to 1.
    echo({"SETD^f.2.eq.b1.freq^0.1", "SETD^f.2.eq.lpf.freq^0.3"});
    fx.resetEq();
    const QList<QByteArray> fxLines = takeCommands();
    EXPECT_EQ(fxLines.size(), 1);
    EXPECT_EQ(fxLines.at(0), QByteArray("SETD^f.2.eq.b1.freq^0.32869"));
    for (const QByteArray& line : fxLines) {
        EXPECT_FALSE(line.contains("lpf")) << line.constData();
    }
}

// ---- Effects-return strip lines ------------------------------------------------------------

TEST_F(MixerStripTest, EffectsReturnLinesReachTheReturnsOwnSetters)
{
    model->setRivoModelString(QStringLiteral("rivoc"));
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    using Read = std::function<double(const GlobalFXModel&)>;
    // The rows run in order on one return, and later rows rely on earlier ones. The line for f.2
    // expects 0.25 because the first row stored it, and the bad pan reports expect the 0.3 from
    // the second. Moving or removing a row can therefore break another.
    const struct
    {
        const char* line;
        double expected;
        Read read;
    } cases[] = {
        {"SETD^f.1.mix^0.25", 0.25, [](const GlobalFXModel& f) { return f.gain(); }},
        {"SETD^f.1.pan^0.3", 0.3, [](const GlobalFXModel& f) { return f.pan(); }},
        {"SETD^f.1.mute^2", 1.0, [](const GlobalFXModel& f) { return double(f.mute()); }},
        {"SETD^f.1.solo^1", 1.0, [](const GlobalFXModel& f) { return double(f.solo()); }},
        {"SETD^f.1.aux.1.value^0.4", 0.4, [](const GlobalFXModel& f) { return f.auxSendGain(1); }},
        {"SETD^f.1.aux.1.mute^1", 1.0, [](const GlobalFXModel& f) { return double(f.auxSendMute(1)); }},
        // Only the integer 1 switches an aux send's mute or pre/post.
        {"SETD^f.1.aux.1.mute^2", 0.0, [](const GlobalFXModel& f) { return double(f.auxSendMute(1)); }},
        {"SETD^f.1.aux.2.post^1", 1.0, [](const GlobalFXModel& f) { return double(f.auxSendPrePost(2)); }},
        {"SETD^f.1.dyn.bypass^1", 1.0, [](const GlobalFXModel& f) { return double(f.dynBypass()); }},
        {"SETD^f.1.dyn.bypass^0.9", 0.0, [](const GlobalFXModel& f) { return double(f.dynBypass()); }},
        {"SETD^f.1.dyn.threshold^0.6", 0.6, [](const GlobalFXModel& f) { return f.dynThreshold(); }},
        {"SETD^f.1.dyn.outgain^0.45", 0.45, [](const GlobalFXModel& f) { return f.dynGain(); }},
        {"SETD^f.1.dyn.softknee^1", 1.0, [](const GlobalFXModel& f) { return double(f.dynSoftKnee()); }},
        {"SETD^f.1.gate.thresh^0.2", 0.2, [](const GlobalFXModel& f) { return f.gateThreshold(); }},
        // Hold and depth are levels, not switches.
        {"SETD^f.1.gate.hold^0.30424", 0.30424, [](const GlobalFXModel& f) { return f.gateHold(); }},
        {"SETD^f.1.gate.depth^0.5", 0.5, [](const GlobalFXModel& f) { return f.gateDepth(); }},
        {"SETD^f.1.gate.bypass^1", 1.0, [](const GlobalFXModel& f) { return double(f.gateBypass()); }},
        {"SETD^f.1.eq.bypass^1", 1.0, [](const GlobalFXModel& f) { return double(f.eqBypass()); }},
        {"SETD^f.1.eq.hpf.freq^0.1", 0.1, [](const GlobalFXModel& f) { return f.eqFreq(4); }},
        {"SETD^f.1.eq.lpf.freq^0.9", 0.9, [](const GlobalFXModel& f) { return f.eqFreq(5); }},
        {"SETD^f.1.eq.b3.gain^0.7", 0.7, [](const GlobalFXModel& f) { return f.eqGain(2); }},
        {"SETD^f.1.eq.b4.q^0.35", 0.35, [](const GlobalFXModel& f) { return f.eqQ(3); }},
        // Not applied: another return, no number, the de-esser, paths too short.
        {"SETD^f.2.mix^0.9", 0.25, [](const GlobalFXModel& f) { return f.gain(); }},
        {"SETD^f.1.pan^left", 0.3, [](const GlobalFXModel& f) { return f.pan(); }},
        {"SETD^f.1.pan^nan", 0.3, [](const GlobalFXModel& f) { return f.pan(); }},
        {"SETD^f.1.eq.hpf.freq^inf", 0.1, [](const GlobalFXModel& f) { return f.eqFreq(4); }},
        {"SETD^f.1.gate.hold^open", 0.30424, [](const GlobalFXModel& f) { return f.gateHold(); }},
        {"SETD^f.1.deesser.freq^0.8", 0.0, [](const GlobalFXModel& f) { return f.dsFreq(); }},
        // The band keeps the value its reset gave it.
        {"SETD^f.1.eq.b1^0.8", 0.328690190172717, [](const GlobalFXModel& f) { return f.eqFreq(0); }},
        {"SETD^f.1.eq.b5.freq^0.8", 0.1, [](const GlobalFXModel& f) { return f.eqFreq(4); }},
        {"SETD^f.1.aux.3^1", 0.0, [](const GlobalFXModel& f) { return double(f.auxSendMute(3)); }},
        {"SETD^f.1.dyn^1", 1.0, [](const GlobalFXModel& f) { return double(f.dynSoftKnee()); }},
    };
    for (const auto& c : cases) {
        const QByteArray line(c.line);
        // The seven characters of SETD^f. stand before the return's number, so position 7 holds
        // it; this reads one digit. The f.2 line is handed over with number 2 and must be ignored
        // by return 1.
        fx.handleFxChannelParams(line.mid(7, 1).toInt(), line);
        // Switches differ in how they read a number: a mute of 2 is on, an aux mute of 2 is off,
        // and a compressor bypass of 0.9 is off. The words nan and inf need their own rows,
        // because Qt's number parsing accepts them while a strip's level must not become either.
        EXPECT_DOUBLE_EQ(c.read(fx), c.expected) << c.line;
    }
    EXPECT_TRUE(takeCommands().isEmpty());

    // The name arrives as UTF-8 and ends at the first zero byte, so the two bytes c3 a9 become one
    // letter and the text behind the zero is dropped.
    fx.handleFxChannelParams(1, QByteArray("SETS^f.1.name^R\xc3\xa9verb") + '\0' + "junk");
    EXPECT_EQ(fx.userName(), QStringLiteral("R\u00e9verb"));
}

TEST_F(MixerStripTest, EffectsReturnLinesReachTheChannelPresetUnderTheirKeys)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    Preset* preset = fx.preset();
    ASSERT_EQ(preset->selectedChannelIndex(), fx.channelIndex());
    // A preset takes reports only for keys its kind holds, so it is first given known values to
    // compare with. Two of the keys in this text are foreign to the channel preset and must
    // already be dropped on loading.
    ASSERT_TRUE(preset->loadPresetFromJsonData(
        QStringLiteral("Mine"),
        QStringLiteral(R"({".eq.hpf.freq": 0, ".eq.prname": 0, ".eq.b2.slope": 0, ".eq.b1": 2,)"
                       R"( ".gate.hold": 3, ".eq.bypass": 0})"),
        false));
    QSignalSpy stored(&fx, &MixerChModel::eqValueChanged);

    fx.handleEqCommands("hpf", "freq", "0.1");
    fx.handleEqCommands("prname", "", "4");
    fx.handleEqCommands("b2", "slope", "5");
    fx.handleEqCommands("b1", "", "6");     // a band without its parameter: nothing
    fx.handleEqCommands("b5", "freq", "7"); // no such band: nothing
    fx.handleEqCommands("bypass", "", "1");
    fx.handleDynCommands("gate", "8");
    fx.handleGateCommands("prname", "9"); // the gate's preset words are not told
    fx.handleGateCommands("hold", "x");   // no number: neither strip nor preset takes it

    const QJsonObject data = preset->presetJsonData();
    EXPECT_DOUBLE_EQ(data.value(QStringLiteral(".eq.hpf.freq")).toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(data.value(QStringLiteral(".eq.prname")).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(data.value(QStringLiteral(".eq.bypass")).toDouble(), 1.0);
    // Keys the channel preset does not hold are taken neither from a preset nor a report.
    for (const char* foreign : {".eq.b2.slope", ".eq.b1", ".dyn.gate", ".gate.prname"}) {
        EXPECT_FALSE(data.contains(QLatin1String(foreign))) << foreign;
    }
    // The loaded 3 survives the report that is no number, and the strip's own hold keeps its
    // starting value of 0.30424. Strip and preset have to refuse it together, or the saved preset
    // would no longer describe what is heard.
    EXPECT_DOUBLE_EQ(data.value(QStringLiteral(".gate.hold")).toDouble(), 3.0); // no number: kept
    EXPECT_FALSE(data.contains(QStringLiteral(".eq.b5.freq")));
    // Only the high-pass report changes a band value: it arrives as band 4 with the mixer flag
    // set. The preset name, the unknown slope, the incomplete b1, the missing b5 and the bypass
    // must not raise this signal.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0), (QList<QVariant>{4, QStringLiteral("freq"), 0.1, true}));
    EXPECT_DOUBLE_EQ(fx.gateHold(), 0.30424);

    // Another channel's report does not reach this preset.
    preset->onParamChanged(fx.channelIndex() + 1, QStringLiteral(".eq.hpf.freq"), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(preset->presetJsonData().value(QStringLiteral(".eq.hpf.freq")).toDouble(), 0.1);
}

TEST_F(MixerStripTest, AnEffectsReturnsLowPassIsTheMixersOwn)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    // A user's write to band 5 of a return is neither sent nor stored, whereas the high-pass at
    // band 4 is sent as usual. The same band accepts a value when the mixer flag is set, so the
    // strip shows what the mixer reports.
    fx.setEqFreq(5, 0.9);
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_DOUBLE_EQ(fx.eqFreq(5), 0.0);
    fx.setEqFreq(4, 0.2);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^f.1.eq.hpf.freq^0.2"});
    fx.setEqFreq(5, 0.9, true, false);
    EXPECT_DOUBLE_EQ(fx.eqFreq(5), 0.9);
}

// ---- Graphic equaliser ---------------------------------------------------------------------

TEST(GraphicEQModelTest, BarsKeepTheirColoursAndTheFlatnessFollowsEveryGain)
{
    GraphicEQModel geq;
    QSignalSpy dataChanged(&geq, &QAbstractItemModel::dataChanged);
    QSignalSpy flatChanged(&geq, &GraphicEQModel::isFlatChanged);
    EXPECT_EQ(geq.rowCount(), 31);
    EXPECT_TRUE(geq.isFlat());
    EXPECT_EQ(geq.data(geq.index(30), GraphicEQModel::BarColorRole).value<QColor>(), QColor(197, 30, 94));
    EXPECT_EQ(geq.data(geq.index(0), GraphicEQModel::BarColorRole).value<QColor>(), QColor(190, 61, 55));
    EXPECT_FALSE(geq.data(geq.index(31), GraphicEQModel::GainRole).isValid());

    geq.setGainAtBar(31, 1.0);
    geq.setGainAtBar(-1, 1.0);
    EXPECT_EQ(flatChanged.size(), 0);

    // Flatness is an exact comparison with zero, without tolerance: one bar at 0.000001 is enough
    // to end it. Negative zero compares equal to zero and makes the curve flat again.
    geq.setGainAtBar(4, 0.000001);
    EXPECT_FALSE(geq.isFlat());
    EXPECT_DOUBLE_EQ(geq.data(geq.index(4), GraphicEQModel::GainRole).toDouble(), 0.000001);
    geq.setGainAtBar(4, -0.0);
    EXPECT_TRUE(geq.isFlat());

    dataChanged.clear();
    flatChanged.clear();
    geq.flattenAll();
    EXPECT_EQ(dataChanged.size(), 31);
    // There is one flatness signal per bar and one more for the whole call. The bars were already
    // flat, so both signals are raised whether or not a gain really changed.
    EXPECT_EQ(flatChanged.size(), 32);
}

// ---- Aux sends -----------------------------------------------------------------------------

TEST_F(MixerStripTest, AuxSendsAreStoredFromTheMixerOnlyForAuxesItHas)
{
    // The number of aux buses depends on the mixer model's name, so the name is set before the
    // count is read. The count is then used as the first index that has no bus.
    model->setRivoModelString(QStringLiteral("rivob"));
    const int buses = model->numAux();
    ASSERT_GT(buses, 0);
    MixerChModel& ch = strip(1);

    ch.setAuxSendGain(1, 0.5);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.1.aux.1.value^0.5"});
    // Unlike the fader, an aux send is not stored when the user sets it. The reader answers 0
    // until the value returns with the mixer flag, which the next call imitates.
    EXPECT_DOUBLE_EQ(ch.auxSendGain(1), 0.0); // stored when the echo comes back

    ch.setAuxSendGain(1, 0.5, true, false);
    ch.setAuxSendGain(buses, 0.5, true, false);
    ch.setAuxSendMute(buses, true, true, false);
    ch.setAuxSendMute(MixerChModel::AuxSwitchSlots, true, true, false);
    ch.setAuxSendPrePost(-1, true, true, false);
    EXPECT_DOUBLE_EQ(ch.auxSendGain(1), 0.5);
    EXPECT_DOUBLE_EQ(ch.auxSendGain(buses), 0.0);
    // The limits differ. A gain is refused from the number of buses upwards, but the switches are
    // kept for any index below AuxSwitchSlots, so the mute at index buses is stored although no
    // such bus exists. Index AuxSwitchSlots itself and -1 are refused and read as false.
    EXPECT_TRUE(ch.auxSendMute(buses));
    EXPECT_FALSE(ch.auxSendMute(MixerChModel::AuxSwitchSlots));
    EXPECT_FALSE(ch.auxSendPrePost(-1));
    EXPECT_TRUE(takeCommands().isEmpty());
}

// ---- Strips the scene makes ----------------------------------------------------------------

TEST_F(MixerStripTest, StripsTheSceneMakesJoinTheMixerModelTheirContextNames)
{
    Nestra::registerQmlTypes();
    struct Case
    {
        const char* item;
        QByteArray line; // what a mute sends
    };
    for (const Case& c : {Case{"MixerChModel { channelIndex: 5 }", "SETD^i.5.mute^1"},
                          Case{"GroupsModel {}", "SETD^s.0.mute^1"}}) {
        SCOPED_TRACE(c.item);
        QQmlEngine engine;
        // The model is named in a child context, not in the engine's root. The second half can
        // then build the same component from a context without that name, and the difference lies
        // only in where the strip was made.
        QQmlContext screens(engine.rootContext());
        screens.setContextProperty(QStringLiteral("mixerModel"), model.get());
        QQmlComponent component(&engine);
        component.setData("import DvControls 1.0\n" + QByteArray(c.item), QUrl());
        // On completion the strip becomes a child of the mixer model, so a smart pointer that owns
        // it would compete with its parent. The guarded pointer merely observes, and the strip is
        // deleted by hand while its engine is still alive.
        QPointer<QObject> made = component.create(&screens);
        auto* strip = qobject_cast<MixerChModel*>(made.data());
        ASSERT_TRUE(strip) << component.errorString().toStdString();
        EXPECT_EQ(strip->mixerModel(), model.get());
        EXPECT_EQ(strip->parent(), model.get());
        EXPECT_EQ(strip->meterStore(), model->meterStore());
        // Joining the model may already have sent something, so the record is emptied to leave
        // only the mute's line for the comparison.
        takeCommands();
        strip->setMute(true);
        EXPECT_EQ(takeCommands(), QList<QByteArray>{c.line});
        delete made;

        // Screens without a mixer model: the strip is of none and sends nothing.
        QQmlContext bare(engine.rootContext());
        // Without a model the strip gets no parent, so the test owns it and a unique pointer is
        // right here. It is declared after the context and the engine and is therefore destroyed
        // before them.
        std::unique_ptr<QObject> alone(component.create(&bare));
        auto* lone = qobject_cast<MixerChModel*>(alone.get());
        ASSERT_TRUE(lone);
        EXPECT_EQ(lone->mixerModel(), nullptr);
        EXPECT_EQ(lone->parent(), nullptr);
        lone->setMute(true);
        EXPECT_TRUE(takeCommands().isEmpty());
    }
}
