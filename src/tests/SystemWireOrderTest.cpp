// What a Send and a Load put on the wire: two RivoB systems made and saved by the application,
// each with muted and open inputs, a muted or open main and muted and open aux masters. Sent to
// the mixer from the question of a start again, loaded in turn while connected, and loaded in
// turn with no mixer: the mixer is sent each control's value once, the system's own and no other
// (no reset value, no full level before the stored one), and a mute that ends on goes before the
// levels of its strip while one that ends off goes after them. The strips show the systems'
// values afterwards and the files stay byte for byte. A new system the connect wizard makes from
// another desk while one is connected sends neither desk the defaults it starts from.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "SoundBatch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QSignalSpy>

#include <vector>

using namespace Nestra;

namespace {

struct Input
{
    int channel;
    double preamp;
    double gain;
    bool mute;
    double aux0;
    bool aux0Mute;
};

struct AuxMaster
{
    int aux;
    double gain;
    bool mute;
    bool solo;
};

struct System
{
    QString name;
    std::vector<Input> inputs;
    double master;
    bool masterMute;
    std::vector<AuxMaster> auxMasters;
};

// Two systems that differ in every control the test follows.
const System Stage = {
    QStringLiteral("Stage"),
    {{0, 0.6, 0.724159, true, 0.5, false}, {1, 0.3, 0.55, false, 0.8, true}, {2, 0.45, 0.9, true, 0.0, true}},
    0.6,
    true,
    {{0, 0.8, true, false}, {1, 0.45, false, true}, {2, 0.9, true, true}, {3, 0.3, false, false}}};
const System Club = {
    QStringLiteral("Club"),
    {{0, 0.2, 0.4, false, 0.25, true}, {1, 0.5, 0.35, true, 0.6, false}, {2, 0.7, 0.1, false, 0.9, false}},
    0.5,
    false,
    {{0, 0.35, false, true}, {1, 0.65, true, false}, {2, 0.2, false, false}, {3, 0.95, true, true}}};

// An input neither system uses: its level marks how far the link got.
constexpr int MarkerInput = 11;

QByteArray numberLine(const QByteArray& path, double value)
{
    return MixerLine::setNumber(path, value);
}

QByteArray flagLine(const QByteArray& path, bool on)
{
    return MixerLine::setValue(path, on ? "1" : "0");
}

// The lines the system's values go in, each to be sent once.
QList<QByteArray> systemLines(const System& system)
{
    QList<QByteArray> lines;
    for (const Input& input : system.inputs) {
        const QByteArray strip = "i." + QByteArray::number(input.channel);
        lines << numberLine(strip + ".gain", input.preamp) << numberLine(strip + ".mix", input.gain)
              << flagLine(strip + ".mute", input.mute) << numberLine(strip + ".aux.0.value", input.aux0)
              << flagLine(strip + ".aux.0.mute", input.aux0Mute);
    }
    lines << numberLine("m.mix", system.master)
          << MixerLine::setValue("mgmask", system.masterMute ? "8388608" : "0");
    for (const AuxMaster& aux : system.auxMasters) {
        const QByteArray strip = "a." + QByteArray::number(aux.aux);
        lines << numberLine(strip + ".mix", aux.gain) << flagLine(strip + ".mute", aux.mute)
              << flagLine(strip + ".solo", aux.solo);
    }
    return lines;
}

// The batch a Send or a Load handed on holds the system's values, each control once, and each
// strip's mutes around its levels as they end: before them when on, after them when off.
void expectSoundBatch(const QList<QByteArray>& batch, const System& system)
{
    EXPECT_EQ(OmbrelTest::soundBatchProblems(batch, systemLines(system)), QStringList())
        << system.name.toStdString();
}

class SystemWireOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        fake.runEngines("rivob");
        answerPresetRequests(fake);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    // A line behind everything handed to the link so far; returns once its echo is on the strip
    // (and, connected, once the mixer has it).
    QByteArray settle(SavedSystemsRun& run, bool connected)
    {
        return settle(run, connected ? &fake : nullptr);
    }
    QByteArray settle(SavedSystemsRun& run, const FakeMixer* mixer)
    {
        const QByteArray line =
            numberLine("i." + QByteArray::number(MarkerInput) + ".mix", 0.001 * ++markers);
        run.mixer.appendCommand(line);
        const double value = 0.001 * markers;
        EXPECT_TRUE(OmbrelTest::waitFor([&] {
            return (!mixer || mixer->received(line)) && run.mixer.getChModel(MarkerInput)->gain() == value;
        }));
        return line;
    }

