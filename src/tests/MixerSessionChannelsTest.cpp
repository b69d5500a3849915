// A system with an I/O device on one of its inputs, quit while connected and started again: the
// start asks whether to send the stored system to the mixer or to take the mixer's, and nothing
// of the stored channels reaches the mixer before the answer. A Send then restores every
// channel's level and mute, the device's channel's too, on the wire, on the strips and in the
// channel files; a Receive keeps the desk's own. The same when the mixer names the device on
// another input than the system had it on: until the answer nothing changes; a Send gives the
// device's input the device's stored settings, a Receive keeps the mixer's and stores them for
// the device; a session that keeps the mixer's settings from its opening on (the connect wizard's)
// does so once the opening is over, and a device reported later brings its settings.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/IMixerLink.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/files/DeviceFileNames.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <map>

using namespace Nestra;

namespace {

const QString Band = QStringLiteral("Band");
// The mixer reports an I/O device on input 3 (channel 2).
const QByteArray DeviceReport = "MSG^[IONEXA].2:VOMO_DI7\n";

struct Channel
{
    double gain;
    bool mute;
};

// What the user set: channel 2 is fed by the device; 0 and 3 carry an instrument.
const std::map<int, Channel> Stored = {{0, {0.25, false}}, {2, {0.512886, true}}, {3, {0.512886, true}}};

// The device, moved to input 2 (channel 1), where the system has nothing, while the application
// was not running.
const QByteArray MovedDeviceReport = "MSG^[IONEXA].1:VOMO_DI7\n";
const QString DeviceId = QStringLiteral("VOMO_DI7");

QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(OmbrelTest::readFile(path)).object();
}

QString deviceFile()
{
    return DeviceFileNames::folder() + QLatin1Char('/') + DeviceId + QStringLiteral(".json");
}

int countOf(const QList<QByteArray>& lines, const QByteArray& line)
{
    return int(std::count(lines.begin(), lines.end(), line));
}

class MixerSessionChannelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        answerPresetRequests(fake);
        // The mixer names its devices as its session starts.
        fake.openingDump = DeviceReport;
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    // Waits until everything the run handed the link has reached the mixer, and the link's echo
    // of each command has reached the strips (the echoes come in the commands' order: the reset's
    // before the load's, a channel's older values before the user's newer ones).
    void settle(SavedSystemsRun& run)
    {
        const QByteArray value = QByteArray::number(0.001 * ++markers);
        run.mixer.appendCommand("SETD^i.7.mix^" + value);
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return fake.received("SETD^i.7.mix^" + value) &&
                   run.mixer.getChModel(7)->gain() == value.toDouble();
        }));
    }

    QString channelFile(int channel) const
    {
        return folder.path() + QStringLiteral("/MySystems/") + Band + QStringLiteral("/ch") +
               QString::number(channel);
    }

    // A system made offline and connected with a Receive, the mixer naming `dump` as its session
    // starts; `user` runs once the session is on. Then the quit.
    void makeAndReceive(const QString& name, const QByteArray& dump,
                        const std::function<void(SavedSystemsRun&)>& user)
    {
        fake.openingDump = dump;
        SavedSystemsRun run(folder.path(), 50);
        run.list.createNewSystem(name);
        run.list.editingLobbySystem()->setSystemTypeIndex(2);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); }));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        QSignalSpy settled(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.chooseOpening(SessionOpening::Receive);
        run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return settled.count() > 0; }));
        user(run);
        ASSERT_NO_FATAL_FAILURE(settle(run));
    }

    // The first run: a RivoB system made offline, the mixer connected and taken as it is, its
    // device shown on channel 2, the levels and mutes set by the user; then the quit.
    void makeTheSystem()
    {
        ASSERT_NO_FATAL_FAILURE(makeAndReceive(Band, DeviceReport, [](SavedSystemsRun& run) {
            ASSERT_TRUE(OmbrelTest::waitFor(
                [&] { return run.mixer.getChModel(2)->deviceId() == QLatin1String("VOMO_DI7"); }));
            for (int channel : {0, 3}) {
                run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Male, InstrumentBase::Vocal);
            }
            for (const auto& [channel, values] : Stored) {
                run.mixer.getChModel(channel)->setGain(values.gain);
                run.mixer.getChModel(channel)->setMute(values.mute);
            }
        }));
        firstRun = fake.connectionCount();
    }

    // The start again: the system in use at the quit is loaded and its mixer reconnected, which
    // asks the question. Everything the mixer was sent up to the question, and the discovery
    // loop's switch-off, which runs as every start begins, is in `beforeAnswer`.
    void startAgain(SavedSystemsRun& run)
    {
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return asked.count() > 0; }));
        EXPECT_EQ(run.list.currentSystemName(), Band);
        run.mixer.startStopIoNexaDiscovery(false);
        run.mixer.unsetIoNexaMode();
        ASSERT_NO_FATAL_FAILURE(settle(run));
        beforeAnswer = fake.commands(firstRun + 1);
    }

    static bool isMarker(const QByteArray& line) { return line.startsWith("SETD^i.7.mix^"); }

    // No line of a channel among these, the markers aside.
    static void expectNoChannelLine(const QList<QByteArray>& lines)
    {
        for (const QByteArray& line : lines) {
            EXPECT_TRUE(isMarker(line) || !(line.startsWith("SETD^i.") || line.startsWith("SETS^i.")))
                << line.constData();
        }
    }

    // The question answered Send; returns once the Send is over and its echoes are in.
    void answerSend(SavedSystemsRun& run)
    {
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() > 0; }));
        ASSERT_NO_FATAL_FAILURE(settle(run));
    }

    // The question answered Receive; returns once the mixer's level of `channel` is shown and the
    // echoes are in. The mixer is sent no line of a channel.
    void answerReceive(SavedSystemsRun& run, int channel, double gain)
    {
        run.mixer.receiveMixerSettings();
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.getChModel(channel)->gain() == gain; }));
        ASSERT_NO_FATAL_FAILURE(settle(run));
        expectNoChannelLine(fake.commands(firstRun + 1));
    }

    // The input of `channel` shows the device at the level and mute expected, and the device's
    // file holds what the input shows.
    static void expectDeviceShown(SavedSystemsRun& run, int channel, const Channel& expected)
    {
        const MixerChModel* strip = run.mixer.getChModel(channel);
        EXPECT_EQ(strip->deviceId(), DeviceId);
        EXPECT_DOUBLE_EQ(strip->gain(), expected.gain);
        EXPECT_EQ(strip->mute(), expected.mute);
        const QJsonObject device = readJson(deviceFile());
        EXPECT_DOUBLE_EQ(device.value(QStringLiteral("gain")).toDouble(), expected.gain);
        EXPECT_EQ(device.value(QStringLiteral("mute")).toBool(), expected.mute);
        EXPECT_EQ(device.value(QStringLiteral("inputName")).toString(), strip->inputName());
    }

    // The channel's file holds the device at the level and mute expected.
    void expectDeviceStored(int channel, const Channel& expected) const
    {
        const QJsonObject file = readJson(channelFile(channel));
        EXPECT_DOUBLE_EQ(file.value(QStringLiteral("gain")).toDouble(), expected.gain);
        EXPECT_EQ(file.value(QStringLiteral("mute")).toBool(), expected.mute);
        EXPECT_EQ(file.value(QStringLiteral("deviceID")).toString(), DeviceId);
    }

    PrivateDataFolder folder;
    FakeMixer fake{"SETS^model^rivob\n"};
    int markers = 0;
    int firstRun = 0;
    QList<QByteArray> beforeAnswer;
};

// Nothing of a channel goes before the answer; after the Send every channel's stored level and
// mute are sent, shown and stored again, channel 2's, fed by the device, among them.
TEST_F(MixerSessionChannelsTest, ASendAfterAStartAgainRestoresEveryChannelAndNothingGoesBefore)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        expectNoChannelLine(beforeAnswer);

        ASSERT_NO_FATAL_FAILURE(answerSend(run));
        const QList<QByteArray> afterAnswer = fake.commands(firstRun + 1).mid(beforeAnswer.size());
        for (const auto& [channel, values] : Stored) {
            SCOPED_TRACE(channel);
            EXPECT_DOUBLE_EQ(FakeMixer::lastInputValue(afterAnswer, channel, "mix").toDouble(), values.gain);
            EXPECT_EQ(FakeMixer::lastInputValue(afterAnswer, channel, "mute"),
                      QByteArray(values.mute ? "1" : "0"));
            const MixerChModel* strip = run.mixer.getChModel(channel);
            EXPECT_DOUBLE_EQ(strip->gain(), values.gain);
            EXPECT_EQ(strip->mute(), values.mute);
        }
        EXPECT_EQ(run.mixer.getChModel(2)->deviceId(), QStringLiteral("VOMO_DI7"));
    }
    for (const auto& [channel, values] : Stored) {
        SCOPED_TRACE(channel);
        const QJsonObject file = QJsonDocument::fromJson(OmbrelTest::readFile(channelFile(channel))).object();
        EXPECT_DOUBLE_EQ(file.value(QStringLiteral("gain")).toDouble(), values.gain);
        EXPECT_EQ(file.value(QStringLiteral("mute")).toBool(), values.mute);
    }
}

