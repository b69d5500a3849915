// The mixer remembered from the last run is the start's to connect. A start on a RivoC system
// leaves the remembered desk, a RivoB, alone (the system is not of its model); the connect wizard
// then picks another RivoB and makes a new system of it. The new system's Load connects no mixer
// of its own: the desk picked is connected, its settings are taken without a question, shown and
// stored, and the remembered desk gets no connection in the run, neither then nor after Go
// Offline and a Load of a RivoB system.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/SessionDirection.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <ostream>
#include <utility>

using namespace Nestra;

namespace {

const QString RememberedAddress = QStringLiteral("127.0.0.1");
const QString ChosenAddress = QStringLiteral("127.0.0.2");
// The system in use at the quit, a RivoC, and a RivoB one loaded later.
const QString Studio = QStringLiteral("Studio");
const QString Band = QStringLiteral("Band");
const QString Gig = QStringLiteral("Gig");

// What the desk the wizard picks holds on its first input, and what Studio stores there.
constexpr double DeskLevel = 0.35;
constexpr double StudioLevel = 0.7;
// An input no system uses: its level marks how far the link got.
constexpr int MarkerInput = 11;

// What the user does after the wizard's new system.
enum class Then
{
    StaysConnected,
    GoesOfflineAndLoadsARivoB,
};

struct Case
{
    const char* name;
    Then then;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class RememberedMixerTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        for (FakeMixer* mixer : {&remembered, &chosen}) {
            ASSERT_TRUE(mixer->listening()) << mixer->errorString().toStdString();
            mixer->answerKeepAlive = true;
            mixer->runEngines("rivob");
            answerPresetRequests(*mixer);
        }
        chosen.send("SETS^i.0.instrument^Vocal:Male\nSETD^i.0.mix^" + QByteArray::number(DeskLevel) + '\n');
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort,
                                            std::to_string(remembered.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    QString systemFolder(const QString& name) const
    {
        return folder.path() + QStringLiteral("/MySystems/") + name;
    }
    QJsonObject channelFile(const QString& system, int channel) const
    {
        return QJsonDocument::fromJson(OmbrelTest::readFile(systemFolder(system) + QStringLiteral("/ch") +
                                                            QString::number(channel)))
            .object();
    }

    // A line behind everything handed to the link so far; true once its echo is on the strip
    // (and, with a mixer given, once that mixer has it).
    bool settle(SavedSystemsRun& run, const FakeMixer* mixer)
    {
        const double value = 0.001 * ++markers;
        const QByteArray line =
            "SETD^i." + QByteArray::number(MarkerInput) + ".mix^" + QByteArray::number(value);
        run.mixer.appendCommand(line);
        return OmbrelTest::waitFor([&] {
            return (!mixer || mixer->received(line)) && run.mixer.getChModel(MarkerInput)->gain() == value;
        });
    }

    // The first run: Band (a RivoB) and then Studio (a RivoC) made offline, Studio's first input
    // set by the user, Studio in use at the quit; the last mixer connected was the remembered
    // RivoB.
    void makeTheSystems()
    {
        {
            SavedSystemsRun run(folder.path(), 50);
            for (const auto& [system, type] : {std::pair{Band, 2}, std::pair{Studio, 3}}) {
                // A lambda captures no structured binding in C++17.
                const QString& name = system;
                run.list.createNewSystem(name);
                run.list.editingLobbySystem()->setSystemTypeIndex(type);
                run.list.addSystemToExistingList(true);
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); }));
                // The simulation's engines come after the model: each system stores them.
                ASSERT_TRUE(OmbrelTest::waitFor([&] {
                    for (int slot = 0; slot < MixerModel::FxChannelCount; ++slot) {
                        if (!run.mixer.fxModel(slot)) {
                            return false;
                        }
                    }
                    return true;
                }));
            }
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            run.mixer.addInstrumentAtChannelSlot(0, InstrumentBase::Male, InstrumentBase::Vocal);
            run.mixer.getChModel(0)->setGain(StudioLevel);
            ASSERT_TRUE(settle(run, nullptr));
            run.mixer.saveSystemData();
        }
        ASSERT_TRUE(
            LastMixerFile::write(LastMixerFile::path(), {RememberedAddress, QStringLiteral("rivob")}));
        stored = SavedSystemsRun::storedFiles(folder.path());
    }

    PrivateDataFolder folder;
    FakeMixer remembered{"SETS^model^rivob\n"};
    FakeMixer chosen{"SETS^model^rivob\n", QHostAddress(ChosenAddress), remembered.port()};
    QMap<QString, QByteArray> stored;
    int markers = 0;
};

