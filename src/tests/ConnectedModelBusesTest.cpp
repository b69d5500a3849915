// What the application writes to a mixer holds to the connected model's own effects slots,
// effects returns and aux buses: a RivoA (three engines, two buses) is sent nothing for a fourth
// slot or return, or a bus it lacks (nor for an input beyond its eight), at the connection that
// sends the system, at the connection that asks and the Send that answers, at a Load while
// connected and at a change from the screens, while a model with four engines still gets the
// fourth. On systems the application made and saved, followed on the wire, the models and the
// files.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <ostream>

using namespace Nestra;

namespace {

struct ModelCase
{
    const char* token;
    int systemType; // the system's type index, the mixer model's number
    int inputs;
    int buses;
    int engines; // effects engines, and their returns
};

// Named by its token in the test's name and its failures.
void PrintTo(const ModelCase& model, std::ostream* out)
{
    *out << model.token;
}

const ModelCase Cases[] = {
    {"rivoa", 1, 8, 2, 3},
    {"rivob", 2, 12, 4, 4},
    {"rivoc", 3, 20, 8, 4},
};

const QString Desk = QStringLiteral("Desk");
const QString Hall = QStringLiteral("Hall");

// A strip's send to an effects slot (0 to 3) and its mute, as the effects tab's tiles set them.
void setFxSend(MixerChModel& strip, int slot, double value)
{
    switch (slot) {
    case 0:
        return strip.setFxReverb(value, false, false);
    case 1:
        return strip.setFxDelay(value, false, false);
    case 2:
        return strip.setFxChorus(value, false, false);
    default:
        return strip.setFxRoom(value, false, false);
    }
}

void setFxSendMute(MixerChModel& strip, int slot, bool mute)
{
    switch (slot) {
    case 0:
        return strip.setFxReverbMute(mute, false, false);
    case 1:
        return strip.setFxDelayMute(mute, false, false);
    case 2:
        return strip.setFxChorusMute(mute, false, false);
    default:
        return strip.setFxRoomMute(mute, false, false);
    }
}

// The numbers a line's path names: the input ("i.3"), the effects slot of an input's send
// ("i.3.fx.2"), the effects return ("f.2"), the aux bus of a send ("….aux.1") or of an aux
// master ("a.1").
struct PathNumbers
{
    int input = -1;
    int slot = -1;
    int bus = -1;
};

PathNumbers numbersOf(const QByteArray& line)
{
    static const QRegularExpression value(QStringLiteral("^SET[DS]\\^([^^]*)\\^"));
    static const QRegularExpression input(QStringLiteral("^i\\.(\\d+)(\\.|$)"));
    static const QRegularExpression send(QStringLiteral("^[ilpf]\\.\\d+\\.fx\\.(\\d+)\\."));
    static const QRegularExpression fxReturn(QStringLiteral("^f\\.(\\d+)(\\.|$)"));
    static const QRegularExpression bus(QStringLiteral("^(?:[ilpf]\\.\\d+\\.aux|a)\\.(\\d+)(\\.|$)"));
    PathNumbers numbers;
    const QRegularExpressionMatch m = value.match(QString::fromLatin1(line));
    if (!m.hasMatch()) {
        return numbers;
    }
    const QString path = m.captured(1);
    if (const QRegularExpressionMatch i = input.match(path); i.hasMatch()) {
        numbers.input = i.captured(1).toInt();
    }
    if (const QRegularExpressionMatch s = send.match(path); s.hasMatch()) {
        numbers.slot = s.captured(1).toInt();
    } else if (const QRegularExpressionMatch f = fxReturn.match(path); f.hasMatch()) {
        numbers.slot = f.captured(1).toInt();
    }
    if (const QRegularExpressionMatch b = bus.match(path); b.hasMatch()) {
        numbers.bus = b.captured(1).toInt();
    }
    return numbers;
}

// The lines that name a slot, return, bus or input the model has not.
QList<QByteArray> linesForWhatItLacks(const QList<QByteArray>& lines, const ModelCase& model)
{
    QList<QByteArray> lacking;
    for (const QByteArray& line : lines) {
        const PathNumbers n = numbersOf(line);
        if (n.input >= model.inputs || n.slot >= model.engines || n.bus >= model.buses) {
            lacking.append(line);
        }
    }
    return lacking;
}

// The lines for the model's last effects slot or return.
QList<QByteArray> linesForLastSlot(const QList<QByteArray>& lines, const ModelCase& model)
{
    QList<QByteArray> last;
    for (const QByteArray& line : lines) {
        if (numbersOf(line).slot == model.engines - 1) {
            last.append(line);
        }
    }
    return last;
}

std::string joined(const QList<QByteArray>& lines)
{
    return lines.join('\n').toStdString();
}

class ConnectedModelBusesTest : public ::testing::TestWithParam<ModelCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        answerPresetRequests(fake);
        fake.runEngines(GetParam().token);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    // Two systems made offline for the case's model, a singer on CH1 of each sending to every
    // effects slot and aux bus the screens offer, each saved once all its effects engines are in.
    void makeTheSystems()
    {
        const ModelCase& model = GetParam();
        SavedSystemsRun run(folder.path(), 50);
        for (const QString& name : {Hall, Desk}) {
            SCOPED_TRACE(name.toStdString());
            run.list.createNewSystem(name);
            run.list.editingLobbySystem()->setSystemTypeIndex(model.systemType);
            run.list.addSystemToExistingList(true);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name) && !run.mixer.systemBusy(); }));
            ASSERT_TRUE(run.enginesMade()) << "effects engines still missing or empty: "
                                           << run.enginesLacking().join(QLatin1Char(' ')).toStdString();
            run.mixer.addInstrumentAtChannelSlot(0, InstrumentBase::Male, InstrumentBase::Vocal);
            MixerChModel& singer = *run.mixer.getChModel(0);
            singer.setGain(0.5);
            for (int slot = 0; slot < model.engines; ++slot) {
                setFxSend(singer, slot, 0.3 + 0.1 * slot);
            }
            for (int k = 0; k < model.buses; ++k) {
                singer.setAuxSendGain(k, 0.2);
            }
            save(run);
        }
    }

    static void save(SavedSystemsRun& run)
    {
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
    }

    // What the mixer was sent on connection since it had from lines on, checked for what the
    // model lacks and for the model's last slot and return.
    void expectTheModelsOwn(int connection, int from, const char* when) const
    {
        SCOPED_TRACE(when);
        const ModelCase& model = GetParam();
        const QList<QByteArray> lines = fake.commands(connection).mid(from);
        EXPECT_EQ(linesForWhatItLacks(lines, model), QList<QByteArray>());
        const QList<QByteArray> lastSlot = linesForLastSlot(lines, model);
        const QByteArray last = QByteArray::number(model.engines - 1);
        for (const QByteArray& path : {"SETD^i.0.fx." + last + ".value^", "SETD^f." + last + ".mix^"}) {
            EXPECT_TRUE(std::any_of(lastSlot.cbegin(), lastSlot.cend(),
                                    [&](const QByteArray& line) { return line.startsWith(path); }))
                << path.toStdString() << " not sent; the last slot's lines:\n"
                << joined(lastSlot);
        }
    }

    // The mixer holds the model's own sends of CH1 and none other.
    void expectTheMixerHoldsTheModelsOwn() const
    {
        const ModelCase& model = GetParam();
        EXPECT_FALSE(fake.held("i.0.fx." + QByteArray::number(model.engines - 1) + ".value").isNull());
        EXPECT_TRUE(fake.held("i.0.fx." + QByteArray::number(model.engines) + ".value").isNull());
        EXPECT_FALSE(fake.held("i.0.aux." + QByteArray::number(model.buses - 1) + ".value").isNull());
        EXPECT_TRUE(fake.held("i.0.aux." + QByteArray::number(model.buses) + ".value").isNull());
    }

    // The model's rows: its inputs, the Line In, the player and its effects returns.
    static void expectTheModelsRows(const MixerModel& mixer, const ModelCase& model)
    {
        EXPECT_EQ(int(mixer.rivoModel()), model.systemType);
        EXPECT_EQ(mixer.numFxReturns(), model.engines);
        EXPECT_EQ(mixer.rowCount(), model.inputs + 2 + model.engines);
    }

    PrivateDataFolder folder;
    FakeMixer fake{QByteArray("SETS^model^") + GetParam().token + '\n'};
};

