// A desk back within the offline time, end to end: the whole application, started as the product
// starts on a virtual X server in a data folder of its own, on a first run. The fake mixer (an
// eight-input mixer holding singers on inputs 1, 4 and 5, input 1 at a level of its own) listens on
// 127.0.143.44 and answers the mixer discovery there. The run creates the first system, receives
// the mixer into a new system, "Desk", and then
//  - has the mixer drop off and come back with what it had: it goes on, unasked, and the top bar
//    reads "Go Offline" (desk-restart-back.png);
//  - has it drop off again while the user moves input 1's fader and mutes input 4, and restart
//    meanwhile, as after a power blip: back, it holds none of Desk, each control it has at its
//    power-on value, and a level of its own on input 1. "Send or Receive?" is asked; until the
//    answer the strips keep Desk with the user's changes and nothing is sent to the mixer
//    (desk-restart-question.png);
//  - presses the question's Send and Confirm: the mixer holds the strips' values
//    (desk-restart-sent.png);
//  - has the desk's Wi-Fi go silent until the link drops it (the top bar reads Offline), the
//    link's lines its network held going with the connection, while the user drags input 1's
//    fader down and presses input 5's mute on the screen, and brings it back within the minute as
//    it was, without those moves: "Send or Receive?" is asked, nothing is taken or sent before the
//    answer, and the strips keep the moves (desk-restart-outage-question.png);
//  - presses the question's Send and Confirm: the desk holds the moves, and input 1's fader reads
//    where it was let go (desk-restart-outage-sent.png).
// The pictures go into the folder OMBREL_SCREENSHOT_DIR names; the exit status is the number of
// failed checks.

#include "AnsweringMixer.h"
#include "ApplicationRun.h"
#include "FakeMixer.h"
#include "FakeMixerPresets.h"
#include "MixerLink/MixerLine.h"
#include "MixerSystemsRun.h"
#include "Model/mixer/MixerChModel.h"
#include "TestEnvironment.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

const char* const MixerAddress = "127.0.143.44";
// Input 1's level on the desk, the user's move while it is away, and its own after its restart.
const QByteArray DesksLevel = "0.5";
const QByteArray UsersLevel = "0.3";
const QByteArray RestartedLevel = "0.9";

class DeskRestartRun : public MixerSystemsRun
{
public:
    DeskRestartRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
                   FakeMixer& fake)
        : MixerSystemsRun(window, "desk-restart", model, systems, fake)
    {}

    void run()
    {
        if (!receivedIntoANewSystem(QStringLiteral("Desk"))) {
            return;
        }
        waitFor([this] { return level() == DesksLevel; }, 15000);
        check(level() == DesksLevel, "received: input 1 shows the desk's level");
        QSignalSpy asked(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);

        // Back with what it had: it goes on as it is.
        if (!reached(awayAndBack(false, [&] { return true; }))) {
            return;
        }
        check(asked.isEmpty() && !isOpened("sendReceivePrompt"), "back as it was: nothing is asked");
        check(level() == DesksLevel && m_fake.held("i.0.mix") == DesksLevel,
              "back as it was: input 1 is the desk's on the screen and on the desk");
        shootAs(QStringLiteral("desk-restart-back"));

        // Restarted while away, the user's changes made meanwhile: asked, nothing taken or sent.
        const int connection = m_fake.connectionCount() + 1;
        if (!reached(awayAndBack(true, [&] { return !asked.isEmpty() && isOpened("sendReceivePrompt"); }))) {
            return;
        }
        settle();
        check(isOpened("sendReceivePrompt"), "restarted: \"Send or Receive?\" is asked");
        check(level() == UsersLevel && shownMuted(3) && m_model->channelAt(3)->mute(),
              "restarted: the strips keep the user's changes, nothing of the desk's");
        // Restarted, the desk holds input 4's mute off, as at power-on, if it has held it at all.
        const QByteArray restartedMute = m_fake.held("i.3.mute");
        check(m_fake.held("i.0.mix") == RestartedLevel && (restartedMute.isNull() || restartedMute == "0") &&
                  m_fake.commandsStartingWith({"SETD^i.0.mix^", "SETD^i.3.mute^"}, connection).isEmpty(),
              "restarted: nothing is sent to the desk before the answer");
        shootAs(QStringLiteral("desk-restart-question"));

        // Send and Confirm: the desk runs what the strips show.
        check(sendOnTheQuestion(UsersLevel, 3),
              "send: the desk holds input 1's level and input 4's mute as the strips show them");
        check(level() == UsersLevel && shownMuted(3) && m_model->channelAt(3)->mute(),
              "send: the strips are as they were");
        closeGuidance();
        settle();
        shootAs(QStringLiteral("desk-restart-sent"));

        outageWithMovesMeanwhile();
    }

