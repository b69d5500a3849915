#include "Locations.h"
#include "Model/CompressorModel.h"
#include "Model/GlobalFXModel.h"
#include "Model/GraphicEQModel.h"
#include "Model/InstrumentBase.h"
#include "Model/InstrumentCluster.h"
#include "Model/MasterChModel.h"
#include "Model/MixerChModel.h"
#include "Model/MixerConnect.h"
#include "Model/MixerModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Nestra;

// Strips of a mixer model with no mixer connected, in a private data folder; the fixture
// reads the command lines the strips hand to the link.
class MixerStripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        savedDataLocation = g_genericDataLocation;
        g_genericDataLocation = dataFolder.path() + QStringLiteral("/Ombrel");
        QDir().mkpath(g_genericDataLocation);
        model = std::make_unique<MixerModel>();
        commands = std::make_unique<QSignalSpy>(model->mixerConnect(), &MixerConnect::requestAppendCommand);
    }
    void TearDown() override
    {
        commands.reset();
        model.reset();
        g_genericDataLocation = savedDataLocation;
    }

    MixerChModel& strip(int index) { return *model->getChModel(index); }
    // The lines appended since the last call.
    QList<QByteArray> takeCommands()
    {
        QList<QByteArray> lines;
        for (const QList<QVariant>& args : *commands) {
            lines.append(args.at(0).toByteArray());
        }
        commands->clear();
        return lines;
    }

    QTemporaryDir dataFolder;
    QString savedDataLocation;
    std::unique_ptr<MixerModel> model;
    std::unique_ptr<QSignalSpy> commands;
};

// ---- Fader and the echo of the strip's own lines ------------------------------------------

TEST_F(MixerStripTest, AGainOfMoreThanSixFiguresIsSentRoundedAndItsEchoIsStored)
{
    MixerChModel& ch = strip(0);
    QSignalSpy gainChanged(&ch, &ChModel::gainChanged);

    ch.setGain(0.123456789);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.0.mix^0.123457"});

    // The link feeds the sent line back as a value from the mixer.
    ch.setGain(0.123457, true, false);
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_DOUBLE_EQ(ch.gain(), 0.123457);
    ASSERT_EQ(gainChanged.size(), 2);
    EXPECT_FALSE(gainChanged.at(0).at(1).toBool());
    EXPECT_DOUBLE_EQ(gainChanged.at(1).at(0).toDouble(), 0.123457);
    EXPECT_TRUE(gainChanged.at(1).at(1).toBool());

    // An equal value does nothing unless it comes from the stored data.
    ch.setGain(0.123457);
    EXPECT_TRUE(takeCommands().isEmpty());
    ch.setGain(0.123457, false, true);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.0.mix^0.123457"});
    EXPECT_EQ(gainChanged.size(), 3);
}

// ---- Compressor and gate ------------------------------------------------------------------

TEST_F(MixerStripTest, ResetDynamicsOnAFreshStripSendsOnlyTheCompressorValuesThatDiffer)
{
    strip(0).resetDynamics();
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
        model = std::make_unique<MixerModel>();
        commands = std::make_unique<QSignalSpy>(model->mixerConnect(), &MixerConnect::requestAppendCommand);
        c.call(strip(3));
        EXPECT_EQ(takeCommands(), c.lines);
        EXPECT_DOUBLE_EQ(c.read(strip(3)), c.stored);
    }
}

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

    model->setRivoModelString(QStringLiteral("rivoc"));
    MixerChModel& ch = strip(3);
    EXPECT_EQ(ch.inputGaininDb(), QStringLiteral("-6 dB"));
    ch.setInputGain(0.5);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.3.gain^0.5", "SETD^hw.3.gain^0.5"}));
    EXPECT_EQ(ch.inputGaininDb(), QStringLiteral("+26 dB"));
}

// ---- Masters -------------------------------------------------------------------------------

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
    QObject::connect(&fx, &GlobalFXModel::engineParamChanged, [&] { order.append(commands->size()); });

    fx.setReverbTime(0.5);
    fx.setRoomTime(0.5);
    fx.setChorusDetune(0.123456789);
    fx.setDelayLength(0.5);
    fx.setDelayBPM(120);
    fx.setDelayBPM(120);
    EXPECT_EQ(takeCommands(),
              (QList<QByteArray>{"SETD^f.1.par1^0.5000000000", "SETD^f.1.par1^0.5000000000",
                                 "SETD^f.1.par1^0.123457", "SETD^f.1.par1^0.5", "SETD^f.1.bpm^120"}));
    EXPECT_EQ(order, (QList<int>{0, 2, 3, 4, 5}));
}

TEST_F(MixerStripTest, EngineReportsSetWhatTheWordNamesForTheReturnsEngineType)
{
    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    fx.setFxType(FXChannel::FXDelay);
    QSignalSpy changed(&fx, &GlobalFXModel::engineParamChanged);

    fx.updateFxParams(QStringLiteral("par5"), 1, 119.7);
    EXPECT_EQ(fx.delayBPM(), 119);
    fx.updateFxParams(QStringLiteral("par5"), 1, 119.2);
    fx.updateFxParams(QStringLiteral("par1"), 2, 0.3); // another return's
    fx.updateFxParams(QStringLiteral("bpm"), 1, 90);   // not an engine report
    EXPECT_EQ(changed.size(), 1);

    fx.setFxType(FXChannel::FXChorus);
    fx.updateFxParams(QStringLiteral("par1"), 1, 0.25);
    fx.updateFxParams(QStringLiteral("par5"), 1, 0.75); // a chorus has no fifth report
    EXPECT_DOUBLE_EQ(fx.engineParam(GlobalFXModel::ChorusDetune), 0.25);
    EXPECT_DOUBLE_EQ(fx.engineParam(GlobalFXModel::ChorusHPF), 0.0);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(takeCommands().isEmpty());
}