// A Receive takes the desk as the mixer holds it: no stored channel was sent before the answer
// to overwrite it, nor after; the strips show the mixer's values and the files follow.
TEST_F(MixerSessionChannelsTest, AReceiveAfterAStartAgainKeepsTheDesksChannels)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    // The desk's channel 2, as the mixer says it in answer to the application's "INIT".
    fake.lineReceived = [this](const QByteArray& line) {
        if (line == "INIT") {
            fake.send("SETD^i.2.mix^0.3\nSETD^i.2.mute^0\n");
        }
    };
    {
        SavedSystemsRun run(folder.path(), 50);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        run.mixer.receiveMixerSettings();
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.getChModel(2)->gain() == 0.3; }));
        EXPECT_FALSE(run.mixer.getChModel(2)->mute());
        ASSERT_NO_FATAL_FAILURE(settle(run));
        expectNoChannelLine(fake.commands(firstRun + 1));
    }
    const QJsonObject file = QJsonDocument::fromJson(OmbrelTest::readFile(channelFile(2))).object();
    EXPECT_DOUBLE_EQ(file.value(QStringLiteral("gain")).toDouble(), 0.3);
    EXPECT_FALSE(file.value(QStringLiteral("mute")).toBool());
}

} // namespace

namespace {

// Whether the start again's question is answered with a Send (or a Receive).
class MixerSessionMovedDeviceTest : public MixerSessionChannelsTest,
                                    public ::testing::WithParamInterface<bool>
{};

// The mixer names the device on channel 1 as the start again opens its session. Before the answer
// nothing of a channel goes, and the strips and files stay as the system left them. A Send gives
// channel 1 the device's stored level and mute once, after the reset, and the system's channel 2
// is left; a Receive sends nothing and shows and stores the mixer's values for the device.
TEST_P(MixerSessionMovedDeviceTest, ADeviceOnAnotherInputFollowsTheAnswer)
{
    const bool send = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    const QJsonObject storedDevice = readJson(deviceFile());
    ASSERT_DOUBLE_EQ(storedDevice.value(QStringLiteral("gain")).toDouble(), 0.512886);
    ASSERT_TRUE(storedDevice.value(QStringLiteral("mute")).toBool());
    fake.openingDump = MovedDeviceReport;
    // The desk's channel 1, as the mixer says it in answer to the application's "INIT".
    fake.lineReceived = [this](const QByteArray& line) {
        if (line == "INIT") {
            fake.send("SETD^i.1.mix^0.3\nSETD^i.1.mute^0\n");
        }
    };
    const Channel expected = send ? Channel{0.512886, true} : Channel{0.3, false};
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        expectNoChannelLine(beforeAnswer);
        EXPECT_TRUE(run.mixer.getChModel(1)->deviceId().isEmpty());
        EXPECT_EQ(run.mixer.getChModel(2)->deviceId(), DeviceId);
        EXPECT_EQ(readJson(deviceFile()), storedDevice);
        EXPECT_TRUE(QFile::exists(channelFile(2)));

        if (send) {
            ASSERT_NO_FATAL_FAILURE(answerSend(run));
            const QList<QByteArray> afterAnswer = fake.commands(firstRun + 1).mid(beforeAnswer.size());
            EXPECT_EQ(countOf(afterAnswer, "SETD^i.1.mix^0.512886"), 1);
            EXPECT_EQ(countOf(afterAnswer, "SETD^i.1.mute^1"), 1);
            EXPECT_EQ(FakeMixer::lastInputValue(afterAnswer, 1, "mix"), QByteArray("0.512886"));
            EXPECT_EQ(FakeMixer::lastInputValue(afterAnswer, 1, "mute"), QByteArray("1"));
            for (int channel : {0, 3}) {
                SCOPED_TRACE(channel);
                EXPECT_DOUBLE_EQ(FakeMixer::lastInputValue(afterAnswer, channel, "mix").toDouble(),
                                 Stored.at(channel).gain);
                EXPECT_DOUBLE_EQ(run.mixer.getChModel(channel)->gain(), Stored.at(channel).gain);
                EXPECT_EQ(run.mixer.getChModel(channel)->mute(), Stored.at(channel).mute);
            }
            EXPECT_EQ(run.mixer.getChModel(1)->inputName(),
                      storedDevice.value(QStringLiteral("inputName")).toString());
        } else {
            ASSERT_NO_FATAL_FAILURE(answerReceive(run, 1, 0.3));
        }
        expectDeviceShown(run, 1, expected);
        EXPECT_TRUE(run.mixer.getChModel(2)->deviceId().isEmpty());
    }
    expectDeviceStored(1, expected);
    EXPECT_NE(readJson(channelFile(2)).value(QStringLiteral("deviceID")).toString(), DeviceId);
}

