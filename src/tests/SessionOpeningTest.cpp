// A session with the mixer on systems the application made and saved, followed on the strips,
// the wire and the files: a start with the remembered mixer asks and takes nothing of the
// mixer's dump; a Send puts the system on the wire; a mixer back while its session counts goes on
// as it is, and one back later is asked again and takes nothing meanwhile; a Receive takes the
// mixer's settings; a Load while connected sends the system it loads. The list's sync action
// shows what the next opening does at each step.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using namespace Nestra;
using Action = LobbySystemListModel::SyncAction;
using State = MixerSession::State;

namespace {

const QString Band = QStringLiteral("Band");
const QString Club = QStringLiteral("Club");
// CH1's level in each system, and the one the mixer reports in its opening dump.
const QByteArray BandLevel = "0.25";
const QByteArray ClubLevel = "0.5";
const QByteArray MixersLevel = "0.9";

class SessionOpeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
        fake.answerKeepAlive = true;
        answerPresetRequests(fake);
        fake.openingDump = "SETD^i.0.mix^" + MixersLevel + "\n";
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    }
    void TearDown() override { Ombrel::NetworkTargets::clearOverrides(); }

    // Two RivoB systems made offline, CH1 a singer at a level of its own in each, Band in use at
    // the quit; the mixer remembered.
    void makeTheSystems()
    {
        {
            SavedSystemsRun run(folder->path(), 50);
            for (const auto& system : {std::make_pair(Club, ClubLevel), std::make_pair(Band, BandLevel)}) {
                const QString& name = system.first;
                const auto& level = system.second;
                run.list.createNewSystem(name);
                run.list.editingLobbySystem()->setSystemTypeIndex(2);
                run.list.addSystemToExistingList(true);
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(name) && !run.mixer.systemBusy(); }))
                    << name.toStdString();
                run.mixer.addInstrumentAtChannelSlot(0, InstrumentBase::Male, InstrumentBase::Vocal);
                run.mixer.getChModel(0)->setGain(level.toDouble());
                run.list.onApplicationStateChanged(Qt::ApplicationActive);
                run.list.onApplicationStateChanged(Qt::ApplicationInactive);
                ASSERT_EQ(storedLevel(name), level) << name.toStdString();
            }
        }
        ASSERT_TRUE(LastMixerFile::write(LastMixerFile::path(),
                                         {QStringLiteral("127.0.0.1"), QStringLiteral("rivob")}));
    }

    QString folderOf(const QString& name) const
    {
        return folder->path() + QStringLiteral("/MySystems/") + name;
    }
    // CH1's level as the system's file holds it, as a line carries it.
    QByteArray storedLevel(const QString& name) const
    {
        const QJsonObject ch0 =
            QJsonDocument::fromJson(OmbrelTest::readFile(folderOf(name) + QStringLiteral("/ch0"))).object();
        return MixerLine::numberText(ch0.value(QStringLiteral("gain")).toDouble());
    }
    static QByteArray shownLevel(const SavedSystemsRun& run)
    {
        return MixerLine::numberText(run.mixer.getChModel(0)->gain());
    }
    // The lobby's saves: the application goes inactive and active again.
    static void save(SavedSystemsRun& run)
    {
        run.list.onApplicationStateChanged(Qt::ApplicationInactive);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
    }
    // The levels the connection-th connection was sent for CH1.
    QList<QByteArray> levelsSent(int connection) const
    {
        QList<QByteArray> levels;
        for (const QByteArray& line : fake.commandsStartingWith({"SETD^i.0.mix^"}, connection)) {
            levels.append(line.mid(int(qstrlen("SETD^i.0.mix^"))));
        }
        return levels;
    }

    // Each case's own data folder.
    std::unique_ptr<PrivateDataFolder> folder;
    FakeMixer fake{"SETS^model^rivob\n"};
};

TEST_F(SessionOpeningTest, TheAnswersDecideWhatTheStripsTheWireAndTheFilesHold)
{
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "back too late" : "back in time");
        folder.reset();
        folder = std::make_unique<PrivateDataFolder>();
        ASSERT_NO_FATAL_FAILURE(makeTheSystems());
        MixerLinkTimings timings = SavedSystemsRun::timings(50);
        timings.offlineTimeoutMs = late ? 1 : 60000;
        timings.keepAliveMs = 100;
        const int before = fake.connectionCount();
        SavedSystemsRun run(folder->path(), timings);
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
        // Nothing told yet: an opening sends the stored system.
        EXPECT_EQ(run.list.syncAction(), Action::SyncSend);

        // The start loads the system in use and connects the remembered mixer, which asks; what the
        // mixer reports meanwhile is neither shown nor stored.
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(sessionOn(1, 1));
        EXPECT_EQ(run.list.currentSystemName(), Band);
        EXPECT_EQ(run.list.syncAction(), Action::SyncPrompt);
        ASSERT_TRUE(run.handedOverReached(fake));
        EXPECT_EQ(levelsSent(before + 1), QList<QByteArray>()) << "sent before the answer";
        save(run);
        EXPECT_EQ(shownLevel(run), BandLevel);
        EXPECT_EQ(storedLevel(Band), BandLevel);

        // Send: the system goes on the wire; once the mixer has read it the session runs as sent.
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1; }));
        EXPECT_EQ(levelsSent(before + 1).value(levelsSent(before + 1).size() - 1), BandLevel);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.session().state() == State::Sent; }));
        EXPECT_EQ(run.list.syncAction(), Action::SyncReceive);

        // The mixer goes away and comes back, while its session counts or once its time is over.
        fake.goAway();
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return run.mixer.session().state() == (late ? State::OpensAsking : State::StandsInSent);
        }));
        fake.comeBack();
        ASSERT_TRUE(fake.back());
        ASSERT_TRUE(sessionOn(2, late ? 2 : 1));
        ASSERT_TRUE(run.handedOverReached(fake));
        save(run);
        EXPECT_EQ(levelsSent(before + 2), QList<QByteArray>()) << "sent to the mixer back";
        if (late) {
            // Asked again: the mixer's report waits for the answer.
            EXPECT_EQ(run.list.syncAction(), Action::SyncPrompt);
            EXPECT_EQ(shownLevel(run), BandLevel);
            EXPECT_EQ(storedLevel(Band), BandLevel);
        } else {
            // It goes on as it is: what it reports is the system's.
            EXPECT_EQ(run.list.syncAction(), Action::SyncReceive);
            EXPECT_EQ(shownLevel(run), MixersLevel);
            EXPECT_EQ(storedLevel(Band), MixersLevel);
        }

        // Receive: the mixer is asked for its settings.
        run.mixer.receiveMixerSettings();
        EXPECT_EQ(run.list.syncAction(), Action::SyncReceive);
        EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Received);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.commands(before + 2).contains("INIT"); }));

        // A Load while connected sends the system it loads, and its files stay as they were.
        run.list.loadSystem(run.rowOf(Club));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Club); }));
        EXPECT_EQ(run.mixer.sessionDirection(), SessionDirection::Sent);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.session().state() == State::Sent; }));
        EXPECT_EQ(levelsSent(before + 2).value(levelsSent(before + 2).size() - 1), ClubLevel);
        EXPECT_EQ(shownLevel(run), ClubLevel);
        save(run);
        EXPECT_EQ(storedLevel(Club), ClubLevel);
    }
}