TEST_P(RememberedMixerTest, TheWizardsMixerEndsTheRememberedOneForTheRun)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    {
        SavedSystemsRun run(folder.path(), 50);
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Studio); }));
        EXPECT_EQ(run.mixer.lastMixerIp(), RememberedAddress) << "a RivoC system leaves the RivoB remembered";
        EXPECT_DOUBLE_EQ(run.mixer.getChModel(0)->gain(), StudioLevel);

        // Connect to Mixer: the RivoB found, Create New System.
        QSignalSpy opened(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.setSelectedIpAddress(ChosenAddress);
        run.list.setSelectedRivoModel(QStringLiteral("rivob"));
        run.list.chooseOpening(SessionOpening::New);
        run.list.createNewSystemAndSync(Gig, QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return opened.count() > 0 && chosen.clientConnected() && !run.mixer.inOfflineMode(); }));
        ASSERT_TRUE(settle(run, &chosen));
        EXPECT_EQ(run.list.currentSystemName(), Gig);
        EXPECT_EQ(run.mixer.ipAddress(), ChosenAddress);
        EXPECT_EQ(asked.count(), 0) << "the wizard's choice is not asked again";
        EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Received);
        EXPECT_DOUBLE_EQ(run.mixer.getChModel(0)->gain(), DeskLevel) << "Gig shows the desk picked";
        EXPECT_EQ(chosen.connectionCount(), 1);
        EXPECT_EQ(chosen.held("i.0.mix"), QByteArray::number(DeskLevel)) << "the desk picked keeps its own";

        if (GetParam().then == Then::GoesOfflineAndLoadsARivoB) {
            // The top bar's Go Offline, then My Systems' Load of a system of the remembered
            // desk's model.
            run.mixer.connectToDevice(QString(), run.mixer.rivoModelString());
            ASSERT_TRUE(
                OmbrelTest::waitFor([&] { return !chosen.clientConnected() && run.mixer.inOfflineMode(); }));
            ASSERT_TRUE(run.load(Band));
            ASSERT_TRUE(settle(run, nullptr));
            EXPECT_TRUE(run.mixer.ipAddress().isEmpty());
            EXPECT_TRUE(run.mixer.inOfflineMode());
            EXPECT_EQ(chosen.connectionCount(), 1);
        }
        EXPECT_TRUE(run.mixer.lastMixerIp().isEmpty());
        EXPECT_EQ(asked.count(), 0);
    }
    EXPECT_EQ(remembered.connectionCount(), 0) << "the remembered desk is never connected";
    EXPECT_DOUBLE_EQ(channelFile(Gig, 0).value(QStringLiteral("gain")).toDouble(), DeskLevel);
    const QMap<QString, QByteArray> now = SavedSystemsRun::storedFiles(folder.path());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
    }
    const LastMixerFile::Mixer last = LastMixerFile::read(LastMixerFile::path());
    EXPECT_EQ(last.ipAddress, GetParam().then == Then::StaysConnected ? ChosenAddress : QString())
        << "remembered next";
}

INSTANTIATE_TEST_SUITE_P(Ends, RememberedMixerTest,
                         ::testing::Values(Case{"WizardsNewSystem", Then::StaysConnected},
                                           Case{"GoOfflineThenALoad", Then::GoesOfflineAndLoadsARivoB}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