INSTANTIATE_TEST_SUITE_P(Answers, MixerSessionMovedDeviceTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Send" : "Receive");
                         });

// The connect wizard's Create New System from the mixer: the session keeps the mixer's settings
// from its opening on. The device the mixer names on channel 1 keeps the mixer's level there, and
// its file takes it, once the opening is over; its stored level never goes. Moved again later in
// the session, the device brings what it carries, as a device always did.
TEST_F(MixerSessionChannelsTest, ASessionKeepingTheMixersSettingsGivesAMovedDeviceTheMixersValues)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    QFile::remove(LastMixerFile::path());
    fake.openingDump = MovedDeviceReport + "SETD^i.1.mix^0.3\n";
    {
        SavedSystemsRun run(folder.path(), 50);
        QSignalSpy opened(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.setSelectedIpAddress(QStringLiteral("127.0.0.1"));
        run.list.setSelectedRivoModel(QStringLiteral("rivob"));
        run.list.chooseOpening(SessionOpening::New);
        run.list.createNewSystemAndSync(QStringLiteral("Gig"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return opened.count() > 0 && !run.mixer.inOfflineMode(); }));
        const MixerChModel* strip = run.mixer.getChModel(1);
        EXPECT_EQ(strip->deviceId(), DeviceId);
        EXPECT_DOUBLE_EQ(strip->gain(), 0.3);
        EXPECT_FALSE(strip->mute());
        const QJsonObject device = readJson(deviceFile());
        EXPECT_DOUBLE_EQ(device.value(QStringLiteral("gain")).toDouble(), 0.3);
        EXPECT_FALSE(device.value(QStringLiteral("mute")).toBool());

        fake.send("MSG^[IONEXA].5:VOMO_DI7\n");
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.received("SETD^i.5.mix^0.3"); }));
        EXPECT_EQ(run.mixer.getChModel(5)->deviceId(), DeviceId);
        EXPECT_TRUE(run.mixer.getChModel(1)->deviceId().isEmpty());
        ASSERT_NO_FATAL_FAILURE(settle(run));
        const QList<QByteArray> session = fake.commands(firstRun + 1);
        EXPECT_EQ(countOf(session, "SETD^i.1.mix^0.512886") + countOf(session, "SETD^i.1.mute^1"), 0);
        EXPECT_DOUBLE_EQ(run.mixer.getChModel(5)->gain(), 0.3);
    }
    const QJsonObject file =
        QJsonDocument::fromJson(OmbrelTest::readFile(folder.path() + QStringLiteral("/MySystems/Gig/ch5")))
            .object();
    EXPECT_DOUBLE_EQ(file.value(QStringLiteral("gain")).toDouble(), 0.3);
    EXPECT_EQ(file.value(QStringLiteral("deviceID")).toString(), DeviceId);
}

} // namespace

