/*
 * Drives a mixer model against a fake mixer on a loopback port and checks both ends: the strips,
 * rows and files of the model, and the text lines the fake receives. Many tests connect as one
 * mixer model, change something, and wait for a line or for a strip to take a value. Commands
 * travel and echo in order, so a marker line sent last shows, once it arrives, that those before
 * it are through. The data location, port override, injected faults and onboarding tour are shared
 * by the whole process, so what one test sets there can reach the next.
 */
#include "Model/mixer/MixerModel.h"
#include "App/OnBoardingWizard.h"
#include "ApplicationState.h"
#include "FakeMixer.h"
#include "Locations.h"
#include "LogCapture.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/DelayFxModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/IoNexaDiscoveryThread.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/ReverbFxModel.h"
#include "Model/mixer/ViewGroupModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "Model/mixer/presets/Preset.h"
#include "PipeWatch.h"
#include "QtTestHelpers.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

using namespace Nestra;
using OmbrelTest::waitFor;

namespace {

// Short link intervals, and I/O-device set-up lines without pauses.
MixerLinkTimings fastTimings()
{
    MixerLinkTimings timings = fastLinkTimings();
    timings.ioNexaPacingMsPerByte = 0;
    return timings;
}

QByteArray readFile(const QString& path)
{
    // A missing file and an empty one both read as empty bytes, so comparing with earlier content
    // says something only if that content was not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening with WriteOnly truncates, so nothing of an older, longer content remains. A failed
    // assertion returns from this helper alone and the calling test goes on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// A mixer model in a private data folder whose engine talks to a fake mixer on loopback.
class MixerModelTest : public ::testing::Test
{
protected:
    // The data location is switched before the model is made, because a model reads the remembered
    // mixer from that folder while it is built. The fake already has its port here, since its
    // member initialiser ran before SetUp.
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        savedDataLocation = g_genericDataLocation;
        g_genericDataLocation = dataFolder.path() + QStringLiteral("/Ombrel");
        QDir().mkpath(g_genericDataLocation + QStringLiteral("/ioNexa"));
        QDir().mkpath(systemFolder());
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake->port()));
        model = std::make_unique<MixerModel>(fastTimings());
    }
    // The model goes before the fake, so its link closes while the other end still exists. The
    // process-wide settings are put back after both are gone.
    void TearDown() override
    {
        model.reset();
        fake.reset();
        Ombrel::NetworkTargets::clearOverrides();
        g_genericDataLocation = savedDataLocation;
    }

    QString systemFolder() const { return dataFolder.path() + QStringLiteral("/MySystems/default"); }
    QString deviceFile(const QString& name) const
    {
        return g_genericDataLocation + QStringLiteral("/ioNexa/") + name;
    }

    // Connects to the fake as a mixer of this model and shows that model's strips.
    void connectAs(const QByteArray& token, MixerModel::RIVOModel model_)
    {
        // The model line has to be in place before the connection opens, or the fake would have
        // another one to report while the model waits for its kind. The rows are shaped last, for
        // the same mixer model, so a test can address inputs once this returns.
        fake->setModelLine("SETS^model^" + token + "\n");
        model->connectToDevice(QStringLiteral("127.0.0.1"), QString::fromLatin1(token));
        ASSERT_TRUE(waitFor([&] { return fake->received("PRESETLIST^fxroom"); }));
        ASSERT_TRUE(waitFor([&] { return model->rivoModel() == model_; }));
        model->finishLoading(systemFolder(), model_);
    }
    // A session that sends: the system is loaded while the mixer is connected (until a session's
    // direction is known a device the mixer reports is held). Waits for the echoes of what the
    // Load sent, which come in the commands' order, so that none reaches a strip afterwards.
    void sendTheSystem()
    {
        model->loadSystemData(systemFolder());
        // This command goes straight to the link and not through strip 7, so the strip can take
        // 0.001 only from the echo. That echo comes behind those of the load, hence the wait ends
        // after them.
        model->appendCommand("SETD^i.7.mix^0.001");
        ASSERT_TRUE(waitFor([&] { return strip(7).gain() == 0.001; }));
    }
    // Waits until the fake has received these lines, in this order (others between), from
    // its line number `from` on.
    bool receivedInOrder(const QList<QByteArray>& expected, int from = 0)
    {
        // Each poll starts again at `from` and steps to the next expected line on a match, so {A,
        // C} is found in A, B, C but not in C, A. Passing the number of lines counted before an
        // action keeps equal, earlier lines from matching.
        return waitFor([&] {
            int next = 0;
            for (const QByteArray& text : fake->texts().mid(from)) {
                if (next < expected.size() && text == expected.at(next)) {
                    ++next;
                }
            }
            return next == expected.size();
        });
    }
    MixerChModel& strip(int index) { return *model->getChModel(index); }
    // Lists the channel of each row from top to bottom. The higher channel of a pair has no row of
    // its own and is missing here, which is how the pairing tests see that it is hidden.
    QList<int> rowIndices() const
    {
        QList<int> indices;
        for (int row = 0; row < model->rowCount(); ++row) {
            indices.append(model->rowAt(row)->channelIndex());
        }
        return indices;
    }
    void select(std::initializer_list<int> channels)
    {
        for (int channel : channels) {
            strip(channel).setSelectedforGrouping(true);
        }
    }
    // Walks the mixer tour with Next from its first tip to its last, every tip unseen, the
    // model told of each tip as the application tells it and the instrument menu choosing
    // its first type when its tip comes, as the menu does. Returns the lines the model handed
    // to the link meanwhile.
    QList<QByteArray> walkTheMixerTour()
    {
        // The context lives on this function's stack, so the model is told to drop it before the
        // return. The tour is one object per process: the reset before the walk makes every tip
        // unseen, and the one after it keeps the walk from showing in the next test.
        ApplicationState state(nullptr, nullptr);
        model->setContext(&state);
        OnBoardingWizard* wizard = OnBoardingWizard::instance();
        wizard->reset();
        wizard->setHeld(false);
        // The spy sits where the model hands lines to the link, so it catches them without a
        // connected mixer too, and no waiting is needed.
        QSignalSpy handed(model->mixerConnect(), &MixerConnect::requestAppendCommand);
        QStringList steps;
        // The tour outlives this call while the lambda refers to locals, so the connection is tied
        // to an object that ends here. It is declared after the list the lambda fills and is
        // therefore destroyed before it.
        QObject receiver;
        QObject::connect(wizard, &OnBoardingWizard::currentStepChanged, &receiver, [&](const QString& step) {
            steps << step;
            // The type is chosen before the model is told of the tip, because the channel strip
            // tip takes whatever type is selected when it puts an instrument on an empty first
            // channel.
            if (step == QLatin1String("OB_INSTRUMENT_TYPE")) {
                model->setSelectedInstrumentTypeIndex(InstrumentBase::Drums);
            }
            model->handleOnboardingStep(step);
        });
        wizard->show(QStringLiteral("OB_ADD_INSTRUMENT"));
        // The walk ends at a tip that names no successor. The limit on the number of steps ends it
        // as well if the tips should ever lead round in a circle.
        while (!steps.isEmpty() && steps.size() <= wizard->stepCount() &&
               !wizard->step(steps.last())->nextStepID.isEmpty()) {
            wizard->next();
        }
        wizard->done();
        wizard->reset();
        model->setContext(nullptr);
        EXPECT_EQ(steps.size(), 20) << steps.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(steps.value(4), QStringLiteral("OB_CHANNEL_MENU"));
        QList<QByteArray> lines;
        for (const QList<QVariant>& args : handed) {
            lines << args.at(0).toByteArray();
        }
        return lines;
    }
    // The lines among these that name the first input channel.
    static QList<QByteArray> firstChannelLines(const QList<QByteArray>& lines)
    {
        QList<QByteArray> found;
        for (const QByteArray& line : lines) {
            // The caret in front and the dot behind pin the index: SETD^i.0.mix^0.3 matches, while
            // SETD^i.10.mix^0.3 and SETD^hw.0.gain^0.5 do not.
            if (line.contains("^i.0.")) {
                found << line;
            }
        }
        return found;
    }

    // Declared first and so removed last, after the model that writes into it.
    QTemporaryDir dataFolder;
    QString savedDataLocation;
    std::unique_ptr<FakeMixer> fake = std::make_unique<FakeMixer>();
    std::unique_ptr<MixerModel> model;
};

// ---- Construction, rows and modes ---------------------------------------------------------

TEST_F(MixerModelTest, StartsEmptyWithEveryStripOwnedOnce)
{
    // Strips and rows are separate things: the 24 strips exist from construction and belong to the
    // model, while rows appear when a system is loaded for a mixer model. The effects returns are
    // the last four strips, so effects index 3 is strip 23, and index 4 or -1 gives null.
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->count(), 0);
    EXPECT_TRUE(model->isDisconnected());
    EXPECT_TRUE(model->editMixer());
    EXPECT_EQ(model->fxPresetName1(), QStringLiteral("No Preset"));
    ASSERT_EQ(model->channelModelCount(), 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(strip(i).channelIndex(), i);
        EXPECT_EQ(strip(i).parent(), model.get());
    }
    EXPECT_EQ(model->getFxChannelByIndex(3), model->getChModel(23));
    EXPECT_EQ(model->getFxChannelByIndex(4), nullptr);
    EXPECT_EQ(model->getFxChannelByIndex(-1), nullptr);
    // Tokens are compared exactly. Capitals or a trailing blank make a token unknown, and an
    // unknown token gives the value for no model.
    EXPECT_EQ(MixerModel::rivoModelFromString(QStringLiteral("RIVOA")), MixerModel::RIVONone);
    EXPECT_EQ(MixerModel::rivoModelFromString(QStringLiteral("rivob ")), MixerModel::RIVONone);
}