private:
    // Input 1's level as its fader on the screen reads, or none while it is not shown.
    QByteArray level() const
    {
        const std::optional<double> fader = shownFader();
        return fader ? Nestra::MixerLine::numberText(*fader) : QByteArray();
    }

    // Presses the question's Send and Confirm; true once the question is closed and the desk holds
    // level on input 1 and the mute of input mutedChannel (0 for input 1) on.
    bool sendOnTheQuestion(const QByteArray& level, int mutedChannel)
    {
        QSignalSpy sent(m_model, &Nestra::MixerModel::dataSent);
        pressSendOnTheQuestion();
        const QByteArray mute = "i." + QByteArray::number(mutedChannel) + ".mute";
        const auto deskRunsTheStrips = [&] {
            return !sent.isEmpty() && !busy() && m_fake.held("i.0.mix") == level && m_fake.held(mute) == "1";
        };
        waitFor(deskRunsTheStrips, 15000);
        return !isOpened("sendReceivePrompt") && deskRunsTheStrips();
    }

    // Input 1's fader and a channel's mute as the screen shows them, or none while not shown.
    std::optional<double> shownFader() const
    {
        QQuickItem* fader = control(0, "fader");
        return fader ? std::optional<double>(fader->property("value").toDouble()) : std::nullopt;
    }
    bool shownMuted(int channel) const
    {
        QQuickItem* mute = control(channel, "mute");
        return mute && mute->property("checked").toBool();
    }

    // The Wi-Fi goes while the desk holds what it was sent; the user moves input 1's fader and
    // mutes input 5 on the screen meanwhile; the desk is back within the minute without the moves.
    void outageWithMovesMeanwhile()
    {
        const QByteArray desksLevel = m_fake.held("i.0.mix");
        const QByteArray desksMute = m_fake.held("i.4.mute");
        QSignalSpy asked(m_systems, &Nestra::LobbySystemListModel::promptSendReceive);
        m_fake.goSilent();
        const auto offline = [this] {
            return m_model->inOfflineMode() && m_model->session().simulated() && item("offlineLabel") &&
                   item("offlineLabel")->isVisible();
        };
        waitFor(offline, 30000);
        check(offline(), "outage: the link drops the silent desk and the top bar reads Offline");

        // A press takes hold on the handle only: it is drawn down by a fifth of the fader's travel.
        QQuickItem* fader = control(0, "fader");
        QQuickItem* handle = fader ? child(fader, "sliderHandle") : nullptr;
        check(handle && control(4, "mute"), "outage: input 1's fader and input 5's mute are on the screen");
        if (!handle || !control(4, "mute")) {
            return;
        }
        const QPoint start = centreOf(handle).toPoint();
        const QPoint end(start.x(), start.y() + int(sceneRect(fader).height() / 5));
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(m_window, start + (end - start) * step / 10, 20);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, end, 20);
        click(control(4, "mute"));
        settle();
        const double moved = shownFader().value_or(-1);
        const QByteArray movedLevel = Nestra::MixerLine::numberText(moved);
        check(movedLevel != desksLevel && qAbs(moved - m_model->channelAt(0)->gain()) < 1e-6 &&
                  shownMuted(4) && m_model->channelAt(4)->mute(),
              "outage: input 1's fader is moved and input 5 muted, on the screen and in the strips");

        const int connection = m_fake.connectionCount() + 1;
        QSignalSpy openings(m_model, &Nestra::MixerModel::allCommandsReceived);
        m_fake.comeBack();
        const auto askedBack = [&] {
            return m_fake.back() && m_fake.connectionCount() >= connection && !m_model->inOfflineMode() &&
                   !openings.isEmpty() && !busy() && !asked.isEmpty() && isOpened("sendReceivePrompt");
        };
        waitFor(askedBack, 30000);
        settle();
        check(askedBack(), "back as it was without the moves: \"Send or Receive?\" is asked");
        check(shownFader() == moved && shownMuted(4),
              "back as it was: the strips keep the moves, nothing of the desk's is taken");
        check(m_fake.held("i.0.mix") == desksLevel && m_fake.held("i.4.mute") == desksMute &&
                  m_fake.commandsStartingWith({"SETD^i.0.mix^", "SETD^i.4.mute^"}, connection).isEmpty(),
              "back as it was: nothing is sent to the desk before the answer");
        shootAs(QStringLiteral("desk-restart-outage-question"));

        const bool sentTheMoves = sendOnTheQuestion(movedLevel, 4);
        closeGuidance();
        settle();
        check(sentTheMoves, "send: the desk holds input 1's level and input 5's mute as the user left them");
        check(shownFader() == moved && shownMuted(4), "send: input 1's fader reads where it was let go");
        shootAs(QStringLiteral("desk-restart-outage-sent"));
    }

    // The desk goes off the network and comes back within the offline time; meanwhile, with
    // restarted, the user moves input 1 and mutes input 4 and the desk restarts. True once its
    // opening is over and over says so.
    bool awayAndBack(bool restarted, const std::function<bool()>& over)
    {
        const int before = m_fake.connectionCount();
        m_fake.goAway();
        waitFor([this] { return m_model->inOfflineMode() && m_model->session().simulated(); }, 30000);
        check(m_model->inOfflineMode(), "away: the simulation stands in for the desk gone");
        if (restarted) {
            m_model->channelAt(0)->setGain(UsersLevel.toDouble());
            m_model->channelAt(3)->setMute(true);
            m_fake.restart();
            m_fake.send("SETD^i.0.mix^" + RestartedLevel + '\n');
        }
        QSignalSpy openings(m_model, &Nestra::MixerModel::allCommandsReceived);
        m_fake.comeBack();
        const auto back = [&] {
            return m_fake.back() && m_fake.connectionCount() > before && m_fake.clientConnected() &&
                   !m_model->inOfflineMode() && !openings.isEmpty() && !busy() && over();
        };
        waitFor(back, 30000);
        check(back(), "return: the desk is back and its opening is over");
        return back();
    }
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    return runWholeApplication(
        argc, argv, QStringLiteral("desk-restart-run"), RunNetworking::Quiet,
        [](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            return withAnsweringMixer(
                "desk-restart", MixerAddress, "rivoa", "FAKE-4344", 0,
                [&](FakeMixer& fake) {
                    DeskRestartRun run(
                        &window, sceneObject<Nestra::MixerModel>(engine, "mixerModel"),
                        sceneObject<Nestra::LobbySystemListModel>(engine, "lobbySystemListModel"), fake);
                    run.run();
                    return run.finish(log);
                },
                [](FakeMixer& fake) {
                    answerPresetRequests(fake);
                    fake.send("SETS^i.0.instrument^Vocal:Male\n"
                              "SETS^i.3.instrument^Vocal:Male\n"
                              "SETS^i.4.instrument^Vocal:Male\n"
                              "SETD^i.0.mix^" +
                              DesksLevel + '\n');
                });
        });
}
