// Starts the whole application, as the product starts, on a virtual X server and photographs
// its main window: as it opens on a first run (the loudspeaker firmware notice over the
// window), the lobby that follows, the main screen, and the main screen with the hamburger
// menu, the settings popup and the yes/no dialog open; the runs' driver judges a text laid out
// late once it is drawn, and still finds a cut one; then, idle, the window draws nothing, and
// the quit key closes it. Each picture is checked for what it must show (items open and where
// they belong, their colours at sample points) and written as app-<name>.png into the folder
// OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.

#include "ApplicationRun.h"
#include "EntryPoint.h"
#include "TestEnvironment.h"

#include <QColor>
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace {

class ScreenshotRun : public AppDriver
{
public:
    explicit ScreenshotRun(QQuickWindow* window)
        : AppDriver(window, "screenshots")
    {}

    void run()
    {
        if (!opened()) {
            return;
        }
        settle();
        check(m_window->width() > 0 && m_window->height() > 0, "the window has a size");

        // A first run: the firmware notice over the main window.
        const QPointF barPoint = centreOf(item("discoveredDeviceTextRect"));
        const QImage start = shoot("start");
        check(isVisible("tarnFirmwareInstructionOverlay"), "start: the firmware notice is open");
        checkColour(start, barPoint, QColor("#0C2C40"), "start: the top bar is drawn");
        const QRectF notice = sceneRect(item("tarnFirmwareInstruction"));
        checkColour(start, notice.bottomLeft() + QPointF(20, -20), Qt::black, "start: the notice's panel");

        // Its OK leads into the lobby with a new system.
        click(child(item("tarnFirmwareInstruction"), "pageAction"));
        waitFor([this] { return isVisible("lobbyOverlay"); });
        const QImage lobby = shoot("lobby");
        check(isVisible("lobbyOverlay"), "lobby: the lobby is open");
        check(!isVisible("tarnFirmwareInstructionOverlay"), "lobby: the firmware notice is closed");
        check(child(item("lobbyPage"), "lobbyTitle")->property("text").toString() ==
                  QLatin1String("Creating a System"),
              "lobby: the lobby page's title");
        check(child(item("lobbyPage"), "lobbySystemName")->property("text").toString() ==
                  QLatin1String("New System 1"),
              "lobby: the new system's name is offered");
        const qreal scale = m_window->property("scaleFactor").toReal();
        checkColour(lobby,
                    centreOf(item("lobbyPage")) + QPointF(-1185 * scale / 2 + 10, 845 * scale / 2 - 10),
                    Qt::black, "lobby: the page's black panel");

        // Leaving the lobby shows the main screen: the mixer side, which the application opens
        // with, and no mixer connected.
        leaveLobby();
        const QImage main = shoot("main");
        checkColour(main, barPoint, QColor("#0C2C40"), "main: the top bar is drawn");
        check(item("modeText")->property("text").toString() == QLatin1String("Mixer"),
              "main: the mode switch reads Mixer");
        check(item("systemText")->property("text").toString() == QLatin1String("No System Loaded"),
              "main: no system is loaded");
        check(item("offlineLabel")->isVisible() && !item("goOfflineButton")->isVisible(),
              "main: without a mixer the bar reads Offline");
        check(item("offlineLabel")->property("text").toString() == QLatin1String("   Offline"),
              "main: the Offline label's text");
        check(countNear(main, sceneRect(item("offlineLabel")), QColor("darkorange")) > 20,
              "main: the Offline label is drawn in orange");
        check(item("goLiveToggleButton")->property("checked").toBool(), "main: the toggle stands on Setup");
        check(item("contentArea")->isVisible() &&
                  !item("mainPanelLoader")->property("item").value<QObject*>(),
              "main: the mixer page is shown, the loudspeaker page is not made");
        check(qAbs(sceneRect(item("masterPanel")).right() - m_window->width()) < 1,
              "main: the master panel lies at the right edge");

        // The hamburger button slides the menu in below the bar.
        click(item("hbMenuBtn"));
        QObject* drawer = m_window->findChild<QObject*>(QStringLiteral("hmDrawer"));
        waitFor([drawer] { return drawer->property("position").toReal() >= 1.0; });
        const QImage menu = shoot("menu");
        const QRectF menuRect = sceneRect(item("hamburgerMenu"));
        check(menuRect.left() == 0 && menuRect.top() >= sceneRect(item("topMenubar")).bottom() - 1,
              "menu: the menu lies at the left edge below the bar");
        checkColour(menu, QPointF(menuRect.right() - 20, menuRect.center().y() + 60), QColor("#01070b"),
                    "menu: the menu's background");
        for (int row = 0; row < 6; ++row) {
            // Without a mixer the Wi-Fi and firmware entries are greyed out on the mixer side.
            const QColor colour(row >= 1 && row <= 3 ? "#475660" : "#f1f1f1");
            const QByteArray name = "menuRow" + QByteArray::number(row);
            check(countNear(menu, sceneRect(child(item("hmListView"), name.constData())), colour, 30) > 20,
                  row >= 1 && row <= 3 ? "menu: a greyed entry" : "menu: an entry in white");
        }
        checkColour(menu, barPoint, QColor("#0C2C40"), "menu: the bar stays uncovered");

        // Its "Settings" entry opens the settings popup and closes the menu.
        click(child(item("hmListView"), "menuRow5"));
        waitFor([this] { return item("settingsPopup") && isOpened("settingsPopup"); });
        waitFor([drawer] { return !drawer->property("visible").toBool(); });
        const QImage settings = shoot("settings");
        check(isOpened("settingsPopup"), "settings: the popup is open");
        const QRectF panel = sceneRect(item("settingsPanel"));
        checkColour(settings, QPointF(panel.left() + 10, panel.center().y()), Qt::black,
                    "settings: the panel");
        checkColour(settings, knobSample("speakerLocateRect"), QColor("#FF776C"),
                    "settings: audible locate is off (red knob)");
        checkColour(settings, knobSample("onboardingRect"), QColor("#6EA62A"),
                    "settings: analytics are shared (green knob)");
        check(sceneRect(child(item("onboardingRect"), "knob")).right() ==
                  sceneRect(child(item("onboardingRect"), "track")).right(),
              "settings: the analytics knob stands at the right");
        click(item("closeButton"));
        waitFor([this] { return !isVisible("settingsPopup"); });

        // A screen's question through the shared yes/no dialog.
        QQuickItem* dialog = item("yesnoDlg");
        dialog->setProperty("title", QStringLiteral("WARNING!"));
        dialog->setProperty("msg", QStringLiteral("Switching the input mode changes the levels."));
        dialog->setProperty("visible", true);
        const QImage question = shoot("yesno");
        check(item("disableMask")->isVisible(), "yes/no: the mask is up");
        const QRectF box = sceneRect(dialog);
        check(qAbs(box.center().x() - m_window->width() / 2.0) < 2 &&
                  qAbs(box.width() - m_window->width() / 2.0) < 2,
              "yes/no: half the window's width, centred");
        checkColour(question, QPointF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.3),
                    QColor(45, 45, 45), "yes/no: the dialog's face");
        const QColor barUnderMask = question.pixelColor(barPoint.toPoint());
        check(barUnderMask.lightness() < QColor("#0C2C40").lightness() * 0.6,
              "yes/no: the mask darkens the window");
        check(countNear(question, sceneRect(child(dialog, "titleTxt")), Qt::white, 60) > 10,
              "yes/no: the title is written");
        click(child(dialog, "yesBtn"));
        check(!dialog->isVisible() && !item("disableMask")->isVisible(),
              "yes/no: the answer hides dialog and mask");

        textChecksWaitForTheText();
        idle();
        quitKey();
    }

private:
    // The driver's text checks judge a text as the window shows it: one laid out late, as a
    // machine busy with other work lays one out (here made wide enough 800 ms after the check
    // begins), is judged once drawn whole; one that stays cut is still found cut.
    void textChecksWaitForTheText()
    {
        QQmlComponent component(qmlEngine(m_window));
        component.setData(
            "import QtQuick 2.6\n"
            "Text {\n"
            "    property bool late: false\n"
            "    width: 60\n"
            "    text: \"A text laid out late\"\n"
            "    Timer { running: parent.late; interval: 800; onTriggered: parent.width = 400 }\n"
            "}\n",
            QUrl(QStringLiteral("driver-text-check")));
        const auto make = [&](bool late) {
            auto* text = qobject_cast<QQuickItem*>(component.create(qmlContext(m_window)));
            if (text) {
                text->setParentItem(m_window->contentItem());
                text->setY(late ? 300 : 340);
                text->setProperty("late", late);
            }
            return text;
        };
        QQuickItem* late = make(true);
        QQuickItem* cut = make(false);
        check(late && cut, "driver: the texts for its own check are made");
        if (!late || !cut) {
            return;
        }
        checkTextWhole(late, "driver: a text laid out late is judged once drawn whole");
        check(!holdsOnScreen([cut] { return cutText(cut).isEmpty(); }, 1000),
              "driver: a text that stays cut is found cut");
        delete late;
        delete cut;
    }

    // Idle, the window draws nothing: the hidden busy and loading popups' animations stand
    // still (a playing one wakes the window for each of its frames).
    void idle()
    {
        // The loading popups are made, and make their animations, when they first open.
        const auto animation = [this](const char* popup, const char* name) -> QObject* {
            QObject* made = madePopup(popup);
            return made ? made->findChild<QObject*>(QLatin1String(name)) : nullptr;
        };
        const QObject* busy = animation("loadingSystem", "busyAnimation");
        const QObject* loading = animation("loadingMasterMixAux", "loadingMasterMixAuxAnimation");
        check((!loading || !loading->property("playing").toBool()) &&
                  (!busy || !busy->property("playing").toBool()),
              "idle: the hidden popups' animations stand still");
        int frames = 0;
        const QMetaObject::Connection counting =
            QObject::connect(m_window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        QTest::qWait(2000);
        QObject::disconnect(counting);
        qInfo("screenshots: %d frame(s) drawn in 2 s idle", frames);
        check(frames <= 4, "idle: the window draws (almost) nothing");
    }

    // The platform's quit key (Ctrl+Q here) closes the window, which ends the application.
    void quitKey()
    {
        QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
        waitFor([this] { return !m_window->isVisible(); }, 3000);
        check(!m_window->isVisible(), "the quit key closes the window");
    }

    // A point of a switch's knob above its ON/OFF text.
    QPointF knobSample(const char* row) const
    {
        const QRectF knob = sceneRect(child(item(row), "knobCircle"));
        return QPointF(knob.center().x(), knob.top() + knob.height() * 0.18);
    }

    QImage shoot(const char* name) { return shootAs(QStringLiteral("app-") + QLatin1String(name)); }
};

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    return runWholeApplication(argc, argv, QStringLiteral("app"), RunNetworking::Quiet,
                               [](QQmlApplicationEngine&, QQuickWindow& window, const RunLog& log) {
                                   ScreenshotRun run(&window);
                                   run.run();
                                   return run.finish(log);
                               });
}
