// A session with the mixer on systems the application made and saved, followed on the strips,
// the wire and the files: a start with the remembered mixer asks and takes nothing of the
// mixer's dump; a Send puts the system on the wire; a mixer back while its session counts goes on
// as it is when it reports what the session had for it, else it is asked again, as one back later
// is, and takes nothing meanwhile; a Receive takes the
// mixer's settings; a Load while connected sends the system it loads. The list's sync action
// shows what the next opening does at each step.
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "FakeMixerThread.h"
#include "LogCapture.h"
#include "MixerLink/MixerLine.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/mixer/EchoRule.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PrivateDataFolder.h"
#include "SavedSystemsRun.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <memory>

using namespace Nestra;
using Action = SessionOpening;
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

    // The systems made anew in a data folder of the case's own.
    void freshSystems()
    {
        folder.reset();
        folder = std::make_unique<PrivateDataFolder>();
        ASSERT_NO_FATAL_FAILURE(makeTheSystems());
    }
    // Quick link timings, a keep-alive every 100 ms; a mixer back after offlineMs is back late.
    static MixerLinkTimings quickTimings(int offlineMs = 60000)
    {
        MixerLinkTimings timings = SavedSystemsRun::timings(50);
        timings.offlineTimeoutMs = offlineMs;
        timings.keepAliveMs = 100;
        return timings;
    }
    // The systems made anew in a data folder of the case's own, and the desk answering the
    // keep-alive, quiet, at its own level again, whatever a case before sent it.
    void freshSystemsAndAnsweringDesk()
    {
        ASSERT_NO_FATAL_FAILURE(freshSystems());
        fake.answerKeepAlive = true;
        fake.talkEvery(0, {});
        fake.send("SETD^i.0.mix^" + MixersLevel + "\n");
    }
    // Quick link timings whose waits for the mixer's answers run by clockMs, the test's.
    static MixerLinkTimings clockedTimings(const std::atomic<qint64>& clockMs)
    {
        MixerLinkTimings timings = SavedSystemsRun::timings(50);
        timings.keepAliveMs = 100;
        timings.requestSpacingMs = 0;
        timings.linkClock = [&clockMs] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(clockMs.load()));
        };
        return timings;
    }

    // A value the system file holds for the aux and master settings.
    double storedMaster(const QString& name) const
    {
        return QJsonDocument::fromJson(OmbrelTest::readFile(folderOf(name) + QStringLiteral("/auxAndMaster")))
            .object()
            .value(QStringLiteral("masterChannelGain"))
            .toDouble();
    }

    // Each case's own data folder.
    std::unique_ptr<PrivateDataFolder> folder;
    FakeMixer fake{"SETS^model^rivob\n"};
};

TEST_F(SessionOpeningTest, TheAnswersDecideWhatTheStripsTheWireAndTheFilesHold)
{
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "back too late" : "back in time");
        ASSERT_NO_FATAL_FAILURE(freshSystems());
        const MixerLinkTimings timings = quickTimings(late ? 1 : 60000);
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
        EXPECT_EQ(run.list.syncAction(), Action::Send);

        // The start loads the system in use and connects the remembered mixer, which asks; what the
        // mixer reports meanwhile is neither shown nor stored.
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(sessionOn(1, 1));
        EXPECT_EQ(run.list.currentSystemName(), Band);
        EXPECT_EQ(run.list.syncAction(), Action::Ask);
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
        EXPECT_EQ(run.list.syncAction(), Action::Receive);

        // The mixer goes away and comes back, while its session counts or once its time is over.
        fake.goAway();
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return run.mixer.session().state() == (late ? State::OpensAsking : State::StandsInSent);
        }));
        fake.comeBack();
        ASSERT_TRUE(fake.back());
        // Asked again, late or not: back in time, its dump's level of CH1 is not the one it was
        // sent. The mixer's report waits for the answer.
        ASSERT_TRUE(sessionOn(2, 2));
        ASSERT_TRUE(run.handedOverReached(fake));
        save(run);
        EXPECT_EQ(levelsSent(before + 2), QList<QByteArray>()) << "sent to the mixer back";
        EXPECT_EQ(run.list.syncAction(), Action::Ask);
        EXPECT_EQ(shownLevel(run), BandLevel);
        EXPECT_EQ(storedLevel(Band), BandLevel);

        // Receive: the mixer is asked for its settings.
        run.mixer.receiveMixerSettings();
        EXPECT_EQ(run.list.syncAction(), Action::Receive);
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

