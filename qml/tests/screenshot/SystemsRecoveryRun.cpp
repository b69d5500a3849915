// A home copied to a new machine without its settings and its systems index, end to end: the
// whole application, started twice as the product starts on a virtual X server in one private
// home, with no mixer.
//  - "make", a first run: the first system ("Band", a RivoB) is made on the lobby page, a RivoC
//    ("Arena") and a RivoA ("Club") through the list as the lobby makes them, each loaded and
//    saved, and copies of them with My Systems' Duplicate up to 45 systems;
//  - between the two, the settings and the index are removed;
//  - "again", a first run once more: once the first run's notice is answered, My Systems comes
//    up with the notice of the lost index; its text, as the window shows it, lies inside its
//    panel and clear of OK (nothing of it drawn beside OK), the whole of it shown or read by
//    scrolling; each system is listed as the model that made it; OK stores the index.
// The pictures are systems-recovery-*.png in the folder OMBREL_SCREENSHOT_DIR names. The exit
// status is the number of failed checks (1 when a phase failed).

#include "ApplicationRun.h"
#include "EntryPoint.h"
#include "Locations.h"
#include "Model/lobby/LobbyDeviceListModel.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/MixerModel.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <cstring>

namespace {

constexpr int Systems = 45;

struct Made
{
    const char* name;
    int type;
};
// The systems the first run makes before its copies: the first on the lobby page.
const Made Originals[] = {{"Band", 2}, {"Arena", 3}, {"Club", 1}};

class SystemsRecoveryRun : public AppDriver
{
public:
    SystemsRecoveryRun(QQuickWindow* window, Nestra::LobbySystemListModel* systems)
        : AppDriver(window, "systems recovery")
        , m_systems(systems)
    {}

    bool ready() { return opened({m_systems}, "the scene has the saved systems"); }

    void make()
    {
        createFirstSystem(QString::fromLatin1(Originals[0].name), Originals[0].type);
        closeGuidance();
        check(m_systems->currentSystemName() == QLatin1String("Band"), "make: Band is made and in use");
        for (const Made& made : Originals) {
            const QString name = QString::fromLatin1(made.name);
            if (!m_systems->lobbySystemExists(name)) {
                m_systems->createNewSystem(name);
                Nestra::LobbySystemDataModel* record = m_systems->editingLobbySystem();
                record->setSystemTypeIndex(made.type);
                record->setSystemType(Nestra::LobbyDeviceListModel::typeName(made.type));
                record->setVenueType(QStringLiteral("NONE"));
                m_systems->addSystemToExistingList(true);
            }
            waitFor([&] { return m_systems->currentSystemName() == name; }, 15000);
            check(m_systems->currentSystemName() == name, "make: each system is loaded in turn");
            closeGuidance();
        }
        for (int copy = 0; m_systems->rowCount() - 1 < Systems && copy < 2 * Systems; ++copy) {
            const QString source = QString::fromLatin1(Originals[copy % 3].name);
            for (int row = 1; row < m_systems->rowCount(); ++row) {
                if (m_systems->getIndexData(row).toString() == source) {
                    m_systems->duplicateSystem(row);
                    break;
                }
            }
        }
        check(m_systems->rowCount() - 1 == Systems && storedCount() == Systems,
              "make: 45 systems are listed and stored");
        shootAs(QStringLiteral("systems-recovery-made"));
    }

    void again()
    {
        // The first run's notice first, alone.
        waitFor([this] { return isOpened("tarnFirmwareInstructionOverlay"); }, 10000);
        check(isOpened("tarnFirmwareInstructionOverlay"), "again: a first run's notice shows");
        check(!isVisible("mySytemOverlay"), "again: My Systems waits behind it");
        check(!m_systems->indexNotice().isEmpty(), "again: the list has a notice of the lost index");
        click(child(item("tarnFirmwareInstruction"), "pageAction"));
        waitFor([this] {
            QObject* notice = madePopup("indexNotice");
            return isVisible("mySytemOverlay") && notice && notice->property("opened").toBool();
        });
        QObject* notice = madePopup("indexNotice");
        check(isVisible("mySytemOverlay") && notice && notice->property("opened").toBool(),
              "again: once the notice is answered, My Systems shows the lost index's notice");
        check(!isVisible("lobbyOverlay"), "again: no lobby asks for a first system");
        if (!notice) {
            return;
        }
        checkListedAsMade();
        checkNoticeReadable(notice);
        check(!QFile::exists(m_systems->indexFilePath()), "again: nothing is stored before OK");
        click(findIn(notice, "actionBtn"));
        waitFor([notice] { return !notice->property("visible").toBool(); });
        check(storedCount() == Systems, "again: OK stores the index with every system");
    }

private:
    int storedCount() const
    {
        QFile file(m_systems->indexFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            return -1;
        }
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QStringLiteral("lobbySystems"))
            .toArray()
            .size();
    }

    QQuickItem* findIn(QObject* popup, const char* name) const
    {
        auto* background = qvariant_cast<QQuickItem*>(popup->property("background"));
        return background ? child(background, name) : nullptr;
    }