TEST_F(MixerModelTest, EffectsReturnsStartWithTheDefaultDynamicsAndTakeTheirBandsFromTheMixer)
{
    // Built before any mixer is connected: the dynamics and the equaliser's bands are stored at
    // once, as every value of a strip.
    for (GlobalFXModel* fxReturn : model->getFxChannels()) {
        SCOPED_TRACE(fxReturn->fxChannelIndex());
        EXPECT_FALSE(fxReturn->eqBypass());
        EXPECT_EQ(fxReturn->eqFreq(0), 0.328690190172717);
        EXPECT_EQ(fxReturn->eqParams(2, QStringLiteral("q")), 0.5252185346943057);
        EXPECT_DOUBLE_EQ(fxReturn->dynThreshold(), 0.875);
        EXPECT_DOUBLE_EQ(fxReturn->dynRatio(), 1.0);
        EXPECT_DOUBLE_EQ(fxReturn->dynGain(), 0.3333);
        EXPECT_DOUBLE_EQ(fxReturn->dynAttack(), 0.34375);
        EXPECT_DOUBLE_EQ(fxReturn->dynRelease(), 0.48876);
        EXPECT_DOUBLE_EQ(fxReturn->gateHold(), 0.30424);
        EXPECT_DOUBLE_EQ(fxReturn->gateRelease(), 0.31507);
    }
    // Connected, a reset's lines come back through the link and confirm the numbers in full:
    // only an input of a RivoC has its low-pass opened, an effects return never.
    connectAs("rivoc", MixerModel::RIVOC);
    GlobalFXModel* fxReturn = model->getFxChannelByIndex(1);
    // The gain is moved away from 0.5 first, so its return to 0.5 shows that the reset took
    // effect. Band index 3 is b4 in the lines sent, where bands are counted from 1.
    fxReturn->setEqGain(3, 0.7);
    strip(0).resetEq();
    fxReturn->resetEq();
    ASSERT_TRUE(waitFor([&] {
        return fake->received("SETD^f.1.eq.b4.gain^0.5") && fxReturn->eqGain(3) == 0.5 &&
               strip(0).eqGain(3) == 0.5;
    }));
    EXPECT_EQ(fxReturn->eqFreq(0), 0.328690190172717);
    EXPECT_EQ(fxReturn->eqQ(2), 0.5252185346943057);
    // Index 5 of the equaliser is the low-pass filter. The reset opens it to 1.0 on this input,
    // while the effects return keeps its 0.0.
    EXPECT_DOUBLE_EQ(strip(0).eqFreq(5), 1.0);
    EXPECT_DOUBLE_EQ(fxReturn->eqParams(5, QStringLiteral("freq")), 0.0);
    EXPECT_FALSE(fake->received("SETD^f.1.eq.lpf.freq^1"));
}

// The screens call these methods by name at run time, so a method that is renamed or no longer
// known to the meta-object still compiles and fails only when a screen uses it. The loop compares
// bare names because indexOfMethod would want the full signature with its parameter types.
TEST_F(MixerModelTest, TheScreensReachTheMembersByName)
{
    const QMetaObject* meta = model->metaObject();
    for (const char* method : {"channelAt",
                               "remove",
                               "expand",
                               "setMode",
                               "modeStr",
                               "inputLabel",
                               "moveChannel",
                               "dropChannel",
                               "addInstrument",
                               "addInstrumentAtChannelSlot",
                               "pair",
                               "group",
                               "unPair",
                               "unGroup",
                               "selectAllChannels",
                               "unSelectAllChannels",
                               "deleteSelectedChannels",
                               "sendSystemData",
                               "sendIoNexaMessage",
                               "appendCommand",
                               "connectToDevice",
                               "setSelectedInstrumentTypeIndex",
                               "fetchPresetList",
                               "loadEqPreset",
                               "loadPreset",
                               "savePlayerData",
                               "loadPlayerData",
                               "auxMaster",
                               "readAndSetChannelData",
                               "writeChannelProperty",
                               "removeChannelInstrumentPresetData",
                               "saveChannelInstrumentPresetData",
                               "loadFxPresetData",
                               "setFxVenueType",
                               "simulateRivoType"}) {
        bool found = false;
        for (int i = 0; i < meta->methodCount() && !found; ++i) {
            found = meta->method(i).name() == method;
        }
        EXPECT_TRUE(found) << method;
    }
    EXPECT_GE(meta->indexOfProperty("lastConnectedMixerAddr"), 0);
    QString mode;
    ASSERT_TRUE(QMetaObject::invokeMethod(model.get(), "modeStr", Q_RETURN_ARG(QString, mode)));
    EXPECT_EQ(mode, QStringLiteral("MAIN L/R"));
    EXPECT_TRUE(model->groupChannels().isEmpty());
}

// A RivoB has 12 inputs and adds the line input, the media player and four effects returns, which
// makes 18 rows. Its returns then carry the indices 14 to 17, although at construction they had
// their strip numbers 20 to 23. An effects return's channel index therefore means something only
// together with the loaded mixer model.
TEST_F(MixerModelTest, ResetModelShapesTheRowsForEachMixerModel)
{
    struct Case
    {
        MixerModel::RIVOModel model;
        int rows;
    };
    // Growing and shrinking from one model to the next, as systems are loaded.
    for (const Case& c :
         {Case{MixerModel::RIVOC, 26}, Case{MixerModel::RIVOA, 13}, Case{MixerModel::RIVOB, 18},
          Case{MixerModel::RIVOC, 26}, Case{MixerModel::RIVOB, 18}}) {
        model->finishLoading(systemFolder(), c.model);
        ASSERT_EQ(model->rowCount(), c.rows) << c.model;
        const int inputs = model->numInputs();
        for (int row = 0; row < c.rows; ++row) {
            // The inputs in channel order, then line input, media player and effects returns
            // numbered by their row.
            EXPECT_EQ(model->rowAt(row)->channelIndex(), row) << c.model << " row " << row;
        }
        EXPECT_EQ(model->rowAt(inputs), model->getLineInChannel());
        EXPECT_EQ(model->rowAt(inputs + 1), model->getMediaPlayerChannel());
        // The first row behind the inputs gives null here although rowAt finds the line input's
        // strip there, so the two lookups cannot be exchanged.
        EXPECT_EQ(model->channelAt(inputs), nullptr);
    }
}

// Leaving edit mode also takes the view back to the main mix and signals once. It must not rebuild
// the link: the same link object and a single connection counted by the fake show that a fader
// move still goes over the old one.
TEST_F(MixerModelTest, ModesAndLeavingEditModeOnlyStoreTheFlag)
{
    connectAs("rivob", MixerModel::RIVOB);
    MixerConnect* engine = model->mixerConnect();
    QSignalSpy edit(model.get(), &MixerModel::editMixerChanged);

    model->setMode(MixerModel::ModeAux2);
    EXPECT_EQ(model->modeStr(), QStringLiteral("AUX 2"));
    EXPECT_TRUE(model->showPrePost());
    model->setEditMixer(false);
    EXPECT_FALSE(model->editMixer());
    EXPECT_EQ(model->mode(), MixerModel::ModeMainLR);
    EXPECT_EQ(edit.count(), 1);

    // The link stays the one it was, still connected to the same mixer.
    EXPECT_EQ(model->mixerConnect(), engine);
    strip(1).setGain(0.25);
    ASSERT_TRUE(waitFor([&] { return fake->received("SETD^i.1.mix^0.25"); }));
    EXPECT_EQ(fake->connectionCount(), 1);
    EXPECT_FALSE(model->isDisconnected());
}

// ---- Grouping and pairing -----------------------------------------------------------------

TEST_F(MixerModelTest, PairingNeighboursOnlyUnlessFromCache)
{
    connectAs("rivoc", MixerModel::RIVOC);
    QSignalSpy errors(model.get(), &MixerModel::pairingError);

    // A pair's id is the higher channel times 100 plus the lower: 4 and 5 give 504, 6 and 8 give
    // 806. The pair is shown by a strip of its own on the lower channel's row, which is why the
    // strip in row 4 is no longer strip 4.
    PairModel* pair = model->pair(4, 5);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->pairId(), 504);
    EXPECT_FALSE(rowIndices().contains(5));
    const MixerChModel* master = model->rowAt(4);
    EXPECT_EQ(master->channelState(), ChannelInfo::Paired);
    EXPECT_EQ(master->getPairId(), 504);
    EXPECT_NE(master, model->getChModel(4));
    EXPECT_EQ(model->data(model->index(4), MixerModel::PairModelRole).value<PairModel*>(), pair);
    EXPECT_TRUE(receivedInOrder({"SETD^i.4.stereoIndex^0", "SETD^i.5.stereoIndex^1"}));

    // Channels that are not neighbours are refused with one error; row 6 stays and nothing remains
    // selected. The third argument lifts the neighbour rule for a pair that comes from stored
    // data, and then no error is raised.
    EXPECT_EQ(model->pair(6, 8), nullptr);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(rowIndices().contains(6));
    EXPECT_EQ(model->selectedChannelCount(), 0);

    PairModel* cached = model->pair(6, 8, true);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->pairId(), 806);
    EXPECT_EQ(errors.count(), 1);

    // Dissolving a pair deletes its master strip and shows both channels again.
    QPointer<MixerChModel> pairMaster = model->rowAt(4);
    // The master strip is deleted during this call and not later from the event loop, so a plain
    // pointer to it must not be used after it.
    model->unPair(504);
    EXPECT_TRUE(pairMaster.isNull());
    EXPECT_TRUE(rowIndices().contains(4));
    EXPECT_TRUE(rowIndices().contains(5));
    EXPECT_EQ(strip(5).stereoIndex(), -1);
}

// The id keeps both channels readable even when they are not neighbours: 604 divided by 100 gives
// 6, and the remainder is 4.
TEST_F(MixerModelTest, PairingFourAndSixFailsUnlessFromCache)
{
    connectAs("rivob", MixerModel::RIVOB);
    QSignalSpy errors(model.get(), &MixerModel::pairingError);
    EXPECT_EQ(model->pair(4, 6), nullptr);
    EXPECT_EQ(errors.count(), 1);
    PairModel* pair = model->pair(4, 6, true);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->pairId(), 604);
}