// A mixer back after its offline time, or one back within it that restarted meanwhile, is asked
// which way the settings go. What the user changes while its connection opens (CH1's level and its
// mute, between the connection and the mixer's model line) goes to the simulation standing in, never
// to that connection: it is the session's, and is not written to the mixer before the answer. Send
// then puts it on the wire with the system; Receive takes the mixer's settings, which it never ran
// over, onto the screens.
TEST_F(SessionOpeningTest, WhatTheUserChangesWhileTheMixerBackOpensWaitsForTheAnswer)
{
    const QByteArray UsersLevel = "0.196";
    for (const bool late : {true, false}) {
        for (const bool send : {true, false}) {
            SCOPED_TRACE(std::string(late ? "back late, " : "back in time, restarted, ") +
                         (send ? "Send" : "Receive"));
            ASSERT_NO_FATAL_FAILURE(freshSystems());
            fake.answerOpening = true;
            fake.restart();
            const MixerLinkTimings timings = quickTimings(late ? 1 : 60000);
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

            // Gone, for longer than the offline time or restarting with a level of its own on CH1; back,
            // it takes the connection and waits.
            fake.goAway();
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return run.mixer.session().state() == (late ? State::OpensAsking : State::StandsInSent);
            }));
            const QByteArray desksLevel = late ? BandLevel : MixersLevel;
            if (!late) {
                fake.restart();
                fake.send("SETD^i.0.mix^" + MixersLevel + "\nSETD^i.0.mute^0\n");
            }
            fake.answerOpening = false;
            QSignalSpy began(run.mixer.mixerConnect(), &MixerConnect::sessionBegan);
            fake.comeBack();
            ASSERT_TRUE(fake.back());
            const int back = before + 2;
            ASSERT_TRUE(OmbrelTest::waitFor([&] {
                return fake.connectionCount() == back && fake.opening().size() > 0 && fake.clientConnected();
            }));
            run.mixer.getChModel(0)->setGain(UsersLevel.toDouble());
            run.mixer.getChModel(0)->setMute(true);
            ASSERT_EQ(shownLevel(run), UsersLevel);
            // The connection is not the mixer's yet: the simulation answers the moves.
            EXPECT_TRUE(run.mixer.inOfflineMode());
            EXPECT_TRUE(began.isEmpty());

            // It names its model and reports its settings; the question is asked.
            fake.send(fake.header + "SETS^model^rivob\n" + fake.report());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return windows.count() == 2 && asked.count() == 2; }));
            ASSERT_TRUE(run.handedOverReached(fake));
            EXPECT_EQ(levelsSent(back), QList<QByteArray>()) << "written before the answer";
            EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mute^"}, back), QList<QByteArray>());
            EXPECT_EQ(fake.held("i.0.mix"), desksLevel);
            EXPECT_EQ(run.list.syncAction(), Action::Ask);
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
                // The mixer's answer to INIT holds both, each line taken in its turn.
                EXPECT_TRUE(OmbrelTest::waitFor(
                    [&] { return shownLevel(run) == desksLevel && !run.mixer.getChModel(0)->mute(); }));
                EXPECT_EQ(levelsSent(back), QList<QByteArray>());
                EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mute^"}, back), QList<QByteArray>());
                EXPECT_EQ(fake.held("i.0.mix"), desksLevel);
                save(run);
                EXPECT_EQ(storedLevel(Band), desksLevel);
            }
            // The lines not written count no longer as on their way: the desk's own change is taken.
            fake.send("SETD^i.0.mix^0.7\n");
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return shownLevel(run) == "0.7"; }));
        }
    }
}