    // The start again asks whether to send Stage, in use at the quit, to the remembered mixer.
    static void startAgain(SavedSystemsRun& run)
    {
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return asked.count() > 0; }));
        ASSERT_EQ(run.list.currentSystemName(), Stage.name);
    }

    // The question's Send, over once the mixer has read the system.
    static void send(SavedSystemsRun& run)
    {
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() > 0; }));
    }

    // The lines of a list from the line after `from` up to the line `to`.
    static QList<QByteArray> between(const QList<QByteArray>& lines, const QByteArray& from,
                                     const QByteArray& to)
    {
        const int start = from.isEmpty() ? 0 : lines.lastIndexOf(from) + 1;
        return lines.mid(start, lines.lastIndexOf(to) - start);
    }

    // The simulation has made the mixer's four effects engines.
    static bool enginesMade(SavedSystemsRun& run)
    {
        return OmbrelTest::waitFor([&] {
            for (int slot = 0; slot < MixerModel::FxChannelCount; ++slot) {
                if (!run.mixer.fxModel(slot)) {
                    return false;
                }
            }
            return true;
        });
    }

    static void set(SavedSystemsRun& run, const System& system)
    {
        for (const Input& input : system.inputs) {
            run.mixer.addInstrumentAtChannelSlot(input.channel, InstrumentBase::Male, InstrumentBase::Vocal);
            MixerChModel* strip = run.mixer.getChModel(input.channel);
            strip->setInputGain(input.preamp);
            strip->setGain(input.gain);
            strip->setMute(input.mute);
            strip->setAuxSendGain(0, input.aux0);
            strip->setAuxSendMute(0, input.aux0Mute);
        }
        run.mixer.masterChModel()->setGain(system.master);
        run.mixer.masterChModel()->setMute(system.masterMute);
        for (const AuxMaster& aux : system.auxMasters) {
            AuxMasterModel* strip = run.mixer.auxMasterModels().at(aux.aux);
            strip->setGain(aux.gain);
            strip->setMute(aux.mute);
            strip->setSolo(aux.solo);
        }
    }

    // The strips show the system.
    static void expectShown(SavedSystemsRun& run, const System& system)
    {
        SCOPED_TRACE(system.name.toStdString());
        for (const Input& input : system.inputs) {
            const MixerChModel* strip = run.mixer.getChModel(input.channel);
            EXPECT_DOUBLE_EQ(strip->inputGain(), input.preamp) << input.channel;
            EXPECT_DOUBLE_EQ(strip->gain(), input.gain) << input.channel;
            EXPECT_EQ(strip->mute(), input.mute) << input.channel;
            EXPECT_DOUBLE_EQ(strip->auxSendGain(0), input.aux0) << input.channel;
            EXPECT_EQ(strip->auxSendMute(0), input.aux0Mute) << input.channel;
        }
        EXPECT_DOUBLE_EQ(run.mixer.masterChModel()->gain(), system.master);
        EXPECT_EQ(run.mixer.masterChModel()->mute(), system.masterMute);
        for (const AuxMaster& aux : system.auxMasters) {
            const AuxMasterModel* strip = run.mixer.auxMasterModels().at(aux.aux);
            EXPECT_DOUBLE_EQ(strip->gain(), aux.gain) << aux.aux;
            EXPECT_EQ(strip->mute(), aux.mute) << aux.aux;
            EXPECT_EQ(strip->solo(), aux.solo) << aux.aux;
        }
    }

    // The two systems made offline and set by the user, Stage in use at the quit; the mixer is
    // remembered, so the next start connects it and asks.
    void makeTheSystems()
    {
        {
            SavedSystemsRun run(folder.path(), 50);
            for (const System* system : {&Club, &Stage}) {
                run.list.createNewSystem(system->name);
                run.list.editingLobbySystem()->setSystemTypeIndex(2);
                run.list.addSystemToExistingList(true);
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(system->name); }));
                ASSERT_TRUE(enginesMade(run));
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
                set(run, *system);
                settle(run, false);
                ASSERT_NO_FATAL_FAILURE(expectShown(run, *system));
                run.mixer.saveSystemData();
            }
        }
        ASSERT_TRUE(LastMixerFile::write(LastMixerFile::path(),
                                         {QStringLiteral("127.0.0.1"), QStringLiteral("rivob")}));
        stored = SavedSystemsRun::storedFiles(folder.path());
    }

    void expectFilesKept()
    {
        const QMap<QString, QByteArray> now = SavedSystemsRun::storedFiles(folder.path());
        EXPECT_EQ(now.keys(), stored.keys());
        expectStoredFilesKept(now);
    }
    void expectStoredFilesKept(const QMap<QString, QByteArray>& now)
    {
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
        }
    }

    PrivateDataFolder folder;
    FakeMixer fake{"SETS^model^rivob\n"};
    QMap<QString, QByteArray> stored;
    int markers = 0;
};

// The start again asks; the Send from the question, then Loads in turn while connected.
TEST_F(SystemWireOrderTest, ASendAndLoadsWhileConnectedSendEachValueOnceAndMuteFirst)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        const int session = fake.connectionCount();
        QByteArray mark = settle(run, true);

        ASSERT_NO_FATAL_FAILURE(send(run));
        QByteArray next = settle(run, true);
        const QList<QByteArray> send = between(fake.commands(session), mark, next);
        expectSoundBatch(send, Stage);
        expectShown(run, Stage);

        for (const System* system : {&Club, &Stage}) {
            mark = next;
            run.list.loadSystem(run.rowOf(system->name));
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(system->name); }));
            EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Sent);
            next = settle(run, true);
            expectSoundBatch(between(fake.commands(session), mark, next), *system);
            expectShown(run, *system);
        }
    }
    expectFilesKept();
}