TEST_F(MixerModelTest, GroupingLimitsAndSlots)
{
    connectAs("rivoc", MixerModel::RIVOC);
    QSignalSpy limit(model.get(), &MixerModel::groupChannelLimitExceeded);
    QSignalSpy noSlot(model.get(), &MixerModel::noGroupSlotsAvailable);
    const int rowsBefore = model->rowCount();

    // Five members are the limit. Six are refused as a whole, not cut down to five: the rows stay
    // as they were, the signal comes once and the selection is cleared.
    select({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(model->group(), nullptr);
    EXPECT_EQ(limit.count(), 1);
    EXPECT_EQ(model->rowCount(), rowsBefore);
    EXPECT_EQ(model->selectedChannelCount(), 0);

    // A slot number out of range is answered with the signal for no free slot, and the channels
    // stay ungrouped. The two channels are selected anew in each round, so the refusal is due to
    // the slot and not to an empty selection.
    for (int index : {6, -2}) {
        select({0, 1});
        EXPECT_EQ(model->group(index), nullptr) << index;
        EXPECT_EQ(strip(0).group(), -1);
    }
    EXPECT_EQ(noSlot.count(), 2);

    // Five go into the first free group behind one master strip at the first member's place.
    select({2, 3, 4, 5, 6});
    ViewGroupModel* group = model->group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->groupId(), 0);
    EXPECT_EQ(group->channelIndices(), (QList<int>{2, 3, 4, 5, 6}));
    // One master strip stands in for five rows, so four fewer remain.
    EXPECT_EQ(model->rowCount(), rowsBefore - 4);
    EXPECT_EQ(model->rowAt(2)->channelState(), ChannelInfo::GroupMaster);
    EXPECT_EQ(model->data(model->index(2), MixerModel::GroupModelRole).value<ViewGroupModel*>(), group);

    // Taking members out dissolves the group when fewer than two are left.
    model->unGroup(2);
    EXPECT_EQ(model->rowAt(2), &strip(2));
    EXPECT_EQ(model->rowAt(3)->channelState(), ChannelInfo::GroupMaster);
    // Once channel 2 has left, the group holds 3 to 6. Taking out 3 and 4 leaves 5 and 6. Taking
    // out 5 would leave 6 alone, so the group dissolves and 6 is released without having been
    // named.
    for (int channel : {3, 4, 5}) {
        model->unGroup(channel);
    }
    EXPECT_EQ(group->count(), 0);
    EXPECT_EQ(model->rowCount(), rowsBefore);
    EXPECT_EQ(strip(6).group(), -1);
}

TEST_F(MixerModelTest, GroupingWithNothingSelectedChangesNothing)
{
    connectAs("rivob", MixerModel::RIVOB);
    const QList<int> before = rowIndices();
    // With nothing selected the call still returns the object of the free slot, not null. A caller
    // therefore cannot take a non-null result as proof that a group was formed; the member count
    // tells.
    ViewGroupModel* group = model->group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->count(), 0);
    EXPECT_EQ(rowIndices(), before);
    // The slot stays free for the next grouping.
    select({7, 8});
    EXPECT_EQ(model->group(), group);
    EXPECT_EQ(group->count(), 2);
}

// ---- Effects engines ----------------------------------------------------------------------

TEST_F(MixerModelTest, TheLinksEchoOfAFaderMoveLeavesTheLevelAsItWasSet)
{
    fake->answerKeepAlive = true;
    connectAs("rivob", MixerModel::RIVOB);
    MixerChModel& ch = strip(0);
    QSignalSpy gainChanged(&ch, &ChModel::gainChanged);
    // The level set here has nine digits, but its line carries six significant figures, 0.123457.
    // If the echo were taken as a new value, the fader would jump to the rounded number and the
    // signal would fire a second time.
    ch.setGain(0.123456789);
    ASSERT_TRUE(waitFor([&] { return fake->received("SETD^i.0.mix^0.123457"); }));
    // A mark of the test's own, behind the line, comes back once its echo is in.
    QSignalSpy echoed(model->mixerConnect(), &MixerConnect::echoesMarked);
    model->mixerConnect()->markEchoes(quint64(1) << 40);
    ASSERT_TRUE(waitFor([&] { return !echoed.isEmpty(); }));
    EXPECT_EQ(ch.gain(), 0.123456789);
    EXPECT_EQ(gainChanged.size(), 1);
    // The mixer's report of another level, made once it has read ours, is what it says.
    ASSERT_TRUE(readByTheMixer(*model));
    fake->send("SETD^i.0.mix^0.123458\n");
    ASSERT_TRUE(waitFor([&] { return gainChanged.size() == 2; }));
    EXPECT_EQ(ch.gain(), 0.123458);
    // The signal's second argument is true for a level that was reported by the mixer.
    EXPECT_TRUE(gainChanged.at(1).at(1).toBool());
}

TEST_F(MixerModelTest, ReportedTempoIsTruncatedAndAnnouncedAsReported)
{
    connectAs("rivob", MixerModel::RIVOB);
    QSignalSpy params(model.get(), &MixerModel::fxParamChanged);
    QSignalSpy slot2(model.get(), &MixerModel::fxModel2Changed);

    // A value reported before the engine's kind reaches the engine when it is made.
    fake->send("SETD^f.1.par3^0.4\nSETD^f.1.fxtype^1\nSETD^f.1.bpm^120.7\n");
    ASSERT_TRUE(waitFor([&] {
        auto* delay = qobject_cast<DelayFxModel*>(model->fxModel2());
        return delay && delay->delayBPM() == 120;
    }));
    auto* delay = qobject_cast<DelayFxModel*>(model->fxModel2());
    EXPECT_DOUBLE_EQ(delay->delayFback(), 0.4);
    // The effects index in the lines counts from 0 and the properties count from 1, so f.1 is
    // fxModel2. The tempo is kept as the whole number 120 while the signal below carries the text
    // 120.7, so a listener and a reader of the property see different values.
    EXPECT_EQ(delay->name(), QStringLiteral("Delay"));
    EXPECT_EQ(model->getFxChannelByIndex(1)->fxType(), FXChannel::FXDelay);
    EXPECT_GE(slot2.count(), 1);
    const QList<QVariant> last = params.last();
    EXPECT_EQ(last.at(0).toInt(), 1);
    EXPECT_EQ(last.at(1).toString(), QStringLiteral("bpm"));
    EXPECT_EQ(last.at(2).toString(), QStringLiteral("120.7"));

    // A parameter the kind does not take changes nothing.
    const int before = params.count();
    // None of these three calls may signal a parameter. A delay does not take par5, the second
    // call only makes a reverb in the third slot, and that reverb does not take bpm.
    model->onUpdateFxParam(QStringLiteral("par5"), 1, 0.9);
    model->onUpdateFxModel(0, 2);
    model->onUpdateFxParam(QStringLiteral("bpm"), 2, 99);
    EXPECT_EQ(params.count(), before);
    EXPECT_NE(qobject_cast<ReverbFxModel*>(model->fxModel3()), nullptr);
}

// Mind the argument order: onUpdateFxModel takes the kind and then the slot, onUpdateFxParam the
// name and then the slot. An unknown kind (7) for a valid slot makes no engine and gives no signal
// either.
TEST_F(MixerModelTest, EffectsSlotsOutsideTheFourAreRefused)
{
    QSignalSpy slot1(model.get(), &MixerModel::fxModel1Changed);
    for (int index : {-1, 4, 7}) {
        model->onUpdateFxModel(0, index);
        model->onUpdateFxParam(QStringLiteral("par1"), index, 0.5);
    }
    model->onUpdateFxModel(7, 0);
    EXPECT_EQ(slot1.count(), 0);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(model->fxModel(slot), nullptr);
    }
    // The same object again is no change.
    model->onUpdateFxModel(1, 0);
    FxModel* engine = model->fxModel1();
    model->setFxModel1(engine);
    EXPECT_EQ(slot1.count(), 1);
}

// ---- I/O-device files ---------------------------------------------------------------------

TEST_F(MixerModelTest, ADevicesStoredSettingsReachTheMixerWhenItIsReported)
{
    // The stored file holds the gain alone, yet a mute line is expected as well: a missing key is
    // applied with its default, so a setting left by whatever used the channel before does not
    // carry over to the device.
    connectAs("rivob", MixerModel::RIVOB);
    ASSERT_NO_FATAL_FAILURE(sendTheSystem());
    writeFile(deviceFile(QStringLiteral("DEV1.json")), R"({"gain":0.5})");

    fake->send("MSG^[IONEXA].2:DEV1\n");
    EXPECT_TRUE(receivedInOrder({"SETD^i.2.mix^0.5", "SETD^i.2.mute^0"}));
    EXPECT_EQ(strip(2).deviceId(), QStringLiteral("DEV1"));
    EXPECT_DOUBLE_EQ(strip(2).gain(), 0.5);
    // Applying a stored value does not record it again.
    EXPECT_EQ(readFile(deviceFile(QStringLiteral("DEV1.json"))), R"({"gain":0.5})");
    // Its preset file is made from the channel preset's data.
    EXPECT_TRUE(QFile::exists(deviceFile(QStringLiteral("DEV1.preset"))));

    // A user's change is recorded for the device.
    strip(2).setMute(true);
    // One change is merged into the stored object. The mute is added and the gain that was there
    // already survives.
    const QJsonObject stored =
        QJsonDocument::fromJson(readFile(deviceFile(QStringLiteral("DEV1.json")))).object();
    EXPECT_TRUE(stored.value(QStringLiteral("mute")).toBool());
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("gain")).toDouble(), 0.5);
}

// Two kinds of content count as invalid: text that breaks off, and well-formed JSON whose root is
// an array. In both cases the old bytes are kept in a file ending in .invalid and all 19 settings
// are written anew. The second round shows that an older .invalid file gives way to the newer
// bytes.
TEST_F(MixerModelTest, AnInvalidDeviceFileIsRewrittenWholeCompactAndSorted)
{
    connectAs("rivob", MixerModel::RIVOB);
    for (const QByteArray& bad : {QByteArray("{\"gain\": 0.5"), QByteArray("[1, 2]")}) {
        writeFile(deviceFile(QStringLiteral("DEV2.json")), bad);
        strip(3).setDeviceId(QStringLiteral("DEV2"));
        model->readAndSetChannelData(3);

        const QByteArray text = readFile(deviceFile(QStringLiteral("DEV2.json")));
        const QJsonObject object = QJsonDocument::fromJson(text).object();
        EXPECT_EQ(object.size(), 19) << bad.constData();
        EXPECT_FALSE(text.contains('\n') || text.contains("\": ") || text.contains(", ")) << text.constData();
        QStringList keys = object.keys();
        EXPECT_TRUE(text.startsWith("{\"fxChorus\":")) << text.constData();
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        EXPECT_EQ(readFile(deviceFile(QStringLiteral("DEV2.json.invalid"))), bad);
    }
    // A property write on an invalid file also ends with the whole file.
    writeFile(deviceFile(QStringLiteral("DEV2.json")), "not json");
    // A property is otherwise merged into the stored object. Here there is nothing readable to
    // merge into, so the whole set of settings is written with the new pan among them.
    strip(3).setPan(0.25);
    const QJsonObject object =
        QJsonDocument::fromJson(readFile(deviceFile(QStringLiteral("DEV2.json")))).object();
    EXPECT_EQ(object.size(), 19);
    EXPECT_DOUBLE_EQ(object.value(QStringLiteral("pan")).toDouble(), 0.25);
}