// A desk that hangs with its network up after a Send: the link's next connection is taken by the
// hung desk's network and goes unanswered until it is dropped at the opening's time, and so on. A connection
// is the mixer's only once its opening is over: until then the simulation stands in, the screens stay offline
// (the top bar reads Offline), the simulation's engines stay, and the user's moves meanwhile (CH1's level and
// its mute) go to the simulation, never to such a connection, and are the session's: shown and saved. The
// desk back within the offline time as it was is asked "Send or Receive?", with nothing of it taken nor
// anything sent to it before the answer, whose Send puts the moves on it; back holding the moves (made on the
// desk too), it goes on unasked.
TEST_F(SessionOpeningTest, AHungDesksConnectionsAreNotTheMixersUntilTheirOpeningIsOver)
{
    const QByteArray UsersLevel = "0.3";
    for (const bool deskHasTheMoves : {false, true}) {
        SCOPED_TRACE(deskHasTheMoves ? "back holding the moves" : "back as it was");
        ASSERT_NO_FATAL_FAILURE(freshSystems());
        fake.openingDump.clear();
        fake.saysNothing = false;
        fake.restart();
        MixerLinkTimings timings = quickTimings();
        // The hung desk's connections end at the opening's time; no silence of the fake's, however
        // busy the machine, ends the session of the desk back.
        timings.watchdogMs = 60000;
        timings.openingMs = 2000;
        const int before = fake.connectionCount();
        SavedSystemsRun run(folder->path(), timings);
        run.mixer.setSendDrainMs(200);
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
        const auto state = [&] { return run.mixer.session().state(); };
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return windows.count() == 1 && asked.count() == 1; }));
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return state() == State::Sent && !run.mixer.systemBusy(); }));
        ASSERT_EQ(fake.held("i.0.mix"), BandLevel);
        ASSERT_EQ(fake.held("i.0.mute"), QByteArray("0"));

        // The desk's program hangs: its connection closes, and the next one it takes goes unanswered.
        QSignalSpy offline(&run.mixer, &MixerModel::inOfflineModeChanged);
        QSignalSpy began(run.mixer.mixerConnect(), &MixerConnect::sessionBegan);
        fake.saysNothing = true;
        fake.closeClient();
        const int hung = before + 2;
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return fake.connectionCount() >= hung && fake.clientConnected() && fake.opening().size() > 0;
        }));
        EXPECT_TRUE(run.mixer.inOfflineMode());
        EXPECT_FALSE(run.mixer.isDisconnected());
        EXPECT_NE(run.mixer.fxModel(0), nullptr) << "the simulation's engines went";
        run.mixer.getChModel(0)->setGain(UsersLevel.toDouble());
        run.mixer.getChModel(0)->setMute(true);
        if (deskHasTheMoves) {
            fake.send("SETD^i.0.mix^" + UsersLevel + "\nSETD^i.0.mute^1\n");
        }
        // Dropped, and taken again by the hung desk's network.
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return fake.connectionCount() >= hung + 1 && fake.clientConnected(); }, 30000));
        EXPECT_TRUE(run.mixer.inOfflineMode());
        EXPECT_NE(run.mixer.fxModel(0), nullptr);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
        save(run);
        EXPECT_EQ(storedLevel(Band), UsersLevel);
        const QByteArray savedCh0 = OmbrelTest::readFile(folderOf(Band) + QStringLiteral("/ch0"));

        // The desk answers again, from its next connection on, within the offline time.
        fake.saysNothing = false;
        ASSERT_TRUE(
            OmbrelTest::waitFor([&] { return windows.count() == 2 && !run.mixer.inOfflineMode(); }, 30000));
        const int back = fake.connectionCount();
        ASSERT_TRUE(run.handedOverReached(fake));
        for (const QList<QVariant>& change : offline) {
            EXPECT_TRUE(change.at(0).toBool() || &change == &offline.last())
                << "online before the desk opened";
        }
        int connections = 0;
        for (const QList<QVariant>& session : began) {
            connections += session.at(1).toBool() ? 0 : 1;
        }
        EXPECT_EQ(connections, 1) << "the sessions of connections that never opened began";
        for (int n = hung; n < back; ++n) {
            EXPECT_EQ(fake.commandsStartingWith({"SETD^"}, n), QList<QByteArray>())
                << "queued to connection " << n;
        }
        EXPECT_EQ(shownLevel(run), UsersLevel);
        EXPECT_TRUE(run.mixer.getChModel(0)->mute());
        save(run);
        if (!deskHasTheMoves) {
            EXPECT_EQ(asked.count(), 2);
            EXPECT_EQ(state(), State::Asking);
            EXPECT_EQ(run.list.syncAction(), Action::Ask);
            EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mix^", "SETD^i.0.mute^", "INIT"}, back),
                      QList<QByteArray>())
                << "sent before the answer";
            EXPECT_EQ(OmbrelTest::readFile(folderOf(Band) + QStringLiteral("/ch0")), savedCh0);
            EXPECT_EQ(fake.held("i.0.mix"), BandLevel);

            // Send: the desk ends at what the screens show.
            run.mixer.sendSystemData(run.list.systemPath());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return state() == State::Sent; }));
        } else {
            EXPECT_EQ(asked.count(), 1);
            EXPECT_EQ(state(), State::Received);
            EXPECT_EQ(run.list.syncAction(), Action::Receive);
        }
        EXPECT_EQ(fake.held("i.0.mix"), UsersLevel);
        EXPECT_EQ(fake.held("i.0.mute"), QByteArray("1"));
        EXPECT_EQ(shownLevel(run), UsersLevel);
        EXPECT_TRUE(run.mixer.getChModel(0)->mute());
        save(run);
        EXPECT_EQ(storedLevel(Band), UsersLevel);
    }
}