namespace {

// What the device brings to an input: nothing stored yet, or the settings a system the user
// had it in stored for it; and whether the start again's question is answered with a Send.
struct HeldDeviceCase
{
    bool deviceStored;
    bool send;
};

// The system's input 3 (channel 2) as the user left it: a singer, no device.
const Channel Input3 = {0.58, true};
constexpr double Input3AuxSend = 0.4;
// What the device's stored settings hold, from a system the user had it on channel 5 in.
const Channel DeviceStored = {0.3, false};

class MixerSessionHeldDeviceTest : public MixerSessionChannelsTest,
                                   public ::testing::WithParamInterface<HeldDeviceCase>
{};

} // namespace

// The system has a singer on input 3 with the user's level, mute and aux send; at the start again
// the mixer names the device on it before the answer. Until the answer nothing changes. A Send
// gives input 3 back what its own file holds, then what the device's stored settings hold, if it
// has any, as a device reported in a running session keeps its input's values; the strip, the
// wire, the input's file and the device's file agree. A Receive takes the mixer's values and
// sends nothing of the input.
TEST_P(MixerSessionHeldDeviceTest, ADeviceReportedBeforeTheAnswerKeepsItsInputsOwnSettings)
{
    const HeldDeviceCase c = GetParam();
    if (c.deviceStored) {
        ASSERT_NO_FATAL_FAILURE(
            makeAndReceive(QStringLiteral("Stage"), "MSG^[IONEXA].5:VOMO_DI7\n", [&](SavedSystemsRun& run) {
                ASSERT_TRUE(
                    OmbrelTest::waitFor([&] { return run.mixer.getChModel(5)->deviceId() == DeviceId; }));
                run.mixer.getChModel(5)->setGain(DeviceStored.gain);
                run.mixer.getChModel(5)->setMute(DeviceStored.mute);
            }));
        ASSERT_EQ(readJson(deviceFile()).value(QStringLiteral("gain")).toDouble(), DeviceStored.gain);
        QFile::remove(LastMixerFile::path());
    } else {
        QFile::remove(deviceFile());
    }
    ASSERT_NO_FATAL_FAILURE(makeAndReceive(Band, QByteArray(), [&](SavedSystemsRun& run) {
        run.mixer.addInstrumentAtChannelSlot(2, InstrumentBase::Male, InstrumentBase::Vocal);
        MixerChModel* strip = run.mixer.getChModel(2);
        strip->setGain(Input3.gain);
        strip->setMute(Input3.mute);
        strip->setAuxSendGain(0, Input3AuxSend);
    }));
    firstRun = fake.connectionCount();
    ASSERT_TRUE(readJson(channelFile(2)).value(QStringLiteral("deviceID")).toString().isEmpty());
    const QByteArray storedDevice = c.deviceStored ? OmbrelTest::readFile(deviceFile()) : QByteArray();
    fake.openingDump = DeviceReport;
    // The desk's input 3, as the mixer says it in answer to the application's "INIT".
    fake.lineReceived = [this](const QByteArray& line) {
        if (line == "INIT") {
            fake.send("SETD^i.2.mix^0.2\nSETD^i.2.mute^0\n");
        }
    };
    const Channel expected = !c.send ? Channel{0.2, false} : c.deviceStored ? DeviceStored : Input3;
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        expectNoChannelLine(beforeAnswer);
        EXPECT_TRUE(run.mixer.getChModel(2)->deviceId().isEmpty());
        EXPECT_EQ(QFile::exists(deviceFile()), c.deviceStored);
        if (c.deviceStored) {
            EXPECT_EQ(OmbrelTest::readFile(deviceFile()), storedDevice);
        }

        if (c.send) {
            ASSERT_NO_FATAL_FAILURE(answerSend(run));
            const QList<QByteArray> afterAnswer = fake.commands(firstRun + 1).mid(beforeAnswer.size());
            EXPECT_DOUBLE_EQ(FakeMixer::lastInputValue(afterAnswer, 2, "mix").toDouble(), expected.gain);
            EXPECT_EQ(FakeMixer::lastInputValue(afterAnswer, 2, "mute"),
                      QByteArray(expected.mute ? "1" : "0"));
            EXPECT_DOUBLE_EQ(FakeMixer::lastInputValue(afterAnswer, 2, "aux.0.value").toDouble(),
                             Input3AuxSend);
            EXPECT_DOUBLE_EQ(run.mixer.getChModel(2)->auxSendGain(0), Input3AuxSend);
        } else {
            ASSERT_NO_FATAL_FAILURE(answerReceive(run, 2, 0.2));
        }
        expectDeviceShown(run, 2, expected);
    }
    expectDeviceStored(2, expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, MixerSessionHeldDeviceTest,
                         ::testing::Values(HeldDeviceCase{false, true}, HeldDeviceCase{true, true},
                                           HeldDeviceCase{false, false}, HeldDeviceCase{true, false}),
                         [](const ::testing::TestParamInfo<HeldDeviceCase>& info) {
                             return std::string(info.param.send ? "Send" : "Receive") +
                                    (info.param.deviceStored ? "DeviceWithSettings" : "NewDevice");
                         });

