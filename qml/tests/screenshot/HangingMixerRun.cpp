// A mixer that talks and never opens its session, or takes the connection and says nothing, is
// dropped and tried again while the simulation stands in, end to end: the whole application,
// started as the product starts on a virtual X server in a data folder of its own, on a first run.
// The fake mixer (an eight-input mixer) listens on 127.0.143.43 and answers the mixer discovery
// there. The run creates the first system, receives the mixer into a new system, "Desk", puts a
// singer on CH 1, then
//  - has the desk talk (a spectrum line every 100 ms) and never open its session: the top bar,
//    read every 0.3 s from the screen, reads Offline throughout, also while the desk holds a
//    connection (hanging-mixer-talking.png); each connection is dropped at the opening's time and
//    tried again, said once in the log; opening again as it was, the desk goes on unasked, and
//    the top bar reads "Go Offline" (hanging-mixer-talked.png);
//  - has the desk's program hang: its connection closes and the connections it takes from then on
//    go unanswered, its network still accepting. The top bar reads Offline throughout, while the
//    hung desk holds a connection too (hanging-mixer-hung.png); the user moves CH 1 to 0.3 and
//    mutes it meanwhile, and nothing of it goes to those connections;
//  - has the desk answer again as it was: it is asked "Send or Receive?", the top bar reading
//    Offline until then (hanging-mixer-question.png), and the question's real Send puts the moves on
//    it; the top bar reads "Go Offline" (hanging-mixer-sent.png).
// The pictures go into the folder OMBREL_SCREENSHOT_DIR names; the exit status is the number of
// failed checks.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

namespace {

const char* const MixerAddress = "127.0.143.43";
const QByteArray UsersLevel = "0.3";

// The product's watchdog and opening time.
Nestra::MixerLinkTimings timings()
{
    return Nestra::MixerLinkTimings();
}

class HangingMixerRun : public MixerSystemsRun
{
public:
    HangingMixerRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                    FakeMixer& fake, const RunLog& log)
        : MixerSystemsRun(window, "hanging-mixer", model, systems, fake)
        , m_log(log)
    {}

    void run()
    {
        if (!receivedIntoANewSystem(QStringLiteral("Desk"))) {
            return;
        }
        // A singer on CH 1, on the desk too.
        m_model->addInstrumentAtChannelSlot(0, Nestra::InstrumentBase::Male, Nestra::InstrumentBase::Vocal);
        waitFor(
            [this] {
                return !m_fake.commandsStartingWith({"SETS^i.0.instrument^"}, m_fake.connectionCount())
                            .isEmpty() &&
                       !busy();
            },
            15000);
        closeGuidance();
        settle();
        check(topBarReads() == GoOffline, "connected: the top bar reads Go Offline");

        const auto taken = [&](int connection) {
            return m_fake.connectionCount() >= connection && m_fake.clientConnected();
        };
        // The desk talks and never opens its session.
        QSignalSpy talkingAsked(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);
        const int talkingFrom = m_fake.connectionCount() + 1;
        m_fake.answerOpening = false;
        QTimer talking;
        QObject::connect(&talking, &QTimer::timeout, [this] { m_fake.send("RTA^AAAAAAAA\n"); });
        talking.start(100);
        m_fake.closeClient();
        waitFor([&] { return taken(talkingFrom); }, 15000);
        settle();
        check(topBarReads() == Offline,
              "talking: connected to the desk that never opens, the top bar reads Offline");
        shootAs(QStringLiteral("hanging-mixer-talking"));
        const int talkingOnline = sampleTopBarUntil([&] { return taken(talkingFrom + 1); }, 30000);
        check(taken(talkingFrom + 1),
              "talking: the connection is dropped at the opening's time and tried again");
        check(talkingOnline == 0, "talking: the top bar reads Offline at every look");
        check(logCount(QStringLiteral("has not opened its session")) == 1,
              "talking: the opening's end is said once");

        // It opens again, as it was: no question, the session goes on.
        QSignalSpy openings(m_model, &Nestra::MixerModel::allCommandsReceived);
        m_fake.answerOpening = true;
        talking.stop();
        waitFor([&] { return !openings.isEmpty() && !m_model->inOfflineMode(); }, 30000);
        check(!openings.isEmpty() && talkingAsked.isEmpty(), "back as it was: the session goes on unasked");
        // The link's failures are over once the mixer talks in its session: said in the log, and
        // the next failure is said anew.
        const auto saidBack = [this] { return logCount(QStringLiteral("Mixer link: connected again")); };
        waitFor([&] { return saidBack() == 1; }, 15000);
        check(saidBack() == 1, "back: the log says the link is connected again");
        waitFor([this] { return !busy(); }, 15000);
        settle();
        check(topBarReads() == GoOffline, "back: the top bar reads Go Offline again");
        shootAs(QStringLiteral("hanging-mixer-talked"));

        // The mixer's program hangs: its connection closes, and the next ones it takes go
        // unanswered. The link connects again while the mixer says nothing.
        QSignalSpy asked(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);
        const int before = m_fake.connectionCount();
        const int saidBefore = logCount(QStringLiteral("Mixer link to 127.0.143.43: "));
        m_fake.saysNothing = true;
        m_fake.closeClient();
        waitFor([&] { return taken(before + 1); }, 15000);
        check(taken(before + 1), "hung: the hung desk's network takes the next connection");
        settle();
        check(topBarReads() == Offline && m_model->inOfflineMode(),
              "hung: connected to the hung desk, the top bar reads Offline");
        shootAs(QStringLiteral("hanging-mixer-hung"));
        m_model->getChModel(0)->setGain(UsersLevel.toDouble());
        m_model->getChModel(0)->setMute(true);
        // Read every 0.3 s until the watchdog has dropped that connection and the next is taken.
        const int onlineSeen = sampleTopBarUntil([&] { return taken(before + 2); }, 30000);
        check(taken(before + 2), "hung: the watchdog drops the connection and the link tries again");
        check(onlineSeen == 0, "hung: the top bar reads Offline at every look");
        // Said once, as the close that began the trouble; the watchdog's drops are counted.
        check(logCount(QStringLiteral("Mixer link to 127.0.143.43: ")) == saidBefore + 1,
              "hung: the failures are said once");

        // The desk answers again as it was: asked, and the question's Send puts the moves on it.
        m_fake.saysNothing = false;
        // Offline until its opening is over (its header and model line): then the session is the
        // mixer's, and its question comes at the end of its dump.
        const int offlineSeen = sampleTopBarUntil([&] { return !m_model->inOfflineMode(); }, 45000);
        waitFor([&] { return asked.count() > 0; }, 15000);
        check(asked.count() == 1, "back as it was: the desk is asked Send or Receive");
        if (asked.isEmpty()) {
            return;
        }
        check(offlineSeen == 0, "back: the top bar reads Offline until the opening is over");
        const int back = m_fake.connectionCount();
        for (int n = before + 1; n <= back; ++n) {
            check(m_fake.commandsStartingWith({"SETD^i.0.mix^", "SETD^i.0.mute^"}, n).isEmpty(),
                  qPrintable(
                      QStringLiteral("nothing of the moves goes to connection %1 before the answer").arg(n)));
        }
        check(m_fake.held("i.0.mix") != UsersLevel, "back: the desk holds what it had");
        settle();
        shootAs(QStringLiteral("hanging-mixer-question"));
        pressSendOnTheQuestion();
        const auto holdsTheMoves = [&] {
            return m_fake.held("i.0.mix") == UsersLevel && m_fake.held("i.0.mute") == "1";
        };
        waitFor(holdsTheMoves, 15000);
        check(holdsTheMoves(), "sent: the desk holds CH 1 at 0.3, muted");
        waitFor([this] { return !busy(); }, 15000);
        settle();
        check(topBarReads() == GoOffline, "sent: the top bar reads Go Offline");
        check(m_model->getChModel(0)->mute() && qAbs(m_model->getChModel(0)->gain() - 0.3) < 1e-6,
              "sent: the screens hold CH 1 at 0.3, muted");
        shootAs(QStringLiteral("hanging-mixer-sent"));
    }

private:
    static constexpr const char* GoOffline = "Go Offline";
    static constexpr const char* Offline = "   Offline";