// A mixer back after a Send of two singers and a Wi-Fi outage (its network silent until the link
// drops it), the user having moved CH1 and muted CH4 while the simulation stood in. Back within the
// offline time it goes on as it is, unasked, only when it holds the session's latest value of each
// control, the user's moves included: one back as it was before them, one that restarted meanwhile
// (it holds none of the system, its reverb runs its own values and its CH1 a level of its own) and
// one that names more controls than a mixer has are asked which way the settings go, as one back
// later is, and nothing of it is taken, nor anything sent to it, before the answer. Send then puts
// the system with the user's moves on the desk; Receive takes the desk's.
TEST_F(SessionOpeningTest, AMixerBackInTimeThatLostTheSystemIsAsked)
{
    const QByteArray UsersLevel = "0.196";
    const QByteArray UsersMoves = "SETD^i.0.mix^" + UsersLevel + "\nSETD^i.3.mute^1\n";
    const QString Reverb = EffectsState::paramKey(QStringLiteral("par1"));
    enum class Back
    {
        Restarted,
        AsItWas,
        WithTheMoves,
        // With the user's moves, and more controls than a mixer has: not the mixer that went.
        WithTheMovesNamingTooManyControls,
    };
    enum class Answer
    {
        None, // not asked
        Send,
        Receive,
    };
    struct Case
    {
        const char* trace;
        Back back;
        bool late; // back after the offline time
        Answer answer;
    };
    static const Case Cases[] = {
        {"restarted meanwhile, Send", Back::Restarted, false, Answer::Send},
        {"back as it was, Send", Back::AsItWas, false, Answer::Send},
        {"back as it was, Receive", Back::AsItWas, false, Answer::Receive},
        {"back with the user's moves", Back::WithTheMoves, false, Answer::None},
        {"back late with the user's moves, Receive", Back::WithTheMoves, true, Answer::Receive},
        {"naming too many controls, Send", Back::WithTheMovesNamingTooManyControls, false, Answer::Send},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.trace);
        ASSERT_NO_FATAL_FAILURE(freshSystems());
        // A desk of its own for each case, on a thread of its own: it answers whatever keeps the
        // models' thread busy, so that only its silence makes the link drop it.
        FakeMixerThread deskThread("SETS^model^rivob\n", QHostAddress(QHostAddress::LocalHost), 0,
                                   [](FakeMixer& fake) {
                                       fake.answerKeepAlive = true;
                                       answerPresetRequests(fake);
                                       fake.runEngines("rivob");
                                   });
        FakeMixer& desk = deskThread.fake();
        ASSERT_TRUE(desk.listening()) << desk.errorString().toStdString();
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(desk.port()));
        MixerLinkTimings timings = quickTimings(c.late ? 1 : 60000);
        timings.watchdogMs = 2000;
        const int back = 2;
        SavedSystemsRun run(folder->path(), timings);
        run.mixer.setSendDrainMs(200);
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
        const auto state = [&] { return run.mixer.session().state(); };
        const auto reverb = [&] { return run.mixer.effectsState().slot(0).params.value(Reverb).toDouble(); };
        const auto muted = [&] { return run.mixer.getChModel(3)->mute(); };
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return windows.count() == 1 && asked.count() == 1; }));
        // A second singer on CH4, then Send.
        run.mixer.addInstrumentAtChannelSlot(3, InstrumentBase::Male, InstrumentBase::Vocal);
        save(run);
        run.mixer.sendSystemData(run.list.systemPath());
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return state() == State::Sent && !run.mixer.systemBusy(); }));
        ASSERT_EQ(desk.held("i.0.mix"), BandLevel);
        ASSERT_EQ(desk.held("i.3.mute"), QByteArray("0"));
        const double systemsReverb = reverb();
        ASSERT_EQ(MixerLine::numberText(desk.engines().value(0).params[0]),
                  MixerLine::numberText(systemsReverb));

        // The Wi-Fi goes: the link drops the silent mixer; the user moves CH1 and mutes CH4
        // meanwhile, and the files are saved.
        desk.goSilent();
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return state() == (c.late ? State::OpensAsking : State::StandsInSent); }, 20000));
        run.mixer.getChModel(0)->setGain(UsersLevel.toDouble());
        run.mixer.getChModel(3)->setMute(true);
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
        save(run);
        ASSERT_EQ(storedLevel(Band), UsersLevel);
        const QStringList files = {QStringLiteral("/ch0"), QStringLiteral("/ch3"),
                                   QStringLiteral("/fxPreset"), QStringLiteral("/fxChannelData")};
        QList<QByteArray> saved;
        for (const QString& file : files) {
            saved.append(OmbrelTest::readFile(folderOf(Band) + file));
        }
        // What the desk holds meanwhile, kept while its network is silent and reported when it is back.
        if (c.back == Back::Restarted) {
            // A power blip: back, the desk holds a level of its own on CH1 and nothing else.
            desk.restart();
            desk.send("SETD^i.0.mix^" + MixersLevel + "\n");
        } else if (c.back != Back::AsItWas) {
            // The same moves made on the desk.
            desk.send(UsersMoves);
        }
        if (c.back == Back::WithTheMovesNamingTooManyControls) {
            QByteArray lines;
            for (int strip = 100; strip < 100 + 9000; ++strip) {
                lines += "SETD^i." + QByteArray::number(strip) + ".mix^0.5\n";
            }
            desk.send(lines);
        }
        const QByteArray desksLevel = c.back == Back::Restarted ? MixersLevel
                                      : c.back == Back::AsItWas ? BandLevel
                                                                : UsersLevel;
        // Restarted, CH4's mute is off, as at power-on.
        const QByteArray desksMute =
            c.back == Back::WithTheMoves || c.back == Back::WithTheMovesNamingTooManyControls
                ? QByteArray("1")
                : QByteArray("0");
        ASSERT_TRUE(OmbrelTest::waitFor(
            [&] { return desk.held("i.0.mix") == desksLevel && desk.held("i.3.mute") == desksMute; }));
        LogCapture log;
        desk.comeBack();
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return desk.back(); }));
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return desk.connectionCount() == back && !run.mixer.inOfflineMode() && windows.count() == 2;
        }));
        ASSERT_TRUE(run.handedOverReached(desk));
        save(run);
        if (!c.late && (c.back == Back::Restarted || c.back == Back::AsItWas)) {
            // The log names the first control that differs, with both values, and no cause.
            const QStringList said = log.matching(QStringLiteral("The mixer back reports "));
            ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
            const QRegularExpressionMatch named =
                QRegularExpression(
                    QStringLiteral("The mixer back reports (\\S+) as (\\S+), where the session "
                                   "had (\\S+): it is asked \"Send or Receive\\?\"$"))
                    .match(said.first());
            ASSERT_TRUE(named.hasMatch()) << said.first().toStdString();
            const QByteArray path = named.captured(1).toUtf8();
            const QByteArray reported = named.captured(2).toUtf8();
            EXPECT_TRUE(desk.report().contains("SETD^" + path + '^' + reported + '\n')) << path.constData();
            EXPECT_FALSE(EchoRule::sameValue(reported, named.captured(3).toUtf8()));
        }
        // Until the answer (and without a question) the screens hold the system with the user's moves,
        // and nothing reaches the desk.
        EXPECT_EQ(shownLevel(run), UsersLevel);
        EXPECT_TRUE(muted());
        EXPECT_DOUBLE_EQ(reverb(), systemsReverb);
        EXPECT_EQ(
            desk.commandsStartingWith({"SETD^i.0.mix^", "SETD^i.3.mute^", "SETD^f.0.par", "INIT"}, back),
            QList<QByteArray>())
            << "sent to the mixer back";
        EXPECT_EQ(desk.held("i.0.mix"), desksLevel);
        EXPECT_EQ(desk.held("i.3.mute"), desksMute);
        for (int i = 0; i < files.size(); ++i) {
            EXPECT_EQ(OmbrelTest::readFile(folderOf(Band) + files.at(i)), saved.at(i))
                << files.at(i).toStdString();
        }
        if (c.answer == Answer::None) {
            // It goes on as it is.
            EXPECT_EQ(asked.count(), 1);
            EXPECT_EQ(state(), State::Received);
            EXPECT_EQ(run.list.syncAction(), Action::Receive);
            EXPECT_EQ(desk.held("i.0.mix"), UsersLevel);
            EXPECT_EQ(desk.held("i.3.mute"), QByteArray("1"));
            continue;
        }
        EXPECT_EQ(asked.count(), 2);
        EXPECT_EQ(state(), State::Asking);
        EXPECT_EQ(run.list.syncAction(), Action::Ask);
        if (c.answer == Answer::Send) {
            // The desk ends at what the screens show.
            run.mixer.sendSystemData(run.list.systemPath());
            ASSERT_TRUE(
                OmbrelTest::waitFor([&] { return state() == State::Sent && !run.mixer.systemBusy(); }));
            EXPECT_EQ(desk.held("i.0.mix"), UsersLevel);
            EXPECT_EQ(desk.held("i.3.mute"), QByteArray("1"));
            EXPECT_EQ(MixerLine::numberText(desk.engines().value(0).params[0]),
                      MixerLine::numberText(systemsReverb));
            EXPECT_EQ(shownLevel(run), UsersLevel);
            EXPECT_TRUE(muted());
            save(run);
            EXPECT_EQ(storedLevel(Band), UsersLevel);
        } else {
            // The screens and the files end at what the desk holds, and nothing is sent to it.
            run.mixer.receiveMixerSettings();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return desk.commands(back).contains("INIT"); }));
            EXPECT_TRUE(OmbrelTest::waitFor(
                [&] { return shownLevel(run) == desksLevel && muted() == (desksMute == "1"); }));
            ASSERT_TRUE(run.handedOverReached(desk));
            EXPECT_EQ(desk.commandsStartingWith({"SETD^i.0.mix^", "SETD^i.3.mute^"}, back),
                      QList<QByteArray>());
            EXPECT_EQ(desk.held("i.0.mix"), desksLevel);
            save(run);
            EXPECT_EQ(storedLevel(Band), desksLevel);
        }
    }
}

} // namespace