// A mixer back after its offline time is asked which way the settings go. What the user changes
// while its connection waits for the mixer to name its model (CH1's level and its mute) is not
// written to it before the answer: Send then puts it on the wire with the system, Receive takes
// the mixer's settings, which it never ran over.
TEST_F(SessionOpeningTest, WhatTheUserChangesBeforeTheMixerBackLateNamesItsModelWaitsForTheAnswer)
{
    const QByteArray UsersLevel = "0.196";
    for (const bool send : {true, false}) {
        SCOPED_TRACE(send ? "Send" : "Receive");
        folder.reset();
        folder = std::make_unique<PrivateDataFolder>();
        ASSERT_NO_FATAL_FAILURE(makeTheSystems());
        fake.answerOpening = true;
        MixerLinkTimings timings = SavedSystemsRun::timings(50);
        timings.offlineTimeoutMs = 1;
        timings.keepAliveMs = 100;
        const int before = fake.connectionCount();
        SavedSystemsRun run(folder->path(), timings);
        run.mixer.setSendDrainMs(200);
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return windows.count() == 1 && asked.count() == 1; }));
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.session().state() == State::Sent; }));
        ASSERT_EQ(fake.held("i.0.mix"), BandLevel);

        // Gone for longer than the offline time; back, it takes the connection and waits.
        fake.goAway();
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.session().state() == State::OpensAsking; }));
        fake.answerOpening = false;
        QSignalSpy began(run.mixer.mixerConnect(), &MixerConnect::sessionBegan);
        fake.comeBack();
        ASSERT_TRUE(fake.back());
        const int back = before + 2;
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return fake.connectionCount() == back && fake.opening().size() > 0 &&
                   run.mixer.mixerConnect()->linkState() == MixerConnect::LinkState::Header &&
                   !began.isEmpty() && !began.last().at(1).toBool();
        }));
        run.mixer.getChModel(0)->setGain(UsersLevel.toDouble());
        run.mixer.getChModel(0)->setMute(true);
        ASSERT_EQ(shownLevel(run), UsersLevel);

        // It names its model and reports its settings; the question is asked.
        fake.send(fake.header + "SETS^model^rivob\n" + fake.report());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return windows.count() == 2 && asked.count() == 2; }));
        ASSERT_TRUE(run.handedOverReached(fake));
        EXPECT_EQ(levelsSent(back), QList<QByteArray>()) << "written before the answer";
        EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mute^"}, back), QList<QByteArray>());
        EXPECT_EQ(fake.held("i.0.mix"), BandLevel);
        EXPECT_EQ(run.list.syncAction(), Action::SyncPrompt);
        EXPECT_EQ(shownLevel(run), UsersLevel);

        if (send) {
            run.mixer.sendSystemData(run.list.systemPath());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.session().state() == State::Sent; }));
            EXPECT_EQ(levelsSent(back).value(levelsSent(back).size() - 1), UsersLevel);
            EXPECT_EQ(fake.held("i.0.mix"), UsersLevel);
            EXPECT_EQ(fake.held("i.0.mute"), QByteArray("1"));
            EXPECT_EQ(shownLevel(run), UsersLevel);
            save(run);
            EXPECT_EQ(storedLevel(Band), UsersLevel);
        } else {
            run.mixer.receiveMixerSettings();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.commands(back).contains("INIT"); }));
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return shownLevel(run) == BandLevel; }));
            EXPECT_EQ(levelsSent(back), QList<QByteArray>());
            EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mute^"}, back), QList<QByteArray>());
            EXPECT_EQ(fake.held("i.0.mix"), BandLevel);
            EXPECT_FALSE(run.mixer.getChModel(0)->mute());
            save(run);
            EXPECT_EQ(storedLevel(Band), BandLevel);
        }
        // The lines not written count no longer as on their way: the desk's own change is taken.
        fake.send("SETD^i.0.mix^0.7\n");
        EXPECT_TRUE(OmbrelTest::waitFor([&] { return shownLevel(run) == "0.7"; }));
    }
}

} // namespace