// The connect wizard's Send as the mixer connects, then a Load while connected, and the start
// that connects the remembered mixer, asks, and sends on the answer: each writes the model's own
// slots, returns and buses and nothing else, and the system's files stay as they were made.
TEST_P(ConnectedModelBusesTest, TheOpeningsSendAndLoadWriteTheModelsOwnSlotsReturnsAndBuses)
{
    const ModelCase& model = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    const QMap<QString, QByteArray> made = SavedSystemsRun::storedFiles(folder.path());
    MixerLinkTimings timings = SavedSystemsRun::timings(50);
    timings.keepAliveMs = 100;
    {
        SavedSystemsRun run(folder.path(), timings);
        run.mixer.setSendDrainMs(200);
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        ASSERT_TRUE(run.load(Desk));
        run.list.chooseOpening(SessionOpening::Send);
        run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QString::fromLatin1(model.token));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1 && fake.connectionCount() == 1; }));
        ASSERT_TRUE(
            OmbrelTest::waitFor([&] { return run.mixer.session().state() == MixerSession::State::Sent; }));
        ASSERT_TRUE(run.handedOverReached(fake));
        expectTheModelsRows(run.mixer, model);
        expectTheModelsOwn(1, 0, "the wizard's Send as the mixer connects");
        expectTheMixerHoldsTheModelsOwn();

        const int beforeLoad = fake.commands(1).size();
        run.list.loadSystem(run.rowOf(Hall));
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return run.loaded(Hall) && !run.mixer.systemBusy() &&
                   run.mixer.session().state() == MixerSession::State::Sent;
        }));
        ASSERT_TRUE(run.handedOverReached(fake));
        expectTheModelsRows(run.mixer, model);
        expectTheModelsOwn(1, beforeLoad, "a Load while connected");
        save(run);
        SavedSystemsRun::expectFilesAsBefore(folder.path(), made, "after the wizard's Send and the Load");
    }

    {
        SavedSystemsRun run(folder.path(), timings);
        run.mixer.setSendDrainMs(200);
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return fake.connectionCount() == 2 && !run.mixer.inOfflineMode() && windows.count() == 1 &&
                   asked.count() == 1;
        }));
        ASSERT_TRUE(run.handedOverReached(fake));
        const int opening = fake.commands(2).size();
        EXPECT_EQ(linesForWhatItLacks(fake.commands(2), model), QList<QByteArray>()) << "the asking opening";

        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1; }));
        ASSERT_TRUE(
            OmbrelTest::waitFor([&] { return run.mixer.session().state() == MixerSession::State::Sent; }));
        ASSERT_TRUE(run.handedOverReached(fake));
        expectTheModelsRows(run.mixer, model);
        expectTheModelsOwn(2, opening, "the question's Send");
        expectTheMixerHoldsTheModelsOwn();
        save(run);
        SavedSystemsRun::expectFilesAsBefore(folder.path(), made, "after the question's Send");
    }
}