namespace {

// How the mixer answers the link's keep-alive requests once the user acts.
enum class Answers
{
    Never,     // it reads on and keeps talking, but answers no request
    OtherList, // it stops reading, and keeps sending lines of another snapshot list unasked
};
// What the user does: the question's Send, My Systems' Load of Club after a Receive, or a move of
// CH1's fader after a Receive.
enum class Act
{
    Send,
    Load,
    Fader,
};

} // namespace

// Against a mixer that answers no keep-alive request though it talks, a Send, a Load while
// connected and a fader move count as read by the mixer once a request has waited the bound: the
// session leaves "sending", and the desk's changes that follow are shown and saved, and a return in
// time goes on as it is, taking the mixer's. Against a mixer that read none of it and sent lines of
// another snapshot list meanwhile, nothing counts as read: the mixer back in time is sent the
// system again, and a desk report that crossed the fader's move leaves the move where the mixer
// then runs it. The link's clock is the test's.
TEST_F(SessionOpeningTest, TheMixersReadingIsToldOnlyByItsAnswersAndTheirWaitEnds)
{
    const QByteArray FaderLevel = "0.6";
    for (const Answers answers : {Answers::Never, Answers::OtherList}) {
        for (const Act act : {Act::Send, Act::Load, Act::Fader}) {
            const bool never = answers == Answers::Never;
            SCOPED_TRACE(testing::Message() << (never ? "never answers, " : "another list's lines, ")
                                            << (act == Act::Send   ? "Send"
                                                : act == Act::Load ? "Load"
                                                                   : "fader"));
            ASSERT_NO_FATAL_FAILURE(freshSystemsAndAnsweringDesk());
            std::atomic<qint64> clockMs{0};
            const MixerLinkTimings timings = clockedTimings(clockMs);
            const int before = fake.connectionCount();
            SavedSystemsRun run(folder->path(), timings);
            run.mixer.setSendDrainMs(200);
            MixerConnect& link = *run.mixer.mixerConnect();
            QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
            QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
            QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
            QSignalSpy echoed(&link, &MixerConnect::echoesMarked);
            // A line of the mixer's that the models hear of whatever is on its way.
            QSignalSpy playLists(&link, &MixerConnect::UpdatePlayList);
            const auto sessionOn = [&](int connection) {
                return OmbrelTest::waitFor([&] {
                    return fake.connectionCount() == before + connection && !run.mixer.inOfflineMode() &&
                           windows.count() >= connection && asked.count() == 1;
                });
            };
            const auto state = [&] { return run.mixer.session().state(); };
            run.list.onApplicationStateChanged(Qt::ApplicationActive);
            ASSERT_TRUE(sessionOn(1));
            ASSERT_TRUE(run.handedOverReached(fake));
            if (act != Act::Send) {
                run.mixer.receiveMixerSettings();
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return shownLevel(run) == MixersLevel; }));
                ASSERT_TRUE(run.handedOverReached(fake));
            }
            const QString system = act == Act::Load ? Club : Band;
            const QByteArray ours = act == Act::Send ? BandLevel : act == Act::Load ? ClubLevel : FaderLevel;

            // The mixer answers oddly from now on; the user acts, and the link has written it all.
            if (never) {
                fake.answerKeepAlive = false;
                fake.talkEvery(20, "RTA^AAAAAAAA");
            } else {
                fake.holdReading();
                fake.talkEvery(20, "SNAPSHOTLIST^Bank2^4");
            }
            if (act == Act::Send) {
                run.mixer.sendSystemData(run.list.systemPath());
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1; }));
            } else if (act == Act::Load) {
                run.list.loadSystem(run.rowOf(Club));
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.loaded(Club) && !run.mixer.systemBusy(); }));
            } else {
                run.mixer.getChModel(0)->setGain(FaderLevel.toDouble());
            }
            link.markEchoes(quint64(1) << 50);
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !echoed.isEmpty(); }));
            const int talked = fake.talked();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.talked() >= talked + 5; }));
            if (act != Act::Fader) {
                EXPECT_EQ(state(), State::Sending);
            }
            // The desk's report of CH1 crosses our line: the mixer runs ours after it.
            fake.send("SETD^i.0.mix^" + MixersLevel + "\nUPDATE_PLAYLIST\n");
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !playLists.isEmpty(); }));
            EXPECT_EQ(shownLevel(run), ours);

            if (never) {
                // The bound passes while the mixer talks: what it was sent counts as read.
                clockMs += MixerLinkTimings().answerWaitMs;
                if (act != Act::Fader) {
                    ASSERT_TRUE(OmbrelTest::waitFor([&] { return state() == State::Sent; }));
                }
                // The desk's changes are taken, shown and saved.
                fake.send("SETD^i.0.mix^" + MixersLevel + "\nSETD^m.mix^0.2\n");
                ASSERT_TRUE(OmbrelTest::waitFor([&] {
                    return shownLevel(run) == MixersLevel && run.mixer.masterChModel()->gain() == 0.2;
                }));
                save(run);
                EXPECT_EQ(storedLevel(system), MixersLevel);
                EXPECT_EQ(storedMaster(system), 0.2);
            } else if (act == Act::Fader) {
                // The mixer reads on: it runs our move after its own report.
                fake.readOn();
                ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.held("i.0.mix") == FaderLevel; }));
                ASSERT_TRUE(readByTheMixer(run.mixer));
                save(run);
                EXPECT_EQ(shownLevel(run), FaderLevel);
                EXPECT_EQ(storedLevel(system), FaderLevel);
                continue;
            }

            // The mixer drops off and is back within the minute.
            fake.goAway();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return run.mixer.session().simulated(); }));
            fake.comeBack();
            ASSERT_TRUE(fake.back());
            ASSERT_TRUE(sessionOn(2));
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !run.mixer.systemBusy(); }));
            ASSERT_TRUE(run.handedOverReached(fake));
            save(run);
            if (never) {
                // It has read the Send: it goes on as it is, and what it reports is the system's.
                EXPECT_EQ(levelsSent(before + 2), QList<QByteArray>()) << "sent to the mixer back";
                EXPECT_EQ(state(), State::Received);
                EXPECT_EQ(shownLevel(run), MixersLevel);
                EXPECT_EQ(storedLevel(system), MixersLevel);
            } else {
                // It never showed that it read it: it is sent the system again.
                EXPECT_EQ(levelsSent(before + 2).value(levelsSent(before + 2).size() - 1), ours);
                EXPECT_EQ(fake.held("i.0.mix"), ours);
                EXPECT_EQ(shownLevel(run), ours);
                EXPECT_EQ(storedLevel(system), ours);
            }
            EXPECT_EQ(run.list.syncAction(), Action::Receive);
        }
    }
    fake.talkEvery(0, {});
}

