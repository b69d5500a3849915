// What the next opening of a session with the mixer does has one owner: the list of systems shows
// it (its sync action) and the link reads the mixer's dump by it (its send flag), and the two agree
// from the start on, through a start with the remembered mixer, a Send, a mixer back while its
// session counts and later, a Receive and a Load while connected.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Nestra;
using Action = LobbySystemListModel::SyncAction;

namespace {

const QString Band = QStringLiteral("Band");
const QString Club = QStringLiteral("Club");

class SessionOpeningTest : public ::testing::Test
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

    // Two RivoB systems made offline, Band in use at the quit; the mixer remembered.
    void makeTheSystems()
    {
        {
            SavedSystemsRun run(folder.path(), 50);
            for (const QString& name : {Club, Band}) {
                run.list.createNewSystem(name);
                run.list.editingLobbySystem()->setSystemTypeIndex(2);
                run.list.addSystemToExistingList(true);
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name); })) << name.toStdString();
            }
        }
        ASSERT_TRUE(LastMixerFile::write(LastMixerFile::path(),
                                         {QStringLiteral("127.0.0.1"), QStringLiteral("rivob")}));
    }

    // The list shows the action and the link reads the dump as the action says.
    static void expectOpening(const SavedSystemsRun& run, Action action)
    {
        const auto sends = [](Action shown) {
            return shown == Action::SyncPrompt || shown == Action::SyncSend;
        };
        EXPECT_EQ(run.list.syncAction(), action);
        EXPECT_EQ(run.mixer.mixerConnect()->syncSend(), sends(run.list.syncAction()))
            << "the link reads the dump otherwise than the list's action " << run.list.syncAction();
        EXPECT_EQ(run.mixer.mixerConnect()->syncSend(), sends(action));
    }

    PrivateDataFolder folder;
    FakeMixer fake{"SETS^model^rivob\n"};
};

TEST_F(SessionOpeningTest, TheListsSyncActionAndTheLinksSendFlagAgreeThroughTheSession)
{
    ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    enum class Back
    {
        InTime,
        TooLate
    };
    const struct
    {
        const char* what;
        Back back;
    } cases[] = {{"back in time", Back::InTime}, {"back too late", Back::TooLate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MixerLinkTimings timings = SavedSystemsRun::timings(50);
        timings.offlineTimeoutMs = c.back == Back::TooLate ? 200 : 60000;
        const int before = fake.connectionCount();
        fake.answerDelayMs = 0;
        SavedSystemsRun run(folder.path(), timings);
        run.mixer.setSendDrainMs(200);
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        const auto sessionOn = [&](int connection, int questions) {
            return OmbrelTest::waitFor([&] {
                return fake.connectionCount() == before + connection && !run.mixer.inOfflineMode() &&
                       windows.count() >= connection && asked.count() == questions;
            });
        };
        // Nothing told yet: an opening sends the stored system, and the link reads its dump so.
        expectOpening(run, Action::SyncSend);

        // The start loads the system in use and connects the remembered mixer, which asks.
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(sessionOn(1, 1));
        EXPECT_EQ(run.list.currentSystemName(), Band);
        expectOpening(run, Action::SyncPrompt);

        // Send.
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1; }));
        expectOpening(run, Action::SyncReceive);

        // The mixer goes away and comes back: in time it goes on as sent, later it is asked again.
        if (c.back == Back::TooLate) {
            fake.answerDelayMs = 600;
        }
        fake.closeClient();
        ASSERT_TRUE(sessionOn(2, c.back == Back::TooLate ? 2 : 1));
        expectOpening(run, c.back == Back::TooLate ? Action::SyncPrompt : Action::SyncReceive);
        EXPECT_EQ(run.mixer.sessionDirection(),
                  c.back == Back::TooLate ? SessionDirection::NotAsked : SessionDirection::Received);

        // Receive.
        run.mixer.receiveMixerSettings();
        expectOpening(run, Action::SyncReceive);
        EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Received);

        // A Load while connected sends the system it loads.
        run.list.setSyncAction(Action::SyncSend);
        expectOpening(run, Action::SyncSend);
        run.list.setCurrentLobbySystem(run.rowOf(Club));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Club); }));
        EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Sent);
        expectOpening(run, Action::SyncSend);

        // The quit leaves Band in use for the next case.
        run.list.setSyncAction(Action::SyncReceive);
        expectOpening(run, Action::SyncReceive);
        run.list.setCurrentLobbySystem(run.rowOf(Band));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.list.currentSystemName() == Band; }));
    }
}

} // namespace