// The device id becomes part of a file name. Taken literally, "../x" would lead from the ioNexa
// folder to Ombrel/x.json, the path that is looked for below.
TEST_F(MixerModelTest, DeviceIdsThatAreNotPlainNamesNameNoFile)
{
    connectAs("rivob", MixerModel::RIVOB);
    const QString outside = dataFolder.path() + QStringLiteral("/Ombrel/x.json");
    for (const QString& id : {QStringLiteral("../x"), QStringLiteral(".."), QStringLiteral("a/b"),
                              QStringLiteral("..\\x"), QStringLiteral("/tmp/x")}) {
        strip(4).setDeviceId(id);
        model->readAndSetChannelData(4);
        model->writeChannelData(4);
        // A changed level is recorded for the device on its own, so this is a further way, besides
        // the calls around it, in which the id could turn into a path. Adding to the present value
        // makes it a real change in each round.
        strip(4).setGain(strip(4).gain() + 0.1);
        model->writeChannelPresetData(4);
    }
    EXPECT_FALSE(QFile::exists(outside));
    // The whole data folder is searched, because a path built from such an id may end up in an
    // unexpected place. Files outside the ioNexa folder, such as the remembered mixer, are allowed
    // to exist.
    QDirIterator files(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories);
    QStringList written;
    while (files.hasNext()) {
        written.append(files.next());
    }
    EXPECT_TRUE(written.filter(QStringLiteral("ioNexa")).isEmpty())
        << written.join(QLatin1Char(' ')).toStdString();
}

// The address and token are written when a connection is made and read while a model is
// constructed. That is why the first model is destroyed and a second one built on the same folder,
// with no connection of its own.
TEST_F(MixerModelTest, ConnectingRemembersTheMixerForTheNextRun)
{
    connectAs("rivob", MixerModel::RIVOB);
    const QJsonObject last = QJsonDocument::fromJson(readFile(g_genericDataLocation +
                                                              QStringLiteral("/lastMixerIPAndTypeFile.json")))
                                 .object();
    EXPECT_EQ(last.value(QStringLiteral("ipAddress")).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(last.value(QStringLiteral("rivoModel")).toString(), QStringLiteral("rivob"));

    model.reset();
    MixerModel next(fastTimings());
    EXPECT_EQ(next.lastMixerIp(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(next.lastMixerModel(), QStringLiteral("rivob"));
}

// ---- I/O-device discovery mode ------------------------------------------------------------

TEST_F(MixerModelTest, DiscoveryMakesEveryInputSafeAndRestoresItAfterwards)
{
    connectAs("rivob", MixerModel::RIVOB);
    // Input 3 gets a gain and phantom state unlike those of the untouched inputs, so that putting
    // back its own values can be told from resetting all inputs alike.
    strip(3).setInputGain(0.25);
    strip(3).setPhantom(true);
    model->mixerConnect()->setIoNexaContext(
        {{QStringLiteral("stage"), QStringLiteral("secret-door"), 2}, true});
    model->setInDeviceView(true);
    SpeakersModeModel speakers;
    IoNexaDiscoveryThread::Timings timings;
    timings.loopMs = 20;
    timings.settleMs = 300;
    timings.stopDelayMs = 100;
    IoNexaDiscoveryThread discovery(*model, speakers, timings);
    // The model's operations run on its own thread, whoever drives them.
    int onModelThread = 0;
    // Connected without a context object, the lambda runs in whichever thread emits the signal,
    // and that is what gives the check its meaning. With a receiver living on the model's thread,
    // Qt would deliver the call there and the check would pass whatever thread had emitted. The
    // plain counter relies on the same thread too.
    const auto checkThread = [&] {
        EXPECT_EQ(QThread::currentThread(), model->thread());
        ++onModelThread;
    };
    QObject::connect(model.get(), &MixerModel::saveStateAndMuteAllAux, checkThread);
    QObject::connect(model.get(), &MixerModel::restoreMutesForAllAux, checkThread);
    discovery.start();
    discovery.setStartDiscovery(true);

    // The order is part of the rule: phantom goes off on all inputs before a gain is touched, and
    // comes on again once all the gains are at the common value. A RivoB has the inputs 0 to 11,
    // so a line for input 12 must not appear.
    QList<QByteArray> safe;
    for (int n = 0; n < 12; ++n) {
        safe << "SETD^i." + QByteArray::number(n) + ".phantom^0"
             << "SETD^hw." + QByteArray::number(n) + ".phantom^0";
    }
    for (int n = 0; n < 12; ++n) {
        safe << "SETD^i." + QByteArray::number(n) + ".gain^0.572152"
             << "SETD^hw." + QByteArray::number(n) + ".gain^0.572152";
    }
    for (int n = 0; n < 12; ++n) {
        safe << "SETD^i." + QByteArray::number(n) + ".phantom^1";
    }
    ASSERT_TRUE(receivedInOrder(safe));
    EXPECT_FALSE(fake->received("SETD^i.12.phantom^0"));
    ASSERT_TRUE(waitFor([&] {
        const QList<QByteArray> texts = fake->texts();
        // The text behind the colon is left open, so only the beginning of the line is compared.
        return std::any_of(texts.cbegin(), texts.cend(),
                           [](const QByteArray& text) { return text.startsWith("IONEXA^0:"); });
    }));
    EXPECT_TRUE(model->inIoNexaMode());

    // Some of the restoring lines equal lines sent during the preparation, for example
    // SETD^i.3.phantom^1. Counting from here makes sure that those earlier ones do not satisfy the
    // check.
    const int stoppedAt = fake->texts().size();
    discovery.setStartDiscovery(false);
    // The gains are put back before phantom, and an input gets its own values: input 2 returns to
    // gain 0 with phantom off, input 3 to 0.25 with phantom on.
    EXPECT_TRUE(receivedInOrder({"SETD^i.2.gain^0", "SETD^i.3.gain^0.25", "SETD^hw.3.gain^0.25",
                                 "SETD^i.2.phantom^0", "SETD^i.3.phantom^1", "SETD^hw.3.phantom^1"},
                                stoppedAt));
    ASSERT_TRUE(waitFor([&] { return !model->inIoNexaMode(); }));
    // One save at the start and one restore at the end, so the counter also shows that neither
    // signal was emitted twice.
    EXPECT_EQ(onModelThread, 2);
    EXPECT_DOUBLE_EQ(strip(3).inputGain(), 0.25);
    EXPECT_TRUE(strip(3).phantom());

    // Leaving the device view ends a discovery and switches it off.
    discovery.setStartDiscovery(true);
    ASSERT_TRUE(waitFor([&] { return model->inIoNexaMode(); }));
    model->setInDeviceView(false);
    ASSERT_TRUE(waitFor([&] { return !model->inIoNexaMode(); }));
    EXPECT_FALSE(discovery.startDiscovery());
}

// Without a discovery there is no backup. Announcing a restore all the same would ask listeners to
// bring back mutes that nobody had saved, so both calls have to pass without effect.
TEST_F(MixerModelTest, ARestoreWithoutBackupAnnouncesNothing)
{
    QSignalSpy restored(model.get(), &MixerModel::restoreMutesForAllAux);
    model->restorePreampAndPhantom();
    EXPECT_EQ(restored.count(), 0);
    model->unsetIoNexaMode();
    EXPECT_FALSE(model->inIoNexaMode());
}

// ---- System data files --------------------------------------------------------------------

TEST_F(MixerModelTest, ASavedSystemComesBackToTheMixer)
{
    connectAs("rivob", MixerModel::RIVOB);
    model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    strip(0).setGain(0.3);
    strip(0).setUserName(QStringLiteral("Lead"));
    model->pair(4, 5);
    select({7, 8});
    ASSERT_NE(model->group(), nullptr);
    model->getLineInChannel()->setGain(0.6);
    model->getLineInChannel()->setUserName(QStringLiteral("Phone"));
    model->saveSystemData();

    const QString folder = systemFolder();
    const QJsonObject lineIn =
        QJsonDocument::fromJson(readFile(folder + QStringLiteral("/lineInData"))).object();
    EXPECT_EQ(lineIn.keys(), (QStringList{"appVersion", "auxSendsValues", "gain", "isFactoryPreset", "mute",
                                          "pan", "preset", "presetName", "solo", "userName"}));
    // The paired channels 4 and 5 and the grouped channels 7 and 8 get files although no
    // instrument was put on them. Channel 1 was left untouched and gets none.
    for (const char* name :
         {"ch0", "ch4", "ch5", "ch7", "ch8", "groupAndPair", "auxAndMaster", "lineInData"}) {
        const QJsonObject file = QJsonDocument::fromJson(readFile(folder + QLatin1Char('/') + name)).object();
        EXPECT_EQ(file.value(QStringLiteral("appVersion")).toString(), QStringLiteral("1.1.3")) << name;
    }
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/ch1")));
    const QJsonObject ch0 = QJsonDocument::fromJson(readFile(folder + QStringLiteral("/ch0"))).object();
    EXPECT_EQ(ch0.value(QStringLiteral("instrument")).toInt(), int(InstrumentBase::Male));
    EXPECT_EQ(ch0.value(QStringLiteral("auxSendsValues")).toArray().size(), 4);

    // A fresh model loads the folder and pushes it to the mixer.
    model.reset();
    // The old model is gone by now, so the new one knows only what the files hold. The new fake is
    // made before the old one is destroyed and therefore has another port, which the override must
    // follow. Setting it after the model is built is early enough, as the connection is opened
    // later.
    model = std::make_unique<MixerModel>(fastTimings());
    fake = std::make_unique<FakeMixer>();
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake->port()));
    connectAs("rivob", MixerModel::RIVOB);
    // Counting from here leaves out the lines of the connection itself, so the expected three must
    // come from the load.
    const int before = fake->texts().size();
    model->loadSystemData(folder);
    EXPECT_TRUE(receivedInOrder({"SETS^i.0.instrument^Vocal:Male", "SETD^i.0.mix^0.3", "SETS^i.0.name^Lead"},
                                before));
    EXPECT_EQ(strip(0).instrument(), int(InstrumentBase::Male));
    ASSERT_EQ(model->pairs().size(), 1);
    EXPECT_EQ(model->pairs().first()->pairId(), 504);
    EXPECT_EQ(model->groupModel(0)->channelIndices(), (QList<int>{7, 8}));
    // Of a RivoB's 18 rows, the pair hides one and the group of two hides another.
    EXPECT_EQ(model->rowCount(), 18 - 1 - 1);
    // The line input's own commands come back from the link, the reset's before the load's: once
    // a mark behind them is back, the line input holds what the load gave it.
    QSignalSpy marks(model->mixerConnect(), &MixerConnect::echoesMarked);
    // The number is the test's own choice. The wait compares it, so another mark that comes back
    // first does not end the wait too early.
    model->mixerConnect()->markEchoes(77);
    EXPECT_TRUE(waitFor([&] { return marks.count() > 0 && marks.last().at(0).toULongLong() == 77; }));
    EXPECT_DOUBLE_EQ(model->getLineInChannel()->gain(), 0.6);
    EXPECT_EQ(model->getLineInChannel()->userName(), QStringLiteral("Phone"));
}

TEST_F(MixerModelTest, EmptyChannelFilesGoAndInvalidOnesStay)
{
    // An object without keys describes an empty channel, so its file is removed. A file that does
    // not parse may still hold the user's work, so it stays byte for byte while its strip starts
    // at level 0.
    connectAs("rivob", MixerModel::RIVOB);
    const QString empty = systemFolder() + QStringLiteral("/ch1");
    const QString invalid = systemFolder() + QStringLiteral("/ch2");
    writeFile(empty, "{}");
    writeFile(invalid, "{\"gain\": ");
    model->loadSystemData(systemFolder());
    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_EQ(readFile(invalid), "{\"gain\": ");
    EXPECT_TRUE(strip(1).isEmpty());
    EXPECT_DOUBLE_EQ(strip(2).gain(), 0.0);
}

// A system file that is not a plain file (a named pipe, whose opening would hold the window
// without end; a link) is neither opened nor replaced: the load names it and goes on with the
// other files, and a save leaves it as it is and says so.
TEST_F(MixerModelTest, SystemFilesThatAreNotPlainFilesAreNamedAndLeftAlone)
{
    connectAs("rivob", MixerModel::RIVOB);
    model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    strip(0).setGain(0.5);
    model->getLineInChannel()->setGain(0.25);
    // The returned map has an entry with a reason for a file that was not saved, so an empty map
    // means that the save went through.
    ASSERT_TRUE(model->saveSystemData().isEmpty());
    // The line input's file, as the model saved it, kept outside and reached through a link.
    const QString folder = systemFolder();
    const QString outside = dataFolder.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("/lineInData"), outside));
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/lineInData")));
    const QByteArray lineIn = readFile(outside);
    // The pipe stands where channel 3's file would be. Opening a pipe for reading normally blocks
    // until a writer comes, so the kind of file has to be checked before the open and not after
    // it.
    OmbrelTest::PipeWatch pipe(QFile::encodeName(folder + QStringLiteral("/ch3")).toStdString());
    ASSERT_TRUE(pipe.made());
    // Levels other than the saved ones tell later which files were read. Strip 0 has to go back to
    // 0.5 from its plain file, while the line input must not return to 0.25, which stands only
    // behind the link.
    strip(0).setGain(0.1);
    model->getLineInChannel()->setGain(0.6);

    const LogCapture log;
    model->loadSystemData(folder);
    EXPECT_TRUE(log.containsIn(
        "ombrel.mixer",
        QStringLiteral("Failed to open file %1/ch3: it is a named pipe, not a plain file").arg(folder)));
    EXPECT_TRUE(log.containsIn(
        "ombrel.mixer",
        QStringLiteral("Failed to open file %1/lineInData: it is a symbolic link, not a plain file")
            .arg(folder)));
    EXPECT_DOUBLE_EQ(strip(0).gain(), 0.5);
    EXPECT_NE(model->getLineInChannel()->gain(), 0.25);

    // Saved once what the load sent has come back from the mixer.
    ASSERT_TRUE(waitFor([&] { return !model->systemBusy(); }));
    const QMap<QString, QString> failures = model->saveSystemData();
    EXPECT_TRUE(
        failures.value(folder + QStringLiteral("/lineInData")).contains(QStringLiteral("symbolic link")))
        << failures.value(folder + QStringLiteral("/lineInData")).toStdString();
    // Two ways of damage are ruled out here: replacing the link by a plain file, and writing
    // through it into the file outside.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/lineInData")).isSymLink());
    EXPECT_EQ(readFile(outside), lineIn);
    EXPECT_FALSE(pipe.end()) << "the pipe was opened";
}