namespace {

// How the link comes to give up waiting for the mixer's answers, and how they come back.
enum class Wait
{
    // A mixer that reads slowly: it has not read the Send when the bound passes, while it talks;
    // a report it made before it read the Send arrives then. It reads on, and answers.
    SlowReader,
    // A mixer that reads on but answers nothing (it sends another list's lines); its network goes
    // silent meanwhile, and CH1's mute the user presses then is held on the way; back, it runs the
    // mute and answers again. Then the desk mutes CH1 again right after it ran the user's unmute.
    AnswersResume,
};

} // namespace

// A wait on the mixer's answers that is given up, and the answers when they come back, each end
// with the mixer asked for all its values (INIT) behind everything it was sent: what it reports
// then settles what the screen's models and the files hold, so they end where the mixer is,
// whatever it reported, or read late, while its reading was not known. The link's clock is the test's.
TEST_F(SessionOpeningTest, AGivenUpWaitAndTheAnswersBackEndWithTheMixerReadAgain)
{
    for (const Wait how : {Wait::SlowReader, Wait::AnswersResume}) {
        const bool slow = how == Wait::SlowReader;
        SCOPED_TRACE(slow ? "a slow reader past the bound" : "answers resuming after a silence");
        ASSERT_NO_FATAL_FAILURE(freshSystemsAndAnsweringDesk());
        std::atomic<qint64> clockMs{0};
        const MixerLinkTimings timings = clockedTimings(clockMs);
        const int connection = fake.connectionCount() + 1;
        SavedSystemsRun run(folder->path(), timings);
        run.mixer.setSendDrainMs(200);
        MixerConnect& link = *run.mixer.mixerConnect();
        QSignalSpy asked(&run.list, &LobbySystemListModel::promptSendReceive);
        QSignalSpy windows(&run.mixer, &MixerModel::allCommandsReceived);
        QSignalSpy sent(&run.mixer, &MixerModel::dataSent);
        QSignalSpy echoed(&link, &MixerConnect::echoesMarked);
        QSignalSpy playLists(&link, &MixerConnect::UpdatePlayList);
        const auto state = [&] { return run.mixer.session().state(); };
        const auto initsAsked = [&] {
            int count = 0;
            for (const QList<QVariant>& each : run.commands) {
                count += each.at(0).toByteArray() == "INIT" ? 1 : 0;
            }
            return count;
        };
        const auto initsRead = [&] { return int(fake.commands(connection).count("INIT")); };
        const auto mute = [&] { return run.mixer.getChModel(0)->mute(); };
        const auto storedMute = [&] {
            return QJsonDocument::fromJson(OmbrelTest::readFile(folderOf(Band) + QStringLiteral("/ch0")))
                .object()
                .value(QStringLiteral("mute"))
                .toBool();
        };
        // Everything handed to the link so far is written.
        const auto written = [&] {
            static quint64 mark = quint64(1) << 50;
            link.markEchoes(++mark);
            return OmbrelTest::waitFor([&] {
                for (const QList<QVariant>& each : echoed) {
                    if (each.at(0).toULongLong() == mark) {
                        return true;
                    }
                }
                return false;
            });
        };
        // The bound passes while the mixer talks (a request it leaves unanswered outstanding).
        const auto pastTheBound = [&] {
            const int talked = fake.talked();
            if (!OmbrelTest::waitFor([&] { return fake.talked() >= talked + 5; })) {
                return false;
            }
            clockMs += MixerLinkTimings().answerWaitMs;
            return true;
        };
        run.list.onApplicationStateChanged(Qt::ApplicationActive);
        ASSERT_TRUE(OmbrelTest::waitFor([&] {
            return fake.connectionCount() == connection && windows.count() == 1 && asked.count() == 1;
        }));
        ASSERT_TRUE(run.handedOverReached(fake));
        const int before = initsRead();

        if (slow) {
            // Send, to a mixer that reads none of it for now and talks.
            fake.holdReading();
            fake.talkEvery(20, "RTA^AAAAAAAA");
            run.mixer.sendSystemData(run.list.systemPath());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return sent.count() == 1; }));
            ASSERT_TRUE(written());
            ASSERT_EQ(state(), State::Sending);
            ASSERT_TRUE(pastTheBound());
            // Given up: the Send counts as read, and the mixer is asked for its values behind it.
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return state() == State::Sent && initsAsked() == 1; }));
            // The desk's report made before it read the Send comes now, and is taken for now.
            fake.send("SETD^i.0.mix^" + MixersLevel + "\nUPDATE_PLAYLIST\n");
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !playLists.isEmpty(); }));
            // It reads on: it runs the Send, answers every request and reports what it holds.
            fake.readOn();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return fake.held("i.0.mix") == BandLevel; }));
        } else {
            run.mixer.sendSystemData(run.list.systemPath());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return state() == State::Sent; }));
            ASSERT_EQ(fake.held("i.0.mute"), QByteArray("0"));
            // It answers nothing from now on, and talks; once it has read requests it leaves
            // unanswered, the bound passes: it is read again.
            fake.answerKeepAlive = false;
            const auto requestsRead = [&] { return fake.texts(connection).count("SNAPSHOTLIST^Default"); };
            const int answered = requestsRead();
            fake.talkEvery(20, "SNAPSHOTLIST^Bank2^4");
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return requestsRead() >= answered + 2; }));
            ASSERT_TRUE(pastTheBound());
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return initsRead() == before + 1; }));
            // What it reported in answer has reached the models: a line it says after it is heard.
            const int heard = playLists.count();
            fake.send("UPDATE_PLAYLIST\n");
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return playLists.count() > heard; }));
            // Its network goes silent: the user's mute of CH1 is held on the way, unread.
            fake.goSilent();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return !fake.back(); }));
            run.mixer.getChModel(0)->setMute(true);
            ASSERT_TRUE(written());
            ASSERT_TRUE(
                OmbrelTest::waitFor([&] { return fake.heldWhileSilent().contains("SETD^i.0.mute^1\n"); }));
            EXPECT_EQ(fake.held("i.0.mute"), QByteArray("0"));
            EXPECT_EQ(initsAsked(), 1) << "asked for the values again before the answers came back";
            // Back, it reads the mute and answers again.
            fake.answerKeepAlive = true;
            fake.comeBack();
            ASSERT_TRUE(fake.back());
        }
        // Once its answers are back it is asked once more, and what it reports then is taken.
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return initsRead() == before + 2; }));
        ASSERT_TRUE(readByTheMixer(run.mixer));
        EXPECT_EQ(initsAsked(), 2);
        EXPECT_EQ(shownLevel(run), fake.held("i.0.mix"));
        EXPECT_EQ(QByteArray(mute() ? "1" : "0"), fake.held("i.0.mute"));
        save(run);
        EXPECT_EQ(storedLevel(Band), fake.held("i.0.mix"));
        EXPECT_EQ(QByteArray(storedMute() ? "1" : "0"), fake.held("i.0.mute"));
        EXPECT_EQ(fake.held("i.0.mix"), BandLevel) << "the mixer ran the Send";

        if (!slow) {
            EXPECT_EQ(fake.held("i.0.mute"), QByteArray("1")) << "the mixer ran the mute its network held";
            EXPECT_TRUE(mute());
            EXPECT_TRUE(storedMute());
            // With its answers kept again, the desk mutes CH1 again right after it ran the user's
            // unmute: the report is held, and weighed once the mixer has shown it read ours.
            fake.changeRightAfter("i.0.mute", "SETD^i.0.mute^1");
            run.mixer.getChModel(0)->setMute(false);
            ASSERT_TRUE(readByTheMixer(run.mixer));
            ASSERT_TRUE(readByTheMixer(run.mixer));
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return mute(); }));
            EXPECT_EQ(fake.held("i.0.mute"), QByteArray("1"));
            EXPECT_EQ(fake.commandsStartingWith({"SETD^i.0.mute^"}, connection)
                          .value(fake.commandsStartingWith({"SETD^i.0.mute^"}, connection).size() - 1),
                      QByteArray("SETD^i.0.mute^0"))
                << "the user's unmute reached the mixer";
            save(run);
            EXPECT_TRUE(storedMute());
        }
        fake.talkEvery(0, {});
    }
}