namespace {

// What the mixer reports live while "Send or Receive?" is open, and again in answer to "INIT": CH 3
// unmuted, CH 1's fader, aux send 2 and first band's gain, the master and the Line In.
const QByteArray LiveReports =
    "SETD^i.2.mute^0\nSETD^i.0.mix^0.9\nSETD^i.0.aux.1.value^0.8\n"
    "SETD^i.0.eq.b1.gain^0.2\nSETD^m.mix^0.3\nSETD^l.0.mix^0.95\nSETD^l.1.mix^0.95\n";

// The values those set, as a place holds them.
struct Held
{
    bool ch3Mute;
    double ch1Gain;
    double ch1AuxSend;
    double ch1BandGain;
    double master;
    double lineIn;
};
const Held Mixers = {false, 0.9, 0.8, 0.2, 0.3, 0.95};

enum class Answer
{
    Quit,
    Send,
    Receive,
};

class MixerSessionLiveReportsTest : public MixerSessionChannelsTest,
                                    public ::testing::WithParamInterface<Answer>
{
protected:
    static Held shown(SavedSystemsRun& run)
    {
        const MixerChModel* ch1 = run.mixer.getChModel(0);
        return {run.mixer.getChModel(2)->mute(),
                ch1->gain(),
                ch1->auxSendGain(1),
                ch1->eqGain(0),
                run.mixer.masterChModel()->gain(),
                run.mixer.getLineInChannel()->gain()};
    }
    static void expectShown(SavedSystemsRun& run, const Held& held)
    {
        const Held now = shown(run);
        EXPECT_EQ(now.ch3Mute, held.ch3Mute);
        EXPECT_EQ(now.ch1Gain, held.ch1Gain);
        EXPECT_EQ(now.ch1AuxSend, held.ch1AuxSend);
        EXPECT_EQ(now.ch1BandGain, held.ch1BandGain);
        EXPECT_EQ(now.master, held.master);
        EXPECT_EQ(now.lineIn, held.lineIn);
    }

    // The files of what the mixer reports: CH 1's and CH 3's, the masters' and the Line In's.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> read;
        for (const char* name : {"ch0", "ch2", "auxAndMaster", "lineInData"}) {
            const QString path =
                folder.path() + QStringLiteral("/MySystems/") + Band + QLatin1Char('/') + name;
            read.insert(QLatin1String(name), OmbrelTest::readFile(path));
        }
        return read;
    }
    void expectFilesAsMade(const QMap<QString, QByteArray>& made, const char* when) const
    {
        const QMap<QString, QByteArray> now = files();
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            EXPECT_EQ(QString::fromUtf8(now.value(it.key())), QString::fromUtf8(it.value()))
                << it.key().toStdString() << ", " << when;
        }
    }
    QJsonObject file(const QString& name) const
    {
        return readJson(folder.path() + QStringLiteral("/MySystems/") + Band + QLatin1Char('/') + name);
    }
};

} // namespace

