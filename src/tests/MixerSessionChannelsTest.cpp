// A system with an I/O device on one of its inputs, quit while connected and started again: the
// start asks whether to send the stored system to the mixer or to take the mixer's, and nothing
// of the stored channels reaches the mixer before the answer. A Send then restores every
// channel's level and mute, the device's channel's too, on the wire, on the strips and in the
// channel files; a Receive keeps the desk's own.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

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

// The last value a command line of this channel and word carried ("SETD^i.<n>.<word>^<value>");
// empty when none did.
QByteArray lastSent(const QList<QByteArray>& lines, int channel, const char* word)
{
    const QByteArray prefix = "SETD^i." + QByteArray::number(channel) + '.' + word + '^';
    QByteArray value;
    for (const QByteArray& line : lines) {
        if (line.startsWith(prefix)) {
            value = line.mid(prefix.size());
        }
    }
    return value;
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

    // The first run: a RivoB system made offline, the mixer connected and taken as it is, its
    // device shown on channel 2, the levels and mutes set by the user; then the quit.
    void makeTheSystem()
    {
        SavedSystemsRun run(folder.path(), 50);
        run.list.createNewSystem(Band);
        run.list.editingLobbySystem()->setSystemTypeIndex(2);
        run.list.addSystemToExistingList(true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Band); }));
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        QSignalSpy settled(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.setSyncAction(LobbySystemListModel::SyncReceive);
        run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return settled.count() > 0; }));
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return run.mixer.getChModel(2)->deviceId() == QLatin1String("VOMO_DI7"); }));
        for (int channel : {0, 3}) {
            run.mixer.addInstrumentAtChannelSlot(channel, InstrumentBase::Male, InstrumentBase::Vocal);
        }
        for (const auto& [channel, values] : Stored) {
            run.mixer.getChModel(channel)->setGain(values.gain);
            run.mixer.getChModel(channel)->setMute(values.mute);
        }
        ASSERT_NO_FATAL_FAILURE(settle(run));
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
        for (const QByteArray& line : beforeAnswer) {
            EXPECT_TRUE(isMarker(line) || !(line.startsWith("SETD^i.") || line.startsWith("SETS^i.")))
                << line.constData();
        }

        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() > 0; }));
        ASSERT_NO_FATAL_FAILURE(settle(run));
        const QList<QByteArray> afterAnswer = fake.commands(firstRun + 1).mid(beforeAnswer.size());
        for (const auto& [channel, values] : Stored) {
            SCOPED_TRACE(channel);
            EXPECT_DOUBLE_EQ(lastSent(afterAnswer, channel, "mix").toDouble(), values.gain);
            EXPECT_EQ(lastSent(afterAnswer, channel, "mute"), QByteArray(values.mute ? "1" : "0"));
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
        run.mixer.appendCommand("INIT");
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.getChModel(2)->gain() == 0.3; }));
        EXPECT_FALSE(run.mixer.getChModel(2)->mute());
        ASSERT_NO_FATAL_FAILURE(settle(run));
        for (const QByteArray& line : fake.commands(firstRun + 1)) {
            EXPECT_TRUE(isMarker(line) || !(line.startsWith("SETD^i.") || line.startsWith("SETS^i.")))
                << line.constData();
        }
    }
    const QJsonObject file = QJsonDocument::fromJson(OmbrelTest::readFile(channelFile(2))).object();
    EXPECT_DOUBLE_EQ(file.value(QStringLiteral("gain")).toDouble(), 0.3);
    EXPECT_FALSE(file.value(QStringLiteral("mute")).toBool());
}

} // namespace