    void checkListedAsMade()
    {
        int wrong = 0;
        for (int row = 1; row < m_systems->rowCount(); ++row) {
            const QString name = m_systems->getIndexData(row).toString();
            for (const Made& made : Originals) {
                if (name == QLatin1String(made.name) ||
                    name.startsWith(QLatin1String(made.name) + QLatin1String(" - Copy"))) {
                    const int type =
                        m_systems->getIndexData(row, Nestra::LobbySystemListModel::SystemTypeIndexRole)
                            .toInt();
                    if (type != made.type) {
                        ++wrong;
                        qInfo("systems recovery: %s is listed as model %d, made as %d", qPrintable(name),
                              type, made.type);
                    }
                }
            }
        }
        check(m_systems->rowCount() - 1 == Systems && wrong == 0,
              "again: the 45 systems are listed again, each as the model that made it");
    }

    // The notice's text as the window shows it: inside its panel, clear of OK, and all of it
    // read (by scrolling the box it stands in, when it is longer than the box).
    void checkNoticeReadable(QObject* notice)
    {
        QQuickItem* panel = findIn(notice, "backgroundRect");
        QQuickItem* title = findIn(notice, "title");
        QQuickItem* ok = findIn(notice, "actionBtn");
        if (!panel || !title || !ok) {
            check(false, "notice: the panel, its text and OK are there");
            return;
        }
        check(title->property("text").toString() == m_systems->indexNotice(),
              "notice: it says the list's notice");
        checkInsideWindow(panel, "notice: the panel lies inside the window");
        const QRectF panelArea = sceneRect(panel);
        const QRectF okArea = sceneRect(ok);
        check(panelArea.contains(okArea), "notice: OK lies inside the panel");
        // What is shown of the text: its painted lines within every item around it that clips.
        QRectF shown = paintedRect(title);
        QQuickItem* box = nullptr;
        for (QQuickItem* around = title->parentItem(); around; around = around->parentItem()) {
            if (around->clip()) {
                shown = shown.intersected(sceneRect(around));
                box = box ? box : around;
            }
        }
        if (!panelArea.contains(shown) || shown.intersects(okArea)) {
            qInfo("systems recovery: the text shows at %g,%g %gx%g; the panel is %g,%g %gx%g, OK at %g,%g",
                  shown.x(), shown.y(), shown.width(), shown.height(), panelArea.x(), panelArea.y(),
                  panelArea.width(), panelArea.height(), okArea.x(), okArea.y());
        }
        check(!shown.isEmpty() && panelArea.contains(shown) && !shown.intersects(okArea),
              "notice: the text shown lies inside the panel and clear of OK");
        // Nothing of the text draws in the panel beside OK.
        const qreal inset = 12;
        const QRectF besideOk(panelArea.left() + inset, okArea.top(),
                              okArea.left() - panelArea.left() - 2 * inset, okArea.height());
        checkPanelHides(shootAs(QStringLiteral("systems-recovery-notice")), besideOk, Qt::black,
                        "notice: the panel beside OK shows no text");
        // The whole text is read: it fits, or the box it stands in scrolls to its last line.
        const bool whole = paintedRect(title).height() <= shown.height() + 1;
        check(whole || (box && box->property("interactive").toBool()),
              "notice: the whole text shows or scrolls");
        if (!whole && box) {
            box->setProperty("contentY", box->property("contentHeight").toReal() - box->height());
            settle();
            check(paintedRect(title).bottom() <= sceneRect(box).bottom() + 1,
                  "notice: scrolled to its end, the last line shows");
            checkPanelHides(shootAs(QStringLiteral("systems-recovery-notice-end")), besideOk, Qt::black,
                            "notice: scrolled, the panel beside OK shows no text");
            box->setProperty("contentY", 0);
            settle();
        }
    }

    Nestra::LobbySystemListModel* m_systems;
};

int runPhase(int argc, char** argv, const QString& phase)
{
    return runWholeApplication(
        argc, argv, QStringLiteral("systems-recovery-") + phase, RunNetworking::Quiet,
        [phase](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            auto* systems = qobject_cast<Nestra::LobbySystemListModel*>(
                engine.rootContext()
                    ->contextProperty(QStringLiteral("lobbySystemListModel"))
                    .value<QObject*>());
            SystemsRecoveryRun run(&window, systems);
            if (run.ready()) {
                if (phase == QLatin1String("make")) {
                    run.make();
                } else {
                    run.again();
                }
            }
            return run.finish(log);
        });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], "make") == 0 || std::strcmp(argv[1], "again") == 0)) {
        return runPhase(argc, argv, QString::fromLatin1(argv[1]));
    }
    OmbrelTest::TestEnvironment environment;
    if (runThisProgramAgain("make") != 0) {
        std::printf("systems recovery: FAIL the first run made the systems\n");
        return 1;
    }
    // The home as copied to a new machine: without its settings and its systems index.
    const QString root = QString::fromStdString(environment.root());
    const bool removed = QDir(root + QStringLiteral("/config")).removeRecursively() &&
                         QDir().mkpath(root + QStringLiteral("/config")) &&
                         QFile::remove(root + QStringLiteral("/data/Ombrel/MySystems/mySystems.json"));
    std::printf("systems recovery: %s the settings and the index are removed\n", removed ? "PASS" : "FAIL");
    if (!removed) {
        return 1;
    }
    const int status = runThisProgramAgain("again");
    std::printf("systems recovery: %s the second start\n", status == 0 ? "PASS" : "FAIL");
    return status;
}
