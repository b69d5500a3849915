// A loudspeaker-only system, end to end: the whole application, started as the product starts
// on a virtual X server in a data folder of its own, on a first run. The run
//  - creates the first system, "Stage", as a loudspeaker-only system on the lobby page;
//  - goes through the loudspeaker explanation pages and closes the Wi-Fi settings they end in;
//  - checks that the window is then in loudspeaker mode, on the loudspeaker page;
//  - duplicates Stage in My Systems: the copy is the last tile and the selection, and Delete
//    names it;
// then starts the application again (this program with --restart, in the same data folder),
// which must open in loudspeaker mode with Stage in use. Pictures speaker-system-*.png go into
// the folder OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.

#include "ApplicationRun.h"
#include "EntryPoint.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace {

const char* const SpeakersOnly = "Velk Tarn SPEAKERS ONLY";

class SpeakerSystemRun : public AppDriver
{
public:
    SpeakerSystemRun(QQuickWindow* window, QObject* appState, QObject* systems)
        : AppDriver(window, "speaker system run")
        , m_appState(appState)
        , m_systems(systems)
    {}

    void run()
    {
        if (!start()) {
            return;
        }
        createFirstSystem(QStringLiteral("Stage"), 0);
        check(m_systems->property("currentSystemType").toString() == QLatin1String(SpeakersOnly),
              "first run: the loudspeaker-only system is in use");

        // The explanation pages, then the Wi-Fi settings they lead to.
        waitFor([this] { return isOpened("onBoardingSpeakerOverlay"); });
        check(isOpened("onBoardingSpeakerOverlay"), "guide: the loudspeaker explanation opens");
        QQuickItem* pages = item("speakerOnBoardingDiag1");
        for (const char* next : {"Page2", "Page3", "Page4"}) {
            click(child(pages, "nextBtn"));
            check(pages->property("state").toString() == QLatin1String(next), "guide: Next turns one page");
        }
        shootAs(QStringLiteral("speaker-system-guide"));
        click(child(pages, "nextBtn"));
        waitFor([this] { return isOpened("wapOverlay"); });
        check(isOpened("wapOverlay") && item("wapDialog")->isVisible(),
              "guide: it ends in the Wi-Fi settings");
        click(item("wapCloseButton"));
        waitFor([this] { return !isVisible("wapOverlay"); });

        checkLoudspeakerMode("first run");
        shootAs(QStringLiteral("speaker-system-first-run"));
        duplicateInMySystems();
    }

    void restart()
    {
        if (!start()) {
            return;
        }
        settle();
        check(m_systems->property("currentSystemName").toString() == QLatin1String("Stage"),
              "restart: Stage is in use");
        check(!isVisible("lobbyOverlay") && !isVisible("tarnFirmwareInstructionOverlay"),
              "restart: no first-run page opens");
        checkLoudspeakerMode("restart");
        shootAs(QStringLiteral("speaker-system-restart"));
    }

private:
    // My Systems: the copy of Stage is the last tile and the selection once the grid has laid it
    // out, and Delete names it.
    void duplicateInMySystems()
    {
        QObject* tip = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        if (tip && tip->property("visible").toBool()) {
            QMetaObject::invokeMethod(tip, "close");
        }
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("mySytemOverlay")), "open");
        waitFor([this] { return isOpened("mySytemOverlay"); });
        QQuickItem* grid = item("systemsGrid");
        click(child(grid, "tile1"));
        click(item("duplicateSystemButton"));
        click(shown("mySystem", "actionBtn"));
        waitFor([grid] { return grid->property("count").toInt() == 3; });
        check(grid->property("count").toInt() == 3 && grid->property("currentIndex").toInt() == 2,
              "my systems: the copy is the last tile and the selection");
        shootAs(QStringLiteral("speaker-system-my-systems-duplicate"));
        click(item("deleteSystemButton"));
        QObject* prompt = item("mySystem")->findChild<QObject*>(QStringLiteral("deleteSystemPrompt"));
        check(prompt &&
                  prompt->property("titleString").toString() ==
                      QLatin1String("Deleting the system will clear all the stored settings. Do you want "
                                    "to delete 'Stage - Copy'?"),
              "my systems: Delete names the copy");
        click(shown("mySystem", "cancelBtn"));
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("mySytemOverlay")), "close");
        waitFor([this] { return !isVisible("mySytemOverlay"); });
        checkLoudspeakerMode("after My Systems");
    }

    bool start()
    {
        return opened({m_appState, m_systems}, "the scene has the application state and the saved systems");
    }

    void checkLoudspeakerMode(const char* when)
    {
        const QString prefix = QLatin1String(when) + QStringLiteral(": ");
        const auto checkThat = [this, &prefix](bool ok, const char* what) {
            check(ok, qPrintable(prefix + QLatin1String(what)));
        };
        checkThat(!m_appState->property("inMixerMode").toBool(), "the window is in loudspeaker mode");
        checkThat(item("modeText")->property("text").toString() == QLatin1String("Loudspeaker"),
                  "the mode switch reads Loudspeaker");
        QQuickItem* loader = item("mainPanelLoader");
        checkThat(loader->isVisible() && loader->property("item").value<QObject*>() != nullptr,
                  "the loudspeaker page is shown");
        checkThat(!item("contentArea")->isVisible(), "the mixer page is not shown");
        checkThat(!item("masterContent")->isVisible(), "the master panel holds no mixer content");
    }

    QObject* m_appState;
    QObject* m_systems;
};

} // namespace

int main(int argc, char** argv)
{
    return runWholeApplicationTwice(
        argc, argv, QStringLiteral("speaker-system-first-run"), QStringLiteral("speaker-system-restart"),
        RunNetworking::Quiet,
        [](bool restart, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            SpeakerSystemRun run(&window, sceneObject(engine, "appState"),
                                 sceneObject(engine, "lobbySystemListModel"));
            return driveStart(run, restart, log);
        });
}
