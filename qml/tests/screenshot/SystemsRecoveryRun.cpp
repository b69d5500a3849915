// A home copied to a new machine without its settings and its systems index, end to end: the
// whole application, started twice as the product starts on a virtual X server in one private
// home, with no mixer.
//  - "make", a first run: the first system ("Band", a RivoB) is made on the lobby page, a RivoC
//    ("Arena") and a RivoA ("Club") through the list as the lobby makes them, each loaded and
//    saved; through the menu's My Systems the RivoC is loaded, its row scrolled to its end with the
//    wheel (where it comes to rest), and the RivoA loaded, whose row then shows its strips; the
//    RivoC again, given an instrument on every input and wheeled to its end, then a copy of it
//    from before the instruments, whose narrower strips fill the view; then copies of them with
//    My Systems' Duplicate up to 45 systems;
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
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerModel.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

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
    {
        m_clock.start();
    }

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
        loadASmallerSystemFromTheRowsEnd();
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
    // Duplicates the named system through the list; returns the copy's name.
    QString duplicate(const QString& name)
    {
        QStringList before;
        for (int row = 1; row < m_systems->rowCount(); ++row) {
            before << m_systems->getIndexData(row).toString();
        }
        if (before.contains(name)) {
            m_systems->duplicateSystem(int(before.indexOf(name)) + 1);
        }
        for (int row = 1; row < m_systems->rowCount(); ++row) {
            if (!before.contains(m_systems->getIndexData(row).toString())) {
                return m_systems->getIndexData(row).toString();
            }
        }
        check(false, "load: the system is copied");
        return QString();
    }

    // The strips of the row that lie in its view, at least partly.
    QList<QQuickItem*> stripsInView() const
    {
        QQuickItem* row = item("chList");
        const QRectF view = sceneRect(row);
        QList<QQuickItem*> strips;
        QQuickItem* content = qvariant_cast<QQuickItem*>(row->property("contentItem"));
        for (QQuickItem* strip : content ? content->childItems() : QList<QQuickItem*>{}) {
            if (strip->isVisible() && strip->objectName().startsWith(QLatin1String("channelStrip")) &&
                sceneRect(strip).intersects(view)) {
                strips << strip;
            }
        }
        return strips;
    }

    // A turn of the horizontal wheel over the row, towards its end, as a mouse's tilt wheel
    // sends it.
    void turnWheelTowardsEnd(QQuickItem* row)
    {
        const QRectF area = sceneRect(row);
        const QPointF at(area.center().x(), area.top() + area.height() * 0.55);
        QWheelEvent wheel(at, m_window->mapToGlobal(at.toPoint()), QPoint(), QPoint(-120, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The row takes the wheel's speed from the events' times, as the window system gives them.
        wheel.setTimestamp(ulong(m_clock.elapsed()));
        QCoreApplication::sendEvent(m_window, &wheel);
        QTest::qWait(30);
    }

    // A RivoC's row scrolled to its end (its fourth effects return) with the wheel, which goes
    // on turning there, then a RivoA loaded through My Systems: the row shows the RivoA's strips,
    // its view within them, not the empty place past their end. The same with a RivoC whose row
    // is narrower for want of instruments, loaded after one with an instrument on every input.
    void loadASmallerSystemFromTheRowsEnd()
    {
        const QString narrowCopy = duplicate(QStringLiteral("Arena"));
        if (!reached(loadThroughMySystems(*m_systems, QStringLiteral("Arena")))) {
            return;
        }
        auto* mixer =
            qmlContext(m_window)->contextProperty(QStringLiteral("mixerModel")).value<Nestra::MixerModel*>();
        QQuickItem* row = item("chList");
        wheelToEnd(row);
        const int arenaRows = mixer->rowCount();
        check(atEnd(row), "load: the RivoC's row is scrolled to its end");
        shootAs(QStringLiteral("systems-recovery-rivoc-end"));
        if (!reached(loadThroughMySystems(*m_systems, QStringLiteral("Club")))) {
            return;
        }
        const auto showsItsStrips = [&] {
            return mixer->rowCount() < arenaRows && withinBounds(row) && !stripsInView().isEmpty();
        };
        waitFor(showsItsStrips);
        qInfo("systems recovery: the RivoA's row at %g, its strips from %g, %g wide in a view %g wide; %d of "
              "its "
              "%d strips in view",
              row->property("contentX").toReal(), row->property("originX").toReal(),
              row->property("contentWidth").toReal(), row->width(), int(stripsInView().size()),
              mixer->rowCount());
        check(showsItsStrips(), "load: a RivoA loaded after a RivoC scrolled to its end shows its strips");
        shootAs(QStringLiteral("systems-recovery-rivoa-after-rivoc"));

        // The same model again, with as many rows: the RivoC with an instrument on every input,
        // wheeled to its end, then its copy from before the instruments, whose row is narrower.
        if (!reached(loadThroughMySystems(*m_systems, QStringLiteral("Arena")))) {
            return;
        }
        for (int input = 0; input < mixer->numInputs(); ++input) {
            mixer->addInstrument(Nestra::InstrumentBase::Male);
        }
        closeGuidance();
        settle();
        wheelToEnd(row);
        const qreal wide = row->property("contentWidth").toReal();
        check(mixer->rowCount() == arenaRows && atEnd(row),
              "load: the RivoC with its instruments is scrolled to its end");
        shootAs(QStringLiteral("systems-recovery-instruments-end"));
        if (!reached(loadThroughMySystems(*m_systems, narrowCopy))) {
            return;
        }
        const auto fillsTheView = [&] {
            return mixer->rowCount() == arenaRows && row->property("contentWidth").toReal() < wide &&
                   withinBounds(row) && !stripsInView().isEmpty();
        };
        waitFor(fillsTheView);
        qInfo("systems recovery: the copy's row at %g, its strips from %g, %g wide (%g with the instruments)",
              row->property("contentX").toReal(), row->property("originX").toReal(),
              row->property("contentWidth").toReal(), wide);
        check(fillsTheView(),
              "load: a RivoC with fewer strips loaded after one scrolled to its end shows them");
        shootAs(QStringLiteral("systems-recovery-rivoc-after-rivoc"));
    }

    // Turns the wheel until the row reaches its end, and on a few times there: the row comes to
    // rest there, and a further turn moves it no more.
    void wheelToEnd(QQuickItem* row)
    {
        int turns = 0;
        for (; turns < 300 && !atEnd(row); ++turns) {
            turnWheelTowardsEnd(row);
        }
        for (int turn = 0; turn < 3; ++turn) {
            turnWheelTowardsEnd(row);
        }
        waitFor([row] { return !row->property("moving").toBool(); });
        qInfo("systems recovery: after %d turns the row at %g of %g (origin %g, %g wide in %g), moving %d, "
              "flicking %d, atXEnd %d",
              turns, row->property("contentX").toReal(),
              row->property("originX").toReal() + row->property("contentWidth").toReal() - row->width(),
              row->property("originX").toReal(), row->property("contentWidth").toReal(), row->width(),
              row->property("moving").toBool(), row->property("flicking").toBool(),
              row->property("atXEnd").toBool());
        check(!row->property("moving").toBool() && row->property("atXEnd").toBool(),
              "wheel: the row comes to rest at its end");
        turnWheelTowardsEnd(row);
        check(!row->property("moving").toBool(), "wheel: a further turn at its end moves it no more");
    }

    // The row's view lies within its strips (at their end when they are wider than it).
    static bool withinBounds(QQuickItem* row)
    {
        const qreal at = row->property("contentX").toReal();
        const qreal start = row->property("originX").toReal();
        const qreal end = start + qMax(0.0, row->property("contentWidth").toReal() - row->width());
        return at >= start - 1 && at <= end + 1;
    }

    // The row's view shows its end, to the pixel: the wheel leaves it a fraction of a pixel short
    // of where the row would say it is at its end.
    static bool atEnd(QQuickItem* row)
    {
        const qreal end = row->property("originX").toReal() +
                          qMax(0.0, row->property("contentWidth").toReal() - row->width());
        return row->property("contentX").toReal() >= end - 1;
    }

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
        // What is shown of the text: its painted lines within every item around it that clips.
        QQuickItem* box = nullptr;
        const auto shownOfText = [&] {
            QRectF lines = paintedRect(title);
            for (QQuickItem* around = title->parentItem(); around; around = around->parentItem()) {
                if (around->clip()) {
                    lines = lines.intersected(sceneRect(around));
                    box = box ? box : around;
                }
            }
            return lines;
        };
        // Judged as the window shows the notice, laid out.
        holdsOnScreen([&] {
            const QRectF lines = shownOfText();
            return title->property("text").toString() == m_systems->indexNotice() && !lines.isEmpty() &&
                   sceneRect(panel).contains(lines) && !lines.intersects(sceneRect(ok));
        });
        check(title->property("text").toString() == m_systems->indexNotice(),
              "notice: it says the list's notice");
        checkInsideWindow(panel, "notice: the panel lies inside the window");
        const QRectF panelArea = sceneRect(panel);
        const QRectF okArea = sceneRect(ok);
        check(panelArea.contains(okArea), "notice: OK lies inside the panel");
        const QRectF shown = shownOfText();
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
            checkOnScreen(
                [&] {
                    return paintedRect(title).bottom() <= sceneRect(box).bottom() + 1
                               ? QStringList()
                               : QStringList{QStringLiteral("the last line ends at %1, the box at %2")
                                                 .arg(paintedRect(title).bottom())
                                                 .arg(sceneRect(box).bottom())};
                },
                "notice: scrolled to its end, the last line shows");
            checkPanelHides(shootAs(QStringLiteral("systems-recovery-notice-end")), besideOk, Qt::black,
                            "notice: scrolled, the panel beside OK shows no text");
            box->setProperty("contentY", 0);
            settle();
        }
    }

    Nestra::LobbySystemListModel* m_systems;
    QElapsedTimer m_clock;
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