// The mixer never reports a channel's preset, instrument picture or colour: whatever way the
// next system starts, those of the system open before must not stay on its strips (nor be
// written into either system's files).
TEST_F(MixerModelTest, ANextSystemStartsWithNoneOfThePreviousSystemsChannelData)
{
    // Each case is one way to start a system in a given folder. All of them are run on a strip
    // filled in the same manner, and the trace names the case that leaves something behind.
    struct Case
    {
        const char* name;
        std::function<void(MixerModel&, const QString&)> start;
    };
    const std::vector<Case> cases = {
        {"received from the mixer",
         [](MixerModel& m, const QString& folder) { m.finishLoading(folder, MixerModel::RIVOB, false); }},
        {"new for the mixer",
         [](MixerModel& m, const QString& folder) { m.finishLoading(folder, MixerModel::RIVOB, true); }},
        {"loaded without channel files",
         [](MixerModel& m, const QString& folder) { m.loadSystemData(folder); }},
    };
    connectAs("rivob", MixerModel::RIVOB);
    const QString previousFile = systemFolder() + QStringLiteral("/ch0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round goes back to the previous system's folder and fills the strip again. A new
        // instrument takes the first free channel, so the assertion on strip 0 also shows that the
        // strip was empty before.
        model->finishLoading(systemFolder(), MixerModel::RIVOB);
        model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
        ASSERT_EQ(strip(0).instrument(), int(InstrumentBase::Male));
        strip(0).setPresetName(QStringLiteral("Drums OH"));
        strip(0).setIsFactoryPreset(true, false);
        ASSERT_FALSE(strip(0).imageSource().isEmpty());
        model->saveSystemData();

        // This folder has no files at all, so whatever the strip shows after the start is left
        // over from before, and a ch0 in it could only have come from the old strip.
        QTemporaryDir next;
        ASSERT_TRUE(next.isValid());
        c.start(*model, next.path());
        EXPECT_EQ(strip(0).presetName(), QStringLiteral("No Preset"));
        EXPECT_FALSE(strip(0).isFactoryPreset());
        EXPECT_EQ(strip(0).selectedPresetIndex(), -1);
        EXPECT_EQ(strip(0).instrument(), int(InstrumentBase::UnKnown));
        EXPECT_TRUE(strip(0).typeName().isEmpty());
        EXPECT_TRUE(strip(0).imageSource().isEmpty());
        EXPECT_EQ(strip(0).colorCoding(), QStringLiteral("#FFFFFF"));
        EXPECT_TRUE(strip(0).isEmpty());
        // The previous system keeps its channel; the next one got nothing of it.
        const QJsonObject kept = QJsonDocument::fromJson(readFile(previousFile)).object();
        EXPECT_EQ(kept.value(QStringLiteral("presetName")).toString(), QStringLiteral("Drums OH"));
        EXPECT_FALSE(QFile::exists(next.path() + QStringLiteral("/ch0")));
    }
}

// While the system's lines are on their way to the mixer, a save writes no file; after dataSent
// the same call does. The drain time of 200 ms holds that state long enough for the first save to
// fall into it, and the later wait has a limit of its own well above it.
TEST_F(MixerModelTest, SendingHoldsTheFilesUntilTheCommandsHadTheirTime)
{
    connectAs("rivob", MixerModel::RIVOB);
    QSignalSpy sending(model.get(), &MixerModel::sendingToMixer);
    QSignalSpy sent(model.get(), &MixerModel::dataSent);
    model->addInstrument(InstrumentBase::Piano, InstrumentBase::Keyboard);
    model->setSendDrainMs(200);
    model->sendSystemData(systemFolder());
    ASSERT_EQ(sending.count(), 1);
    EXPECT_TRUE(sending.first().at(0).toBool());
    model->saveSystemData();
    EXPECT_FALSE(QFile::exists(systemFolder() + QStringLiteral("/ch0")));
    ASSERT_TRUE(waitFor([&] { return sent.count() == 1; }, 5000));
    EXPECT_FALSE(sending.last().at(0).toBool());
    model->saveSystemData();
    EXPECT_TRUE(QFile::exists(systemFolder() + QStringLiteral("/ch0")));
}

// ---- Connection state, instruments and selection ------------------------------------------

TEST_F(MixerModelTest, DroppingTheMixerSavesLeavesSelectionAndForgetsTheModel)
{
    connectAs("rivoa", MixerModel::RIVOA);
    model->addInstrument(InstrumentBase::Kick, InstrumentBase::Drums);
    model->setMultiSelectMode(true);
    select({1, 2, 3});
    ASSERT_EQ(model->selectedChannelCount(), 3);

    // One list takes the signals of all five kinds, so their order against each other is checked
    // and not just their number. The selection goes first, then the multi-select mode, the token,
    // the model and last the connection flag, so a listener to that last signal finds the others
    // already cleared.
    QStringList order;
    QObject::connect(model.get(), &MixerModel::selectedChannelCountChanged,
                     [&](int n) { order << QStringLiteral("count %1").arg(n); });
    QObject::connect(model.get(), &MixerModel::multiSelectModeChanged,
                     [&](bool on) { order << QStringLiteral("multi %1").arg(on); });
    QObject::connect(model.get(), &MixerModel::rivoModelStringChanged,
                     [&](const QString& t) { order << "token " + t; });
    QObject::connect(model.get(), &MixerModel::rivoModelChanged,
                     [&](int m) { order << QStringLiteral("model %1").arg(m); });
    QObject::connect(model.get(), &MixerModel::isDisconnectedChanged,
                     [&](bool d) { order << QStringLiteral("disconnected %1").arg(d); });

    model->setIsDisconnected(true);
    // The count falls as each channel is deselected.
    EXPECT_EQ(order, (QStringList{"count 2", "count 1", "count 0", "multi 0", "token ", "model 0",
                                  "disconnected 1"}));
    // The test has not saved anything itself, so this file comes from dropping the mixer. Setting
    // the flag to the value it already has signals nothing more: the list stays at seven entries.
    EXPECT_TRUE(QFile::exists(systemFolder() + QStringLiteral("/ch0")));
    EXPECT_EQ(model->numInputs(), 0);
    model->setIsDisconnected(true);
    EXPECT_EQ(order.size(), 7);
}

TEST_F(MixerModelTest, InstrumentsTakeTheFirstFreeChannelUntilNoneIsLeft)
{
    QSignalSpy failed(model.get(), &MixerModel::channelStripCreationFailed);
    // Before a mixer model is known there are no inputs to use, so even the first instrument
    // fails.
    model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    EXPECT_EQ(failed.count(), 1);

    connectAs("rivoa", MixerModel::RIVOA);
    // A RivoA has 8 inputs. The pair takes 0 and 1, six instruments fill 2 to 7, and the next one
    // finds no place. Paired channels count as taken although no instrument was put on them.
    model->pair(0, 1);
    for (int i = 0; i < 6; ++i) {
        model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    }
    EXPECT_EQ(failed.count(), 1);
    for (int channel = 2; channel < 8; ++channel) {
        EXPECT_EQ(strip(channel).instrument(), int(InstrumentBase::Male)) << channel;
    }
    model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    EXPECT_EQ(failed.count(), 2);
    EXPECT_TRUE(fake->received("SETS^i.7.instrument^Vocal:Male") ||
                waitFor([&] { return fake->received("SETS^i.7.instrument^Vocal:Male"); }));
}

