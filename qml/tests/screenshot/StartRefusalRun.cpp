// A start whose last system cannot be loaded, end to end: the whole application, started twice as
// the product starts on a virtual X server in one private home, with no mixer.
//  - "make", a first run: the system "Hall" (a RivoC) is made on the lobby page and used, and the
//    application quits, leaving Hall's files and Hall as the system in use;
//  - between the two, Hall's file lineInData, as the application wrote it, is replaced by a
//    named pipe;
//  - "again": the start does not load Hall (nothing opens the pipe); once the window is up it
//    says why, in the words My Systems' Load says it: "'Hall' cannot be loaded: its file
//    …/Hall/lineInData is a named pipe, not a plain file."; the notice lies inside the window,
//    its text whole, and its OK closes it for good;
//  - then the settings are removed, as from a home copied to a new machine without them, and
//    "anew" starts as a first run: the first run's notice shows alone, and the same notice of
//    Hall follows once it is answered.
// The pictures are start-refusal-*.png in the folder OMBREL_SCREENSHOT_DIR names. The exit
// status is the number of failed checks (1 when a phase failed).

#include "ApplicationRun.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

const char* const Hall = "Hall";
// The file of Hall's that the pipe takes the place of.
const char* const Replaced = "lineInData";

class StartRefusalRun : public AppDriver
{
public:
    StartRefusalRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems)
        : AppDriver(window, "start refusal")
        , m_systems(systems)
    {}

    bool ready() { return opened({m_systems}, "the scene has the saved systems"); }

    void make()
    {
        createFirstSystem(QString::fromLatin1(Hall), 3);
        waitFor([this] { return m_systems->currentSystemName() == QLatin1String(Hall) && !busy(); }, 15000);
        closeGuidance();
        check(m_systems->currentSystemName() == QLatin1String(Hall), "make: Hall is made and in use");
        shootAs(QStringLiteral("start-refusal-made"));
    }

    // firstRun: this start shows the first run's notice, which the refusal waits behind.
    void again(bool firstRun)
    {
        const QString phase = firstRun ? QStringLiteral("anew") : QStringLiteral("again");
        const QString pipe =
            m_systems->systemFolder(QString::fromLatin1(Hall)) + QLatin1Char('/') + QLatin1String(Replaced);
        const QString expected =
            QStringLiteral("'Hall' cannot be loaded: its file %1 is a named pipe, not a plain file.")
                .arg(pipe);
        waitFor([this] { return isOpened("tarnFirmwareInstructionOverlay") || refusalOpened(); }, 10000);
        check(isOpened("tarnFirmwareInstructionOverlay") == firstRun,
              firstRun ? "anew: the first run's notice shows" : "again: no first run's notice shows");
        if (firstRun) {
            // The last system is taken up once the window is active, which may come later.
            waitFor([this] { return !m_systems->startRefusal().isEmpty(); });
            settle();
            check(!refusalOpened(), "anew: the refusal waits behind the first run's notice");
            shootAs(QStringLiteral("start-refusal-anew-first-run-notice"));
            click(child(item("tarnFirmwareInstruction"), "pageAction"));
            waitFor([this] { return !isVisible("tarnFirmwareInstructionOverlay"); });
        }
        waitFor([this] { return refusalOpened(); }, 10000);
        QObject* notice = madePopup("startRefusalNotice");
        check(refusalOpened(), "start: the window says why the last system was not loaded");
        if (!reached(notice != nullptr && refusalOpened())) {
            return;
        }
        check(m_systems->currentLobbySystem() == nullptr && m_systems->currentSystemName().isEmpty(),
              "start: no system is in use");
        check(notice->property("titleString").toString() == expected,
              "start: the notice names the system and its file, as My Systems' Load does");
        if (notice->property("titleString").toString() != expected) {
            qInfo("start refusal: the notice says \"%s\"",
                  qPrintable(notice->property("titleString").toString()));
        }
        QQuickItem* panel = item("startRefusalNotice");
        checkInsideWindow(panel, "start: the notice lies inside the window");
        checkTextsWhole(panel, "start: the notice's texts are whole");
        shootAs(QStringLiteral("start-refusal-%1-notice").arg(phase));
        click(child(panel, "actionBtn"));
        waitFor([notice] { return !notice->property("visible").toBool(); });
        check(!notice->property("visible").toBool(), "start: OK closes the notice");
        check(m_systems->startRefusal().isEmpty(), "start: the refusal is told once");
        settle();
        check(!notice->property("visible").toBool(), "start: the notice stays closed");
        struct stat file = {};
        check(::lstat(QFile::encodeName(pipe).constData(), &file) == 0 && S_ISFIFO(file.st_mode),
              "start: Hall's pipe is left as it is");
        shootAs(QStringLiteral("start-refusal-%1-told").arg(phase));
    }

private:
    bool refusalOpened() const { return isOpened("startRefusalNotice"); }

    Nestra::LobbySystemListModel* m_systems;
};

int runPhase(int argc, char** argv, const QString& phase)
{
    return runWholeApplication(
        argc, argv, QStringLiteral("start-refusal-") + phase, RunNetworking::Quiet,
        [phase](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            auto* systems = qobject_cast<Nestra::LobbySystemListModel*>(
                engine.rootContext()
                    ->contextProperty(QStringLiteral("lobbySystemListModel"))
                    .value<QObject*>());
            StartRefusalRun run(&window, systems);
            if (run.ready()) {
                if (phase == QLatin1String("make")) {
                    run.make();
                } else {
                    run.again(phase == QLatin1String("anew"));
                }
            }
            return run.finish(log);
        });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "make") == 0 || std::strcmp(argv[1], "again") == 0 ||
                     std::strcmp(argv[1], "anew") == 0)) {
        return runPhase(argc, argv, QString::fromLatin1(argv[1]));
    }
    OmbrelTest::TestEnvironment environment;
    if (runThisProgramAgain("make") != 0) {
        std::printf("start refusal: FAIL the first run made Hall\n");
        return 1;
    }
    // Hall's file as the application wrote it, replaced by a named pipe.
    const QString file = QString::fromStdString(environment.root()) +
                         QStringLiteral("/data/Ombrel/MySystems/Hall/") + QLatin1String(Replaced);
    const bool written = QFileInfo(file).isFile();
    const bool replaced =
        written && QFile::remove(file) && ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
    std::printf("start refusal: %s Hall's %s, written by the application, is replaced by a named pipe\n",
                replaced ? "PASS" : "FAIL", Replaced);
    if (!replaced) {
        return 1;
    }
    if (runThisProgramAgain("again") != 0) {
        std::printf("start refusal: FAIL the second start\n");
        return 1;
    }
    const QString config = QString::fromStdString(environment.root()) + QStringLiteral("/config");
    const bool removed = QDir(config).removeRecursively() && QDir().mkpath(config);
    std::printf("start refusal: %s the settings are removed\n", removed ? "PASS" : "FAIL");
    if (!removed) {
        return 1;
    }
    const int status = runThisProgramAgain("anew");
    std::printf("start refusal: %s the start without settings\n", status == 0 ? "PASS" : "FAIL");
    return status;
}