// ---- Instruments ---------------------------------------------------------------------------

TEST_F(MixerStripTest, AnInstrumentGivesTheStripItsLookInputAndPresetAndTellsTheMixer)
{
    MixerChModel& ch = strip(0);
    QSignalSpy instrumentChanged(&ch, &MixerChModel::instrumentChanged);
    QSignalSpy viewChanged(&ch, &ChModel::channelViewChanged);

    ch.setInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETS^i.0.instrument^Vocal:Male"});
    EXPECT_EQ(ch.typeName(), QStringLiteral("Male"));
    EXPECT_EQ(ch.colorCoding(), QStringLiteral("#2545A9"));
    EXPECT_EQ(ch.imageSource(), QStringLiteral("qrc:///Icons/Icon_Vocal-male.png"));
    EXPECT_EQ(ch.inputName(), QStringLiteral("Microphone"));
    EXPECT_EQ(ch.presetName(), QStringLiteral("Male Vocal 1"));
    EXPECT_EQ(ch.channelView(), ChannelInfo::NormalView);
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
    EXPECT_EQ(other.typeName(), QStringLiteral("Mic"));
}

TEST_F(MixerStripTest, TheCatalogueFindsAnInstrumentUnderItsTypeOrAnyType)
{
    using I = InstrumentBase;
    EXPECT_STREQ(InstrumentCluster::getInstrumentInfo(I::Kick, I::InstrNone)->name, "Kick");
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(I::Kick, I::Guitar), nullptr);
    EXPECT_EQ(InstrumentCluster::getInstrumentInfo(I::UnKnown, I::InstrNone), nullptr);
    const InstrumentCluster::Entry* lineIn = InstrumentCluster::getInstrumentInfo(I::LineIN, I::InstrNone);
    ASSERT_NE(lineIn, nullptr);
    EXPECT_STREQ(lineIn->name, "Line In");
    EXPECT_STREQ(lineIn->colorCoding, "#5E3947");
    EXPECT_STREQ(lineIn->defaultPreset, "Male Vocal 1");
    EXPECT_EQ(InstrumentCluster::getFirstInstrument(I::Drums), I::Overhead);
    EXPECT_EQ(InstrumentCluster::getFirstInstrument(I::Others), I::LineIN);
    EXPECT_EQ(InstrumentCluster::getFirstInstrument(I::InstrNone), I::UnKnown);
}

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
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^i.3.eq.bypass^1", "SETD^i.3.deesser.freq^0.4",
                                                 "SETD^i.3.deesser.enabled^1"}));
    EXPECT_TRUE(ch.eqBypass());
    EXPECT_DOUBLE_EQ(ch.dsRatio(), 0.25);
    ASSERT_EQ(dsValue.size(), 3);
    EXPECT_EQ(dsValue.at(1).at(0).toString(), QStringLiteral("enabled"));
    EXPECT_TRUE(dsValue.at(2).at(2).toBool());

    GlobalFXModel& fx = *model->getFxChannelByIndex(1);
    fx.setDSFreq(0.4);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^f.1.deesser.freq^0.4"});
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

    geq.setGainAtBar(4, 0.000001);
    EXPECT_FALSE(geq.isFlat());
    EXPECT_DOUBLE_EQ(geq.data(geq.index(4), GraphicEQModel::GainRole).toDouble(), 0.000001);
    geq.setGainAtBar(4, -0.0);
    EXPECT_TRUE(geq.isFlat());

    dataChanged.clear();
    flatChanged.clear();
    geq.flattenAll();
    EXPECT_EQ(dataChanged.size(), 31);
    EXPECT_EQ(flatChanged.size(), 32);
}

// ---- Aux sends -----------------------------------------------------------------------------

TEST_F(MixerStripTest, AuxSendsAreStoredFromTheMixerOnlyForAuxesItHas)
{
    model->setRivoModelString(QStringLiteral("rivob"));
    const int buses = model->numAux();
    ASSERT_GT(buses, 0);
    MixerChModel& ch = strip(1);

    ch.setAuxSendGain(1, 0.5);
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"SETD^i.1.aux.1.value^0.5"});
    EXPECT_DOUBLE_EQ(ch.auxSendGain(1), 0.0); // stored when the echo comes back

    ch.setAuxSendGain(1, 0.5, true, false);
    ch.setAuxSendGain(buses, 0.5, true, false);
    ch.setAuxSendMute(buses, true, true, false);
    ch.setAuxSendMute(MixerChModel::AuxSwitchSlots, true, true, false);
    ch.setAuxSendPrePost(-1, true, true, false);
    EXPECT_DOUBLE_EQ(ch.auxSendGain(1), 0.5);
    EXPECT_DOUBLE_EQ(ch.auxSendGain(buses), 0.0);
    EXPECT_TRUE(ch.auxSendMute(buses));
    EXPECT_FALSE(ch.auxSendMute(MixerChModel::AuxSwitchSlots));
    EXPECT_FALSE(ch.auxSendPrePost(-1));
    EXPECT_TRUE(takeCommands().isEmpty());
}