// Changes to a slot, a return or a bus the model lacks, as a screen or a press on the empty
// tile would make them, go nowhere; the model's own go out.
TEST_P(ConnectedModelBusesTest, ChangesToWhatTheModelLacksGoNowhere)
{
    const ModelCase& model = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    SavedSystemsRun run(folder.path(), SavedSystemsRun::timings(50));
    run.mixer.setSendDrainMs(200);
    QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
    ASSERT_TRUE(run.load(Desk));
    run.list.chooseOpening(SessionOpening::Send);
    run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QString::fromLatin1(model.token));
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1 && fake.connectionCount() == 1; }));
    ASSERT_TRUE(run.handedOverReached(fake));

    const int before = fake.commands(1).size();
    MixerChModel& singer = *run.mixer.getChModel(0);
    for (int slot = 0; slot < 4; ++slot) {
        setFxSend(singer, slot, 0.75);
        setFxSendMute(singer, slot, true);
    }
    for (int k = 0; k < 8; ++k) {
        singer.setAuxSendGain(k, 0.35);
    }
    for (int j = 0; j < 4; ++j) {
        MixerChModel* fxReturn = run.mixer.getFxChannelByIndex(j);
        ASSERT_NE(fxReturn, nullptr);
        fxReturn->setGain(0.45);
        fxReturn->setMute(true);
    }
    ASSERT_TRUE(run.handedOverReached(fake));
    const QList<QByteArray> changes = fake.commands(1).mid(before);
    EXPECT_EQ(linesForWhatItLacks(changes, model), QList<QByteArray>());
    const QByteArray last = QByteArray::number(model.engines - 1);
    for (const QByteArray& line : {"SETD^i.0.fx." + last + ".value^0.75", "SETD^i.0.fx." + last + ".mute^1",
                                   "SETD^f." + last + ".mix^0.45", "SETD^f." + last + ".mute^1",
                                   "SETD^i.0.aux." + QByteArray::number(model.buses - 1) + ".value^0.35"}) {
        EXPECT_TRUE(changes.contains(line)) << line.toStdString() << " not sent:\n" << joined(changes);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ConnectedModelBusesTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.token; });

} // namespace