// A value that is no instrument (-1) is dropped without the signal for a failed strip. On the 8
// inputs of a RivoA the vocal takes 0, the kick 1 and six snares 2 to 7, so the next snare is the
// one that fails. Without a type, the line to the mixer names InstrNone in its place.
TEST_F(MixerModelTest, TheOlderInstrumentFormTakesTheFirstEmptyChannelWithoutAType)
{
    QSignalSpy failed(model.get(), &MixerModel::channelStripCreationFailed);
    model->addInstrument(InstrumentBase::Kick);
    EXPECT_EQ(failed.count(), 1);

    connectAs("rivoa", MixerModel::RIVOA);
    model->addInstrument(static_cast<InstrumentBase::Instrument>(-1));
    EXPECT_EQ(failed.count(), 1);
    model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    model->addInstrument(InstrumentBase::Kick);
    EXPECT_EQ(strip(1).instrument(), int(InstrumentBase::Kick));
    EXPECT_EQ(strip(1).getInstrumentType(), int(InstrumentBase::InstrNone));
    EXPECT_TRUE(receivedInOrder({"SETS^i.1.instrument^InstrNone:Kick"}));
    for (int i = 2; i < 8; ++i) {
        model->addInstrument(InstrumentBase::Snare);
    }
    EXPECT_EQ(failed.count(), 1);
    model->addInstrument(InstrumentBase::Snare);
    EXPECT_EQ(failed.count(), 2);
}

// The second call for the same kit adds nothing, as the number of seven parts shows. All of them
// carry channel index 1 and are tied to the kit by its key, so a channel index alone does not
// identify such a row, and the parent key has to be used.
TEST_F(MixerModelTest, DrumKitPartsShowBehindTheirKitAndGoWithIt)
{
    connectAs("rivob", MixerModel::RIVOB);
    model->addInstrumentAtChannelSlot(3, InstrumentBase::Kick, InstrumentBase::Drums);
    MixerChModel* kit = &strip(3);
    const int kitRow = model->rowOf(kit);
    model->addDrumKitParts(kit);
    model->addDrumKitParts(kit);

    const QList<int> expected = {InstrumentBase::Kick, InstrumentBase::Snare, InstrumentBase::Tom,
                                 InstrumentBase::Tom,  InstrumentBase::Tom,   InstrumentBase::Overhead,
                                 InstrumentBase::HiHat};
    ASSERT_EQ(model->drumKitParts().size(), expected.size());
    QList<QPointer<MixerChModel>> parts;
    for (int i = 0; i < expected.size(); ++i) {
        MixerChModel* part = model->rowAt(kitRow + 1 + i);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->instrument(), expected.at(i)) << i;
        EXPECT_EQ(part->parentKey(), kit->key());
        EXPECT_EQ(part->channelIndex(), 1);
        parts.append(part);
    }
    // The parts name no mixer channel: the marker arrives, no part's instrument before it.
    model->appendCommand("SETD^i.0.mix^0.25");
    ASSERT_TRUE(receivedInOrder({"SETD^i.0.mix^0.25"}));
    // Since the parts carry channel index 1, a line that leaked from one of them would name i.1,
    // so that is the beginning to look for.
    for (const QByteArray& line : fake->texts()) {
        EXPECT_FALSE(line.startsWith("SETS^i.1.instrument")) << line.constData();
    }

    model->remove(kit);
    EXPECT_EQ(model->rowOf(kit), -1);
    EXPECT_TRUE(model->drumKitParts().isEmpty());
    // The guarded pointers are null straight after the removal: the parts are deleted with the kit
    // during the call, and no plain pointer to one may be used afterwards.
    for (const QPointer<MixerChModel>& part : parts) {
        EXPECT_TRUE(part.isNull());
    }
}

// No mixer is connected, so what is checked is which strips accept the request. Strips run from 0
// to 23 and 21 is an effects return, so 24 and -1 fall outside. The empty name for channel 2 comes
// after a good one and must not wipe it.
TEST_F(MixerModelTest, AnEqualiserPresetIsLoadedOnlyForAChannelAndAName)
{
    struct Case
    {
        int channel;
        QString name;
        bool loads;
    };
    const Case cases[] = {
        {2, QStringLiteral("Warm Vocal"), true}, {21, QStringLiteral("Bright"), true},  {2, QString(), false},
        {24, QStringLiteral("Bright"), false},   {-1, QStringLiteral("Bright"), false},
    };
    for (const Case& c : cases) {
        model->loadEqPreset(c.channel, c.name);
    }
    EXPECT_EQ(strip(2).eqPreset()->presetName(), QStringLiteral("Warm Vocal"));
    EXPECT_EQ(strip(2).eqPreset()->selectedChannelIndex(), 2);
    EXPECT_EQ(strip(2).eqPreset()->presetKind(), QStringLiteral("eqch"));
    EXPECT_EQ(strip(21).eqPreset()->presetName(), QStringLiteral("Bright"));
    EXPECT_TRUE(strip(3).eqPreset()->presetName().isEmpty());
}

// ---- I/O devices on inputs, stereo reports, moves and onboarding --------------------------

TEST_F(MixerModelTest, AReportedDeviceTakesItsChannelAndIsNamedByItsId)
{
    connectAs("rivob", MixerModel::RIVOB);
    ASSERT_NO_FATAL_FAILURE(sendTheSystem());
    // The name at the start of the id decides the instrument. Leading blanks are passed over, and
    // names written in capitals or in small letters are both recognised. An id with no known name
    // still takes its channel, with an unknown instrument and an empty text. The file name keeps
    // the id as it came, blanks included.
    struct Case
    {
        QString id;
        int instrument;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral("Varet-0042"), InstrumentBase::Mic, QStringLiteral("Varex Mic")},
        {QStringLiteral("  lunet 7"), InstrumentBase::Mic, QStringLiteral("Lunex Mic")},
        {QStringLiteral("EBRIN1"), InstrumentBase::Ebrin, QStringLiteral("Ebrin Mic")},
        {QStringLiteral("vomo_di_3"), InstrumentBase::DI, QStringLiteral("Vomo nesko")},
        {QStringLiteral("Stagebox"), InstrumentBase::UnKnown, QString()},
    };
    QSignalSpy found(model.get(), &MixerModel::ioNexaInputFound);
    int channel = 0;
    for (const Case& c : cases) {
        model->addInputChannel(channel, c.id);
        ASSERT_EQ(found.count(), channel + 1) << c.id.toStdString();
        EXPECT_EQ(found.last().at(3).toString(), c.text) << c.id.toStdString();
        EXPECT_EQ(strip(channel).instrument(), c.instrument) << c.id.toStdString();
        EXPECT_TRUE(strip(channel).ioNexaDevice());
        EXPECT_TRUE(QFile::exists(deviceFile(c.id + QStringLiteral(".json"))));
        ++channel;
    }
    // The same device again on its channel changes nothing; on another it moves there.
    model->addInputChannel(0, QStringLiteral("Varet-0042"));
    EXPECT_EQ(found.count(), channel);
    model->addInputChannel(9, QStringLiteral("Varet-0042"));
    // A device sits on one channel at a time, so the move empties the old strip. If strip 0 kept
    // the id, both strips would record their changes into the same device file.
    EXPECT_TRUE(strip(0).deviceId().isEmpty());
    EXPECT_TRUE(strip(0).isEmpty());
    EXPECT_EQ(strip(9).deviceId(), QStringLiteral("Varet-0042"));
}

// Index 0 marks the lower channel of a pair and 1 the higher, so a report of 0 for input 3 pairs
// it with input 4 under the id 403, and -1 takes the pair apart again. A RivoB's inputs end at 11,
// which makes 12 the first index to be refused.
TEST_F(MixerModelTest, TheMixersStereoReportsPairAndUnpair)
{
    connectAs("rivob", MixerModel::RIVOB);
    fake->send("SETD^i.3.stereoIndex^0\n");
    ASSERT_TRUE(waitFor([&] { return model->pairs().size() == 1; }));
    EXPECT_EQ(model->pairs().first()->pairId(), 403);
    fake->send("SETD^i.3.stereoIndex^-1\n");
    ASSERT_TRUE(waitFor([&] { return model->pairs().isEmpty(); }));
    EXPECT_TRUE(rowIndices().contains(3));
    EXPECT_TRUE(rowIndices().contains(4));
    // Outside the inputs of the model nothing happens.
    model->handleStereoCommand(12, 0);
    EXPECT_TRUE(model->pairs().isEmpty());
}

// The move changes the files by itself, without a save by the test. If ch2 stayed behind, the next
// load would bring the instrument back on its old channel as well as on the new one.
TEST_F(MixerModelTest, MovingAChannelMovesItsFile)
{
    connectAs("rivob", MixerModel::RIVOB);
    model->addInstrumentAtChannelSlot(2, InstrumentBase::Piano, InstrumentBase::Keyboard);
    strip(2).setGain(0.4);
    model->moveChannel(2, 5);
    EXPECT_FALSE(QFile::exists(systemFolder() + QStringLiteral("/ch2")));
    EXPECT_TRUE(QFile::exists(systemFolder() + QStringLiteral("/ch5")));
    EXPECT_TRUE(strip(2).isEmpty());
    EXPECT_EQ(strip(5).instrument(), int(InstrumentBase::Piano));
    EXPECT_DOUBLE_EQ(strip(5).gain(), 0.4);
}

