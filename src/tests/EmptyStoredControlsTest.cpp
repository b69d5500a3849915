// A strip the mixer named without a preset is saved with its equaliser, compressor and gate keys
// empty (null) in its channel file. Started again, with "Send or Receive?" open the mixer reports
// other values for some of them, which the strip does not take. The Send from the question, and a
// Load while connected, leave the mixer running what the strip shows for each of them; the strip
// shows what it showed before, and the channel file stays as it was, its keys empty. When the
// strip's lines never come back, the user's later changes of those controls are stored.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/MixerConnect.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/MixerChModel.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Nestra;

namespace {

const QString Band = QStringLiteral("Band");
const QString BandCopy = QStringLiteral("Band - Copy");

// The controls of input 1 the mixer reports while the question is open, each with a value the
// strip does not show, and the value the strip shows for it.
struct Reported
{
    const char* word;
    const char* value;
    double (*shown)(const MixerChModel&);
};

const Reported Reports[] = {
    {"eq.b2.gain", "0.8", [](const MixerChModel& s) { return s.eqGain(1); }},
    {"eq.b3.freq", "0.7", [](const MixerChModel& s) { return s.eqFreq(2); }},
    {"eq.bypass", "1", [](const MixerChModel& s) { return double(s.eqBypass()); }},
    {"dyn.threshold", "0.3", [](const MixerChModel& s) { return s.dynThreshold(); }},
    {"dyn.outgain", "0.9", [](const MixerChModel& s) { return s.dynGain(); }},
    {"gate.depth", "0.6", [](const MixerChModel& s) { return s.gateDepth(); }},
};

QByteArray path(const Reported& report)
{
    return QByteArray("i.0.") + report.word;
}

QJsonObject storedPreset(const QByteArray& file)
{
    return QJsonDocument::fromJson(file).object().value(QStringLiteral("preset")).toObject();
}

class EmptyStoredControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        answerPresetRequests(fake);
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    // Everything the run handed the link has reached the mixer and its echo the strips.
    void settle(SavedSystemsRun& run)
    {
        const QByteArray value = QByteArray::number(0.001 * ++markers);
        run.mixer.appendCommand("SETD^i.7.mix^" + value);
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return fake.received("SETD^i.7.mix^" + value) &&
                   run.mixer.getChModel(7)->gain() == value.toDouble();
        }));
    }

    QString channelFile(const QString& system) const
    {
        return folder.path() + QStringLiteral("/MySystems/") + system + QStringLiteral("/ch0");
    }

    // The first run: a RivoB system made offline and the mixer connected and taken as it is; the
    // mixer names an instrument on input 1 and nothing else of it. The system is saved and
    // copied; then the quit, with the system in use and the mixer remembered.
    void makeTheSystem()
    {
        fake.send("SETS^i.0.instrument^Vocal:Male\n");
        {
            SavedSystemsRun run(folder.path(), 50);
            run.list.createNewSystem(Band);
            run.list.editingLobbySystem()->setSystemTypeIndex(2);
            run.list.addSystemToExistingList(true);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Band); }));
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            QSignalSpy settled(&run.mixer, &MixerModel::allCommandsReceived);
            run.list.chooseOpening(SessionOpening::Receive);
            run.mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return settled.count() > 0; }));
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.getChModel(0)->instrument() != 0; }));
            ASSERT_NO_FATAL_FAILURE(settle(run));
            run.mixer.saveSystemData();
            run.list.duplicateSystem(run.rowOf(Band));
            ASSERT_GE(run.rowOf(BandCopy), 0);
        }
        for (const QString& system : {Band, BandCopy}) {
            stored.insert(system, OmbrelTest::readFile(channelFile(system)));
            const QJsonObject preset = storedPreset(stored.value(system));
            for (const Reported& report : Reports) {
                ASSERT_TRUE(preset.value(QLatin1Char('.') + QLatin1String(report.word)).isNull())
                    << system.toStdString() << " " << report.word;
            }
        }
    }

    // The start again asks; with the question open the mixer reports its own values, which the
    // strip does not take. What the strip shows of them is in `shownBefore`.
    void startAgainAndReport(SavedSystemsRun& run)
    {
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return asked.count() > 0; }));
        ASSERT_EQ(run.list.currentSystemName(), Band);
        QByteArray lines;
        for (const Reported& report : Reports) {
            lines += "SETD^" + path(report) + '^' + report.value + '\n';
        }
        fake.send(lines);
        // The link has read them: the mixer answered a request written after they were sent.
        ASSERT_TRUE(readByTheMixer(run.mixer));
        ASSERT_NO_FATAL_FAILURE(settle(run));
        const MixerChModel& strip = *run.mixer.getChModel(0);
        for (const Reported& report : Reports) {
            ASSERT_EQ(fake.held(path(report)), report.value);
            shownBefore.append(report.shown(strip));
            ASSERT_NE(MixerLine::numberText(shownBefore.last()), QByteArray(report.value)) << report.word;
        }
    }

    // The mixer runs what the strip shows for every reported control, and the strip still shows
    // what it showed before.
    void expectMixerRunsWhatIsShown(SavedSystemsRun& run)
    {
        const MixerChModel& strip = *run.mixer.getChModel(0);
        for (int i = 0; i < int(std::size(Reports)); ++i) {
            const Reported& report = Reports[i];
            EXPECT_EQ(report.shown(strip), shownBefore.at(i)) << report.word;
            EXPECT_EQ(fake.held(path(report)), MixerLine::numberText(report.shown(strip))) << report.word;
        }
    }

    // The channel files are as the first run left them.
    void expectFilesKept()
    {
        for (const QString& system : {Band, BandCopy}) {
            EXPECT_EQ(OmbrelTest::readFile(channelFile(system)), stored.value(system))
                << system.toStdString();
        }
    }

    PrivateDataFolder folder;
    FakeMixer fake{"SETS^model^rivob\n"};
    QMap<QString, QByteArray> stored;
    QList<double> shownBefore;
    int markers = 0;
};