// With no mixer the simulation answers: what the Loads hand to the link is as sound. Then the
// mixer is connected to be sent the system in use, as its session opens.
TEST_F(SystemWireOrderTest, LoadsWithNoMixerAndASendAtTheOpeningSendEachValueOnceAndMuteFirst)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    QFile::remove(LastMixerFile::path());
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        QByteArray next;
        for (const System* system : {&Club, &Stage}) {
            const QByteArray mark = next;
            ASSERT_TRUE(run.load(system->name));
            // The simulation's engines, made after the first Load, take the system's presets.
            ASSERT_TRUE(enginesMade(run));
            next = settle(run, false);
            expectSoundBatch(between(run.sent(), mark, next), *system);
            expectShown(run, *system);
        }

        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        run.list.chooseOpening(SessionOpening::Send);
        run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() > 0; }));
        next = settle(run, true);
        expectSoundBatch(between(fake.commands(fake.connectionCount()), QByteArray(), next), Stage);
        expectShown(run, Stage);
    }
    expectFilesKept();
}

// The lines of a list that set a value of the mixer's strips and masters (the link's own
// settings aside).
QList<QByteArray> valueLines(const QList<QByteArray>& lines)
{
    QList<QByteArray> values;
    for (const QByteArray& line : lines) {
        const QByteArray path = OmbrelTest::soundBatchPath(line);
        if (!path.isEmpty() && !path.startsWith("settings.")) {
            values << line;
        }
    }
    return values;
}

// A desk that holds a system, as the lines a mixer takes it in: its inputs' instruments and the
// system's values.
QByteArray deskLines(const System& system)
{
    QByteArray lines;
    for (const Input& input : system.inputs) {
        lines += "SETS^i." + QByteArray::number(input.channel) + ".instrument^Vocal:Male\n";
    }
    for (const QByteArray& line : systemLines(system)) {
        lines += line + '\n';
    }
    return lines;
}

class SystemWireOrderNewSystemTest : public SystemWireOrderTest,
                                     public ::testing::WithParamInterface<const char*>
{};

// Connected to the remembered mixer, which was sent Stage, the connect wizard makes a new system,
// Gig, from another desk, of the model given, that holds Club. The desk left keeps Stage: it is
// sent nothing of the new system, neither the defaults Gig starts from nor a Load of them, and
// the desk connected is sent none of it either. Gig shows Club at the desk's opening and stores
// it: loaded later with no mixer it shows Club again; Stage's and Club's files stay as they were.
TEST_P(SystemWireOrderNewSystemTest, ANewSystemFromAnotherDeskSendsNoDeskTheDefaultsItStartsFrom)
{
    const QByteArray model = GetParam();
    const QString gig = QStringLiteral("Gig");
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    FakeMixer desk{"SETS^model^" + model + '\n', QHostAddress(QStringLiteral("127.0.0.2")), fake.port()};
    ASSERT_TRUE(desk.listening()) << desk.errorString().toStdString();
    desk.answerKeepAlive = true;
    desk.runEngines(model);
    answerPresetRequests(desk);
    desk.send(deskLines(Club));
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        ASSERT_NO_FATAL_FAILURE(send(run));
        const int left = fake.connectionCount();
        settle(run, true);
        const int sentBefore = fake.commands(left).size();

        QSignalSpy opened(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.setSelectedIpAddress(QStringLiteral("127.0.0.2"));
        run.list.setSelectedRivoModel(QString::fromLatin1(model));
        run.list.chooseOpening(SessionOpening::New);
        run.list.createNewSystemAndSync(gig, QString::fromLatin1(model));
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return opened.count() > 0 && desk.clientConnected() && !fake.clientConnected(); }));
        const QByteArray mark = settle(run, &desk);
        EXPECT_EQ(run.list.currentSystemName(), gig);
        EXPECT_EQ(valueLines(fake.commands(left).mid(sentBefore)), QList<QByteArray>()) << "the desk left";
        EXPECT_EQ(valueLines(between(desk.commands(), QByteArray(), mark)), QList<QByteArray>())
            << "the desk connected";
        for (const QByteArray& line : systemLines(Stage)) {
            EXPECT_EQ(fake.held(OmbrelTest::soundBatchPath(line)), line.mid(line.lastIndexOf('^') + 1))
                << "the desk left holds " << line.constData();
        }
        expectShown(run, Club);
    }
    expectStoredFilesKept(SavedSystemsRun::storedFiles(folder.path()));
    QFile::remove(LastMixerFile::path());
    {
        SavedSystemsRun run(folder.path(), 50);
        ASSERT_TRUE(run.load(gig));
        expectShown(run, Club);
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, SystemWireOrderNewSystemTest, ::testing::Values("rivob", "rivoc"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