TEST_F(MixerModelTest, RememberedMixerIsReconnectedOnceForItsModel)
{
    writeFile(g_genericDataLocation + QStringLiteral("/lastMixerIPAndTypeFile.json"),
              R"({"ipAddress": "127.0.0.1", "rivoModel": "rivob"})");
    // SetUp built its model before this file existed, and the remembered mixer is read during
    // construction, so a new model is needed.
    model.reset();
    model = std::make_unique<MixerModel>(fastTimings());
    // The remembered mixer is a RivoB, so with a RivoC system loaded it is left alone: the address
    // stays stored and no connection is opened. With a RivoB system it is used and cleared, which
    // is why the last call does nothing more.
    model->finishLoading(systemFolder(), MixerModel::RIVOC);
    model->connectToLastDeviceConnected();
    EXPECT_EQ(model->lastMixerIp(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(fake->connectionCount(), 0);

    QSignalSpy address(model.get(), &MixerModel::ipAddressChanged);
    model->finishLoading(systemFolder(), MixerModel::RIVOB);
    model->connectToLastDeviceConnected();
    EXPECT_EQ(address.count(), 1);
    EXPECT_TRUE(model->lastMixerIp().isEmpty());
    ASSERT_TRUE(waitFor([&] { return fake->received("PRESETLIST^fxroom"); }));
    model->connectToLastDeviceConnected();
    EXPECT_EQ(address.count(), 1);
}

TEST_F(MixerModelTest, OnboardingPutsTheChosenInstrumentTypeOnTheFirstChannel)
{
    // The type chosen in the menu decides which instrument the tip puts on the first channel:
    // Vocal gives Speech, Drums would give Overhead. A type must therefore be selected before the
    // step is handled.
    connectAs("rivob", MixerModel::RIVOB);
    model->setSelectedInstrumentTypeIndex(InstrumentBase::Vocal);
    model->setAuxSendMode(true);
    model->handleOnboardingStep(QStringLiteral("OB_CHANNEL_STRIP"));
    EXPECT_FALSE(model->auxSendMode());
    EXPECT_EQ(strip(0).instrument(), int(InstrumentBase::Speech));

    // With the first channel paired the tour moves on to the master instead, through the
    // application's tour.
    ApplicationState state(nullptr, nullptr);
    model->setContext(&state);
    model->pair(0, 1);
    model->setSelectedInstrumentTypeIndex(InstrumentBase::Drums);
    // The tour is the process's: no tip of it is seen or current yet.
    OnBoardingWizard::instance()->reset();
    QSignalSpy steps(OnBoardingWizard::instance(), &OnBoardingWizard::currentStepChanged);
    model->handleOnboardingStep(QStringLiteral("OB_CHANNEL_STRIP"));
    EXPECT_NE(strip(0).instrument(), int(InstrumentBase::Overhead));
    ASSERT_GE(steps.count(), 1);
    EXPECT_EQ(steps.first().at(0).toString(), QStringLiteral("OB_MASTER_BUTTON"));
    // A message that already begins with IONEXA^ goes out as it is, and other text gets that
    // prefix. The comparison heeds case, so ionexa^scan leaves as IONEXA^ionexa^scan.
    model->sendIoNexaMessage(QStringLiteral("IONEXA^scan"));
    model->sendIoNexaMessage(QStringLiteral("ionexa^scan"));
    EXPECT_TRUE(receivedInOrder({"IONEXA^scan", "IONEXA^ionexa^scan"}));
}

// The tour's channel strip tips need a strip on the first channel: an empty channel gets one
// of the type the instrument menu shows, but a channel the mixer reports as set up is
// explained as it is, and nothing is sent that would replace it.
TEST_F(MixerModelTest, TheTourPutsAnInstrumentOnlyOnAnEmptyFirstChannel)
{
    connectAs("rivob", MixerModel::RIVOB);
    fake->send("SETS^i.0.instrument^Keyboard:Piano\nSETD^i.0.mix^0.3\nSETS^i.0.name^Keys\n");
    // The three lines are handled in the order they were sent, so waiting for the name, the last
    // of them, covers the instrument and the level too.
    ASSERT_TRUE(waitFor([&] { return strip(0).userName() == QStringLiteral("Keys"); }));
    ASSERT_EQ(strip(0).instrument(), int(InstrumentBase::Piano));
    // The expected list is empty: not even a line that repeats the channel's present values may be
    // sent.
    EXPECT_EQ(firstChannelLines(walkTheMixerTour()), QList<QByteArray>());
    EXPECT_EQ(strip(0).instrument(), int(InstrumentBase::Piano));
    EXPECT_EQ(strip(0).getInstrumentType(), int(InstrumentBase::Keyboard));
    EXPECT_DOUBLE_EQ(strip(0).gain(), 0.3);
    EXPECT_EQ(strip(0).userName(), QStringLiteral("Keys"));

    // The mixer empties the channel: now the tour shows a strip there.
    fake->send("SETS^i.0.instrument^\n");
    ASSERT_TRUE(waitFor([&] { return strip(0).isEmpty(); }));
    const QList<QByteArray> lines = walkTheMixerTour();
    EXPECT_EQ(strip(0).instrument(), int(InstrumentBase::Overhead));
    EXPECT_TRUE(lines.contains("SETS^i.0.instrument^Drums:Overhead"));
}

// Without a mixer the stored system's first channel is the user's work just the same: the
// tour keeps it and its file.
TEST_F(MixerModelTest, TheTourKeepsTheStoredSystemsFirstChannelWithoutAMixer)
{
    // No connection is opened in this test. The rows come from this call alone, and the instrument
    // below is placed on channel 0 by its number.
    model->finishLoading(systemFolder(), MixerModel::RIVOB, true);
    model->addInstrumentAtChannelSlot(0, InstrumentBase::Piano, InstrumentBase::Keyboard);
    strip(0).setGain(0.3);
    model->saveSystemData();
    const QString file = systemFolder() + QStringLiteral("/ch0");
    const QByteArray stored = readFile(file);
    ASSERT_FALSE(stored.isEmpty());

    EXPECT_EQ(firstChannelLines(walkTheMixerTour()), QList<QByteArray>());
    EXPECT_EQ(strip(0).instrument(), int(InstrumentBase::Piano));
    EXPECT_DOUBLE_EQ(strip(0).gain(), 0.3);
    // The second save has to give the same bytes, which covers the settings that are not compared
    // one by one above.
    model->saveSystemData();
    EXPECT_EQ(readFile(file), stored);
}

TEST_F(MixerModelTest, ARestoredSnapshotLandsOnTheStripsTheModelOwns)
{
    connectAs("rivob", MixerModel::RIVOB);
    strip(1).setUserName(QStringLiteral("Keys"));
    model->setMode(MixerModel::ModeGroups);
    // Slot 1 holds a reverb when the snapshot is taken and a delay when it is restored. The
    // snapshot leaves the engines out, so the delay has to survive the restore; the guarded
    // pointer would turn null if it were deleted.
    model->onUpdateFxModel(0, 0);
    const QVariant snapshot = model->serialize();
    EXPECT_FALSE(snapshot.toMap().contains(QStringLiteral("fxModel1")));
    model->onUpdateFxModel(1, 0);
    QPointer<FxModel> engine = model->fxModel1();
    // A restore has to write into the strips that exist. If it made new ones, rows and screens
    // would go on pointing at the old, and this count would grow.
    const int children = model->findChildren<MixerChModel*>().size();

    strip(1).setUserName(QString());
    model->deserialize(snapshot);
    EXPECT_EQ(strip(1).userName(), QStringLiteral("Keys"));
    EXPECT_EQ(model->findChildren<MixerChModel*>().size(), children);
    EXPECT_EQ(model->fxModel1(), engine.data());
    // The view is not restored. It showed the groups both when the snapshot was taken and just
    // before the restore, yet it ends on the main mix in edit mode.
    EXPECT_EQ(model->mode(), MixerModel::ModeMainLR);
    EXPECT_TRUE(model->editMixer());
}

TEST_F(MixerModelTest, MasterStripsSendNothingForTheChannelsTheyStandFor)
{
    connectAs("rivob", MixerModel::RIVOB);
    model->addInstrumentAtChannelSlot(2, InstrumentBase::Piano, InstrumentBase::Keyboard);
    model->addInstrumentAtChannelSlot(3, InstrumentBase::Organ, InstrumentBase::Keyboard);
    // Without this wait the instruments' own lines could arrive after the count below and be
    // mistaken for lines sent by a master strip.
    ASSERT_TRUE(waitFor([&] { return fake->received("SETS^i.3.instrument^Keyboard:Organ"); }));
    const int before = fake->texts().size();
    select({2, 3});
    model->group();
    model->pair(5, 6);
    model->unPair(605);
    model->unGroup(2);
    strip(1).setGain(0.125); // a marker: everything before it has reached the fake
    ASSERT_TRUE(waitFor([&] { return fake->received("SETD^i.1.mix^0.125"); }));
    // Setting up a master strip or taking it down must neither repeat the instrument of a channel
    // it covers nor send a line for input -1, which names no channel.
    for (const QByteArray& text : fake->texts().mid(before)) {
        EXPECT_FALSE(text.startsWith("SETS^i.2.instrument") || text.startsWith("SETS^i.3.instrument") ||
                     text.contains("i.-1."))
            << text.constData();
    }
}

TEST_F(MixerModelTest, APresetFileIsWrittenOnlyWhenItsDataChanges)
{
    connectAs("rivob", MixerModel::RIVOB);
    const QString presetFile = deviceFile(QStringLiteral("DEV3.preset"));
    strip(6).setDeviceId(QStringLiteral("DEV3"));
    strip(6).preset()->loadPresetFromJsonData(QStringLiteral("Warm"), R"({".eq.b1.gain": 0.5})", false);
    model->writeChannelPresetData(6);
    ASSERT_EQ(QJsonDocument::fromJson(readFile(presetFile)).object(), strip(6).preset()->presetJsonData());

    // Unchanged data leaves the file alone; a file that does not parse is never overwritten.
    const QByteArray same = QJsonDocument(strip(6).preset()->presetJsonData()).toJson(QJsonDocument::Compact);
    writeFile(presetFile, same);
    model->writeChannelPresetData(6);
    EXPECT_EQ(readFile(presetFile), same);
    // This differs from a device's settings file: there, bad content is put aside and the file
    // written anew, while a broken preset file stays in its place.
    writeFile(presetFile, "{ broken");
    model->writeChannelPresetData(6);
    EXPECT_EQ(readFile(presetFile), "{ broken");

    // Reading it back makes it the channel's preset under the channel's preset name.
    writeFile(presetFile, R"({".eq.b1.gain": 0.75})");
    // The preset file holds values but no name, so the name set on the strip beforehand is the one
    // the loaded preset takes.
    strip(6).setPresetName(QStringLiteral("Stored"), true);
    model->readAndSetChannelPresetData(6);
    EXPECT_EQ(strip(6).preset()->presetName(), QStringLiteral("Stored"));
    EXPECT_DOUBLE_EQ(strip(6).preset()->presetJsonData().value(QStringLiteral(".eq.b1.gain")).toDouble(),
                     0.75);
}

// An unknown venue (9) falls back to the same preset as venue 0. The choice goes to engines that
// are reverbs, so the test needs one engine of each kind to show that the delay is passed over.
TEST_F(MixerModelTest, TheVenueChoosesTheReverbPreset)
{
    model->onUpdateFxModel(FXChannel::FXReverb, 0);
    model->onUpdateFxModel(FXChannel::FXDelay, 1);
    struct Case
    {
        int venue;
        const char* preset;
    };
    // The delay keeps its own preset.
    const QString delayPreset = model->fxModel2()->presetFx()->presetName();
    for (const Case& c : {Case{2, "Medium Hall"}, Case{3, "Small Room"}, Case{0, "Default Reverb"},
                          Case{9, "Default Reverb"}}) {
        model->setFxVenueType(c.venue);
        EXPECT_EQ(model->fxModel1()->presetFx()->presetName(), QLatin1String(c.preset)) << c.venue;
        EXPECT_EQ(model->fxModel2()->presetFx()->presetName(), delayPreset);
    }
    // The second slot changes from a delay to a reverb, and the venue now reaches it as well: what
    // counts is the kind of engine, not the number of its slot. Events that are already queued are
    // handled before the venue is set.
    model->onUpdateFxModel(FXChannel::FXReverb, 1);
    QCoreApplication::processEvents();
    model->setFxVenueType(3);
    EXPECT_EQ(model->fxModel2()->presetFx()->presetName(), QStringLiteral("Small Room"));
}

TEST_F(MixerModelTest, SettingsOfTheWrongTypeApplyTheirDefaults)
{
    connectAs("rivob", MixerModel::RIVOB);
    // Level and mute start away from their defaults. If a value of the wrong type were merely
    // skipped, 0.8 and the mute would still be there at the end.
    strip(7).setGain(0.8);
    strip(7).setMute(true);
    // The two raw strings join into one object. It has text, null, an array and an object where
    // other types belong, and numbers beyond a setting's range; 1e300, for example, does not fit
    // into an int.
    writeFile(deviceFile(QStringLiteral("DEV4.json")),
              R"({"gain":"loud","mute":"yes","userName":5,"preamp":null,"selectedPresetIndex":1e300,)"
              R"("pan":[0.1],"inputName":{"a":1},"fxReverb":-1e308})");
    strip(7).setDeviceId(QStringLiteral("DEV4"));
    model->readAndSetChannelData(7);
    EXPECT_DOUBLE_EQ(strip(7).gain(), 0.0);
    EXPECT_FALSE(strip(7).mute());
    EXPECT_TRUE(strip(7).userName().isEmpty());
    EXPECT_DOUBLE_EQ(strip(7).pan(), 0.0);
    EXPECT_TRUE(receivedInOrder({"SETD^i.7.mix^0", "SETD^i.7.mute^0"}));
}

TEST_F(MixerModelTest, MastersAndEffectsPresetsInTheSavedSystem)
{
    connectAs("rivob", MixerModel::RIVOB);
    SpeakersModeModel speakers;
    MasterAux masterAux(*model, speakers);
    const QList<AuxMasterModel*> auxMasters = masterAux.auxChannels();
    auxMasters.at(1)->setGain(0.6);
    auxMasters.at(2)->setMute(true);
    // An aux master's level takes when the link brings its line back.
    ASSERT_TRUE(waitFor([&] { return auxMasters.at(1)->gain() == 0.6; }));
    model->masterChModel()->setGain(0.5);
    model->onUpdateFxModel(FXChannel::FXReverb, 0);
    model->onUpdateFxModel(FXChannel::FXDelay, 1);
    model->onPresetNameList(QStringLiteral("fxrev"), {QStringLiteral("f:Plate")});
    model->fxModel1()->presetFx()->loadPresetFromJsonData(QStringLiteral("Plate"), R"({".par1":0.3})", true);
    model->saveSystemData();

    // The numbers in the keys do not all count alike. auxMasterGain1 is the bus with index 1 and
    // Fx1 the return with index 1, so both count from 0. fxPreset1 belongs to fxModel1, the first
    // engine, and so counts from 1.
    const QJsonObject masters = QJsonDocument::fromJson(readFile(systemFolder() + "/auxAndMaster")).object();
    EXPECT_DOUBLE_EQ(masters.value(QStringLiteral("masterChannelGain")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(masters.value(QStringLiteral("auxMasterGain1")).toDouble(), 0.6);
    EXPECT_TRUE(masters.value(QStringLiteral("auxMasterMute2")).toBool());
    EXPECT_FALSE(masters.contains(QStringLiteral("auxMasterGain4"))); // a RivoB has four aux buses
    const QJsonObject presets = QJsonDocument::fromJson(readFile(systemFolder() + "/fxPreset")).object();
    EXPECT_EQ(presets.value(QStringLiteral("fxPreset1Name")).toString(), QStringLiteral("Plate"));
    EXPECT_TRUE(presets.value(QStringLiteral("fxPreset1IsFactoryPreset")).toBool());
    EXPECT_FALSE(presets.contains(QStringLiteral("fxPreset2"))); // the second engine is a delay
    const QJsonObject returns = QJsonDocument::fromJson(readFile(systemFolder() + "/fxChannelData")).object();
    EXPECT_EQ(returns.value(QStringLiteral("Fx1")).toObject().value(QStringLiteral("fxType")).toInt(), 1);

    // Applied by itself, the file sends each stored value straight: no full level, no unmute on
    // the way to it.
    QSignalSpy handed(model->mixerConnect(), &MixerConnect::requestAppendCommand);
    model->loadAuxAndMasterData();
    QList<QByteArray> lines;
    for (const QList<QVariant>& args : handed) {
        lines.append(args.at(0).toByteArray());
    }
    // The whole list is compared, so an extra line fails as well as a missing one. The main master
    // comes first, then the buses 0 to 3, each with level, solo and mute. Bus 1 has the one level
    // and bus 2 the one mute that were set above.
    EXPECT_EQ(lines,
              (QList<QByteArray>{"SETD^m.mix^0.5", "SETD^mgmask^0", "SETD^a.0.mix^0", "SETD^a.0.solo^0",
                                 "SETD^a.0.mute^0", "SETD^a.1.mix^0.6", "SETD^a.1.solo^0", "SETD^a.1.mute^0",
                                 "SETD^a.2.mix^0", "SETD^a.2.solo^0", "SETD^a.2.mute^1", "SETD^a.3.mix^0",
                                 "SETD^a.3.solo^0", "SETD^a.3.mute^0"}));

    // A missing master gain loads as 0; aux values of the wrong type are skipped.
    writeFile(systemFolder() + "/auxAndMaster", R"({"auxMasterGain1":"high","auxMasterMute2":false})");
    model->loadSystemData(systemFolder());
    EXPECT_DOUBLE_EQ(model->masterChModel()->gain(), 0.0);
    EXPECT_FALSE(auxMasters.at(2)->mute());
    // The reset level stays whole: the link's echo carries it in six figures, as it was sent.
    ASSERT_TRUE(waitFor([&] { return !model->systemBusy(); }));
    // The text "high" is skipped, so bus 1 keeps the level that the load's reset gave it. In six
    // figures that level is 0.764706, and if the echo were stored, the ten digits expected here
    // would be lost.
    EXPECT_EQ(auxMasters.at(1)->gain(), 0.7647058824);
}

// ---- Files on a disk that fails -------------------------------------------------------------

// Every file of the mixer model goes through the checked writer: on a disk that takes the
// bytes and then fails (the flush, or part of the write), each save says why and leaves the
// previous file whole.
TEST_F(MixerModelTest, SavesOnAFailingDiskKeepThePreviousFilesAndSayWhy)
{
    connectAs("rivob", MixerModel::RIVOB);
    model->addInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    strip(0).setGain(0.3);
    model->saveSystemData();
    const QString folder = systemFolder();
    const QString lastMixer = LastMixerFile::path();
    const QString presetFile = folder + QStringLiteral("/strip.json");
    ASSERT_TRUE(strip(0).preset()->savePresetToFileLocation(folder, QStringLiteral("strip.json")));
    const QStringList files = {folder + QStringLiteral("/ch0"), folder + QStringLiteral("/auxAndMaster"),
                               folder + QStringLiteral("/lineInData"), lastMixer, presetFile};
    QMap<QString, QByteArray> before;
    for (const QString& file : files) {
        // A missing file would read as empty before and after, and the comparison further down
        // would then pass without proving anything.
        before[file] = readFile(file);
        ASSERT_FALSE(before[file].isEmpty()) << file.toStdString();
    }

    using Step = Ombrel::AtomicFileWriter::Step;
    // The faults strike at different moments: at the flush, when the bytes have been taken, at the
    // very first byte, and at byte 20 in the middle of the content.
    const std::pair<Step, std::uint64_t> faults[] = {{Step::Sync, 0}, {Step::Write, 0}, {Step::Write, 20}};
    for (const auto& [step, atByte] : faults) {
        SCOPED_TRACE(atByte);
        LogCapture log;
        Ombrel::AtomicFileWriter::injectFault({"", step, atByte});
        // These values differ from the saved ones, so a save that got through would change the
        // bytes of the files compared below.
        strip(0).setGain(0.7);
        model->getLineInChannel()->setGain(0.1);
        model->saveSystemData();
        EXPECT_FALSE(
            LastMixerFile::write(lastMixer, {QStringLiteral("127.0.154.9"), QStringLiteral("rivoc")}));
        EXPECT_FALSE(strip(0).preset()->savePresetToFileLocation(folder, QStringLiteral("strip.json")));
        Ombrel::AtomicFileWriter::clearFault();
        for (const QString& file : files) {
            EXPECT_EQ(readFile(file), before[file]) << file.toStdString();
        }
        EXPECT_TRUE(log.contains(QStringLiteral("Cannot save ") + folder + QStringLiteral("/ch0: ")));
        EXPECT_TRUE(log.contains(QStringLiteral("Cannot save ") + folder + QStringLiteral("/lineInData: ")));
        // The logged reason has to come from the step that failed; this text would mean that the
        // cause was lost before it was reported.
        EXPECT_FALSE(log.contains(QStringLiteral("Unknown error")));
    }
}

// A system file that does not read is the user's data: the next save keeps it beside the new
// file, and when not even that copy can be written the file stays as it is.
TEST_F(MixerModelTest, ASystemFileThatDoesNotReadIsKeptBeforeItIsReplaced)
{
    connectAs("rivob", MixerModel::RIVOB);
    const QString file = systemFolder() + QStringLiteral("/auxAndMaster");
    const QByteArray damaged = "{\"masterChannelGain\": 0.5, \"auxMasterGain0\": ";

    writeFile(file, damaged);
    // The fault is aimed by name at the copy alone. If the file were replaced although its copy
    // could not be completed, the user's bytes would be gone for good. So it has to stay as it
    // was, and no partly written copy may be left beside it.
    Ombrel::AtomicFileWriter::injectFault({"auxAndMaster.invalid", Ombrel::AtomicFileWriter::Step::Sync});
    model->saveSystemData();
    Ombrel::AtomicFileWriter::clearFault();
    EXPECT_EQ(readFile(file), damaged);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".invalid")));

    // With the fault cleared, the same call puts the damaged bytes into the copy and writes a
    // readable file in their place.
    model->saveSystemData();
    EXPECT_EQ(readFile(file + QStringLiteral(".invalid")), damaged);
    EXPECT_TRUE(
        QJsonDocument::fromJson(readFile(file)).object().contains(QStringLiteral("masterChannelGain")));
}