TEST_F(EmptyStoredControlsTest, ASendFromTheQuestionSendsTheEmptyControlsAsShown)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    {
        SavedSystemsRun run(folder.path(), 50);
        ASSERT_NO_FATAL_FAILURE(startAgainAndReport(run));
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() > 0; }));
        ASSERT_NO_FATAL_FAILURE(settle(run));
        expectMixerRunsWhatIsShown(run);
    }
    expectFilesKept();
}

TEST_F(EmptyStoredControlsTest, ALoadWhileConnectedSendsTheEmptyControlsAsShown)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    {
        SavedSystemsRun run(folder.path(), 50);
        ASSERT_NO_FATAL_FAILURE(startAgainAndReport(run));
        run.list.loadSystem(run.rowOf(BandCopy));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(BandCopy); }));
        EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Sent);
        ASSERT_NO_FATAL_FAILURE(settle(run));
        expectMixerRunsWhatIsShown(run);
    }
    expectFilesKept();
}

// The strip's lines for the empty controls are dropped on their way (the session ends before
// they go): their echoes never come. The user's own changes of those controls afterwards are
// the user's, and the channel file stores them.
TEST_F(EmptyStoredControlsTest, AUsersChangeAfterTheStripsLinesWereDroppedIsStored)
{
    struct Change
    {
        const char* key;
        double value;
        void (*change)(MixerChModel&, double);
    };
    const Change changes[] = {
        {".eq.b2.gain", 0.45, [](MixerChModel& s, double v) { s.setEqGain(1, v); }},
        {".dyn.threshold", 0.55, [](MixerChModel& s, double v) { s.setDynThreshold(v); }},
    };
    ASSERT_NO_FATAL_FAILURE(makeTheSystem());
    {
        SavedSystemsRun run(folder.path(), 50);
        ASSERT_NO_FATAL_FAILURE(startAgainAndReport(run));
        MixerChModel& strip = *run.mixer.getChModel(0);
        {
            const MixerConnect::Silence dropped(*run.mixer.mixerConnect());
            strip.sendShownWherePresetEmpty();
        }
        for (const Change& change : changes) {
            change.change(strip, change.value);
        }
        ASSERT_NO_FATAL_FAILURE(settle(run));
        // The mixer runs what it reported of a control the user left: the strip's line was dropped.
        ASSERT_EQ(fake.held("i.0.eq.bypass"), QByteArray("1"));
        run.mixer.saveSystemData();
    }
    const QJsonObject preset = storedPreset(OmbrelTest::readFile(channelFile(Band)));
    for (const Change& change : changes) {
        EXPECT_EQ(preset.value(QLatin1String(change.key)).toDouble(-1), change.value) << change.key;
    }
}

} // namespace