// A system the application made and saved, started again: with the question open the mixer
// reports a strip's mute and fader, an aux send, an EQ band, the master and the Line In. Nothing
// of it is taken: the screen shows the system, and a quit leaves every file as it was. A Send
// sends the system and keeps it; a Receive asks the mixer again and takes its state, shown and
// stored.
TEST_P(MixerSessionLiveReportsTest, NothingTheMixerReportsBeforeTheAnswerIsTakenOrSaved)
{
    const Answer answer = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeAndReceive(Band, QByteArray(), [](SavedSystemsRun& run) {
        MixerChModel* ch1 = run.mixer.getChModel(0);
        for (int channel : {0, 2}) {
            run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Male, InstrumentBase::Vocal);
        }
        ch1->setGain(0.25);
        ch1->setAuxSendGain(1, 0.4, false, false);
        ch1->setEqGain(0, 0.7);
        run.mixer.getChModel(2)->setMute(true);
        run.mixer.masterChModel()->setGain(0.6);
        run.mixer.getLineInChannel()->setGain(0.35);
    }));
    firstRun = fake.connectionCount();
    const QMap<QString, QByteArray> made = files();
    fake.lineReceived = [this](const QByteArray& line) {
        if (line == "INIT") {
            fake.send(LiveReports);
        }
    };
    {
        SavedSystemsRun run(folder.path(), 50);
        run.mixer.setSendDrainMs(200);
        ASSERT_NO_FATAL_FAILURE(startAgain(run));
        const Held system = shown(run);
        ASSERT_TRUE(system.ch3Mute);
        ASSERT_EQ(system.ch1Gain, 0.25);
        // A preset nobody asked for behind the reports tells when they are in.
        QSignalSpy presets(run.mixer.mixerLink(), &IMixerLink::chPresetData);
        fake.send(LiveReports + "READPRESET^ch^u:Behind^{}\n");
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return !presets.isEmpty() && presets.last().at(0).toString() == QLatin1String("Behind");
        }));
        ASSERT_NO_FATAL_FAILURE(settle(run));
        ASSERT_NO_FATAL_FAILURE(expectShown(run, system));
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        expectFilesAsMade(made, "saved with the question open");

        if (answer == Answer::Send) {
            ASSERT_NO_FATAL_FAILURE(answerSend(run));
            const QList<QByteArray> sent = fake.commands(firstRun + 1).mid(beforeAnswer.size());
            EXPECT_EQ(FakeMixer::lastInputValue(sent, 2, "mute"), QByteArray("1"));
            EXPECT_EQ(FakeMixer::lastInputValue(sent, 0, "mix"), MixerLine::numberText(system.ch1Gain));
            EXPECT_EQ(FakeMixer::lastInputValue(sent, 0, "aux.1.value"),
                      MixerLine::numberText(system.ch1AuxSend));
            EXPECT_EQ(FakeMixer::lastInputValue(sent, 0, "eq.b1.gain"),
                      MixerLine::numberText(system.ch1BandGain));
            QByteArray master;
            for (const QByteArray& line : sent) {
                if (line.startsWith("SETD^m.mix^")) {
                    master = line.mid(11);
                }
            }
            EXPECT_EQ(master, MixerLine::numberText(system.master));
            EXPECT_TRUE(sent.contains("SETD^l.0.mix^" + MixerLine::numberText(system.lineIn)));
            ASSERT_NO_FATAL_FAILURE(expectShown(run, system));
        } else if (answer == Answer::Receive) {
            run.mixer.receiveMixerSettings();
            ASSERT_TRUE(
                OmbrelTest::waitFor([&] { return run.mixer.getLineInChannel()->gain() == Mixers.lineIn; }));
            ASSERT_NO_FATAL_FAILURE(settle(run));
            expectNoChannelLine(fake.commands(firstRun + 1));
            ASSERT_NO_FATAL_FAILURE(expectShown(run, Mixers));
        }
    }
    if (answer == Answer::Receive) {
        EXPECT_DOUBLE_EQ(file(QStringLiteral("ch0")).value(QStringLiteral("gain")).toDouble(),
                         Mixers.ch1Gain);
        EXPECT_FALSE(file(QStringLiteral("ch2")).value(QStringLiteral("mute")).toBool());
        EXPECT_DOUBLE_EQ(
            file(QStringLiteral("auxAndMaster")).value(QStringLiteral("masterChannelGain")).toDouble(),
            Mixers.master);
        EXPECT_DOUBLE_EQ(file(QStringLiteral("lineInData")).value(QStringLiteral("gain")).toDouble(),
                         Mixers.lineIn);
    } else {
        expectFilesAsMade(made, "after the run");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MixerSessionLiveReportsTest,
                         ::testing::Values(Answer::Quit, Answer::Send, Answer::Receive),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return std::string(info.param == Answer::Quit   ? "Quit"
                                                : info.param == Answer::Send ? "Send"
                                                                             : "Receive");
                         });