    // What the top bar's mode control reads on the screen: the text of the one of Go Offline and
    // the Offline label shown, or "both" or "none".
    QString topBarReads() const
    {
        QQuickItem* goOffline = item("goOfflineButton");
        QQuickItem* offline = item("offlineLabel");
        if (!goOffline || !offline) {
            return QStringLiteral("none");
        }
        if (goOffline->isVisible() == offline->isVisible()) {
            return goOffline->isVisible() ? QStringLiteral("both") : QStringLiteral("none");
        }
        return (goOffline->isVisible() ? goOffline : offline)->property("text").toString();
    }

    // Reads the top bar every 0.3 s until done() or timeoutMs; the number of looks at which it did
    // not read Offline.
    int sampleTopBarUntil(const std::function<bool()>& done, qint64 timeoutMs)
    {
        int notOffline = 0;
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < timeoutMs * OmbrelTest::PatienceFactor) {
            const QString reads = topBarReads();
            if (reads != QLatin1String(Offline)) {
                ++notOffline;
                qInfo("hanging-mixer: the top bar reads \"%s\" at %lld ms", qPrintable(reads),
                      timer.elapsed());
            }
            QTest::qWait(300);
        }
        return notOffline;
    }

    // The lines of the application's log so far that hold text.
    int logCount(const QString& text) const
    {
        QFile file(m_log.path());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return -1;
        }
        return QString::fromUtf8(file.readAll()).count(text);
    }

    const RunLog& m_log;
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    return runWholeApplication(
        argc, argv, QStringLiteral("hanging-mixer-run"), RunNetworking::Quiet,
        [](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            return withAnsweringMixer(
                "hanging-mixer", MixerAddress, "rivoa", "FAKE-4343", 0,
                [&](FakeMixer& fake) {
                    HangingMixerRun run(
                        &window, sceneObject<Nestra::MixerModel>(engine, "mixerModel"),
                        sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"), fake, log);
                    run.run();
                    return run.finish(log);
                },
                [](FakeMixer& fake) {
                    answerPresetRequests(fake);
                    fake.answerKeepAlive = true;
                });
        },
        timings());
}
