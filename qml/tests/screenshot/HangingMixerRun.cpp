// A mixer that takes the connection and says nothing is dropped, shown offline and tried again,
// end to end: the whole application, started as the product starts on a virtual X server in a data
// folder of its own, on a first run. The fake mixer (an eight-input mixer) listens on 127.0.143.43
// and answers the mixer discovery there. The run creates the first system, receives the mixer into
// a new system, "Desk", then has the mixer's program hang: its connection closes and every
// connection it takes from then on goes unanswered, its network still accepting. It checks that
//  - the link connects again and the top bar reads "Go Offline" while the mixer says nothing;
//  - the watchdog drops that connection: the top bar reads Offline (hanging-mixer-dropped.png),
//    and the link tries again, connection after connection, none of them answered;
//  - once the mixer answers again, the session holds and the top bar reads "Go Offline"
//    (hanging-mixer-back.png).
// The pictures go into the folder OMBREL_SCREENSHOT_DIR names; the exit status is the number of
// failed checks.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerSystemsRun.h"
#include "TestEnvironment.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

const char* const MixerAddress = "127.0.143.43";

// The product's watchdog; a pause before each new attempt long enough that the top bar is seen
// reading Offline between the drop and the next connection, however busy the machine.
Nestra::MixerLinkTimings timings()
{
    Nestra::MixerLinkTimings timings;
    timings.reconnectPauseMs = 5000;
    return timings;
}

class HangingMixerRun : public MixerSystemsRun
{
public:
    HangingMixerRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                    FakeMixer& fake)
        : MixerSystemsRun(window, "hanging-mixer", model, systems, fake)
    {}

    void run()
    {
        if (!opened({m_model, m_systems}, "the scene has the mixer model and the saved systems")) {
            return;
        }
        createFirstSystem(QStringLiteral("Studio"), 1);
        closeGuidance();
        if (!reached(receiveTheRivoAInto(QStringLiteral("Desk")))) {
            return;
        }
        check(readsGoOffline(), "connected: the top bar reads Go Offline");

        // The mixer's program hangs: its connection closes, and the next one it takes is not
        // answered. The link is connected again while the mixer says nothing.
        QSignalSpy offline(m_model, &Nestra::MixerModel::inOfflineModeChanged);
        const int before = m_fake.connectionCount();
        m_fake.saysNothing = true;
        m_fake.closeClient();
        const auto takenAgain = [&] {
            return m_fake.connectionCount() == before + 1 && m_fake.clientConnected() &&
                   !m_model->inOfflineMode() && !m_model->isDisconnected();
        };
        waitFor(takenAgain, 15000);
        check(takenAgain(), "hung: the link connects again to the mixer that says nothing");
        const int wentOffline = offlineChanges(offline, true);

        // Dropped by the watchdog, as the event it is: the screens show the link dropped.
        const auto dropped = [&] { return offlineChanges(offline, true) > wentOffline; };
        waitFor(dropped, 60000);
        check(dropped() && m_fake.connections().value(before).closedAtMs >= 0,
              "hung: the watchdog drops the connection that said nothing");
        settle();
        check(readsOffline(), "hung: the top bar reads Offline once the link is dropped");
        shootAs(QStringLiteral("hanging-mixer-dropped"));
        waitFor([&] { return m_fake.connectionCount() >= before + 2; }, 15000);
        check(m_fake.connectionCount() >= before + 2, "hung: the link tries again");

        // The mixer answers again: the next connection holds, its opening over.
        QSignalSpy openings(m_model, &Nestra::MixerModel::allCommandsReceived);
        m_fake.saysNothing = false;
        const auto back = [&] {
            return !openings.isEmpty() && m_fake.clientConnected() && !m_model->inOfflineMode() &&
                   !m_model->isDisconnected();
        };
        waitFor(back, 60000);
        check(back() && m_fake.commands(m_fake.connectionCount()).contains("PRESETLIST^fxroom"),
              "back: the mixer answers and its session holds");
        waitFor([this] { return !busy(); }, 15000);
        check(readsGoOffline(), "back: the top bar reads Go Offline again");
        shootAs(QStringLiteral("hanging-mixer-back"));
    }

private:
    static int offlineChanges(const QSignalSpy& spy, bool to)
    {
        int count = 0;
        for (const QList<QVariant>& arguments : spy) {
            count += arguments.at(0).toBool() == to ? 1 : 0;
        }
        return count;
    }
    bool readsOffline() const
    {
        return item("offlineLabel") && item("offlineLabel")->isVisible() && item("goOfflineButton") &&
               !item("goOfflineButton")->isVisible();
    }
    bool readsGoOffline() const
    {
        return item("offlineLabel") && !item("offlineLabel")->isVisible() && item("goOfflineButton") &&
               item("goOfflineButton")->isVisible();
    }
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
                        sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"), fake);
                    run.run();
                    return run.finish(log);
                },
                [](FakeMixer& fake) { answerPresetRequests(fake); });
        },
        timings());
}
