#pragma once

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "LogMessageHandler.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Patience.h"
#include "ShownFrame.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// The application's log of one run, written into <folder>/<name>.log (beside the pictures)
// instead of standard output, so that the run can read back what the screens logged; the
// whole log goes to standard output when the run ends.
class RunLog
{
public:
    explicit RunLog(const QString& name)
        : m_path(QDir(qEnvironmentVariable("OMBREL_SCREENSHOT_DIR")).filePath(name + QStringLiteral(".log")))
    {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
        if (m_fd >= 0) {
            Nestra::setLogOutputDescriptor(m_fd);
        }
        // Should the run end early (a crash), the log is still there to read.
        std::fprintf(stderr, "The application's log: %s\n", qPrintable(m_path));
    }
    ~RunLog()
    {
        Nestra::setLogOutputDescriptor(STDOUT_FILENO);
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
            std::fflush(stdout);
        }
    }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    QString path() const { return m_path; }

    // The warnings and errors the screens logged: those that name the QML file they come from
    // (binding loops, missing images, type and reference errors, unknown members), and the
    // script errors wherever they come from (a scene made from text, an error a script
    // logged itself), at the warning, error or fatal level.
    QStringList qmlWarnings() const
    {
        QFile file(m_path);
        QStringList found;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return {QStringLiteral("the log %1 cannot be read").arg(m_path)};
        }
        static const QRegularExpression scriptError(
            QStringLiteral("\\b(Type|Reference|Syntax|Range|URI|Eval)Error\\b|<Unknown File>"));
        while (!file.atEnd()) {
            const QString line = QString::fromLocal8Bit(file.readLine()).trimmed();
            const bool warning = line.contains(QLatin1String(": Warning: ")) ||
                                 line.contains(QLatin1String(": Error  : ")) ||
                                 line.contains(QLatin1String(": Fatal  : "));
            if (warning && (line.contains(QLatin1String("qrc:/")) || line.contains(QLatin1String(".qml")) ||
                            scriptError.match(line).hasMatch())) {
                found << line;
            }
        }
        return found;
    }

private:
    QString m_path;
    int m_fd = -1;
};

// Drives the whole application's main window from a test program: finds items by object name
// (popups and delegates included), clicks them, waits for conditions, samples colours,
// photographs the window into the folder OMBREL_SCREENSHOT_DIR names, and counts the checks
// that failed. Each check is logged as "<run>: PASS|FAIL <what>".
//
// With OMBREL_PROVOKE_QML_WARNING set, the run also builds scenes that read a member the mixer
// model lacks, as a misspelt member would, and write type errors at the warning and at the
// error level without naming a QML file: the run is then expected to fail on each of them.
class AppDriver
{
public:
    AppDriver(QQuickWindow* window, const char* run)
        : m_window(window)
        , m_folder(qEnvironmentVariable("OMBREL_SCREENSHOT_DIR"))
        , m_run(run)
    {
        if (qEnvironmentVariableIsSet("OMBREL_PROVOKE_QML_WARNING")) {
            provokeQmlWarning();
        }
    }

    int failures() const { return m_failures; }

    // The checks a whole-application run opens with: the output folder is named, the main window
    // is shown, and the scene holds the objects the run drives (`needed`, said by `what`). False
    // when the run cannot go on.
    bool opened(std::initializer_list<const QObject*> needed = {},
                const char* what = "the scene has the objects the run drives")
    {
        check(!m_folder.isEmpty(), "OMBREL_SCREENSHOT_DIR names the output folder");
        const bool shown = QTest::qWaitForWindowExposed(m_window, 10000);
        check(shown, "the main window is shown");
        const bool held =
            std::all_of(needed.begin(), needed.end(), [](const QObject* o) { return o != nullptr; });
        if (needed.size() > 0) {
            check(held, what);
        }
        return shown && held;
    }

    // The renderer the window draws with: "software" when QT_QUICK_BACKEND names it,
    // otherwise the default (OpenGL).
    static bool softwareRenderer()
    {
        return qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
    }

    // The name of a picture or log of this run: the software renderer's carry "-software".
    static QString named(const QString& name)
    {
        return softwareRenderer() ? name + QStringLiteral("-software") : name;
    }

    // The end of a run: checks the log, then tells how many checks failed.
    int finish(const RunLog& log)
    {
        checkLog(log);
        return m_failures;
    }

    // Fails on every QML warning the run's log holds, and lists them.
    void checkLog(const RunLog& log)
    {
        const QStringList warnings = log.qmlWarnings();
        for (const QString& line : warnings) {
            qInfo("%s: QML warning: %s", m_run, qPrintable(line));
        }
        qInfo("%s: the application's log: %s", m_run, qPrintable(log.path()));
        check(warnings.isEmpty(), "the log holds no QML warning");
    }

protected:
    // A member the mixer model lacks, read by a screen of the resources; and, in a scene made
    // from text (no QML file named), a type error in a binding and one a script logs as an
    // error itself.
    void provokeQmlWarning()
    {
        const auto provoke = [this](const QByteArray& scene, const QString& url) {
            QQmlComponent component(qmlEngine(m_window));
            component.setData(scene, QUrl(url));
            delete component.create(qmlContext(m_window));
        };
        provoke("import QtQuick 2.6\nQtObject { property int count: mixerModel.noSuchMember }\n",
                QStringLiteral("qrc:/qml/ProvokedWarning.qml"));
        provoke("import QtQuick 2.6\nQtObject {\n"
                "    property int count: mixerModel.noSuchMember.length\n"
                "    Component.onCompleted: console.error(new TypeError(\"provoked at the error level\"))\n"
                "}\n",
                QStringLiteral("provoked-scene"));
    }

    void check(bool ok, const char* what)
    {
        if (!ok) {
            ++m_failures;
        }
        qInfo("%s: %s %s", m_run, ok ? "PASS" : "FAIL", what);
    }

    static bool near(const QColor& a, const QColor& b, int tolerance)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
               qAbs(a.blue() - b.blue()) <= tolerance;
    }

    void checkColour(const QImage& image, const QPointF& at, const QColor& expected, const char* what)
    {
        const QPoint p = at.toPoint();
        const bool inside = image.rect().contains(p);
        const QColor actual = inside ? image.pixelColor(p) : QColor();
        if (inside && !near(actual, expected, 24)) {
            qInfo("%s: at %d,%d found %s, expected %s", m_run, p.x(), p.y(), qPrintable(actual.name()),
                  qPrintable(expected.name()));
        }
        check(inside && near(actual, expected, 24), what);
    }

    static int countNear(const QImage& image, const QRectF& area, const QColor& colour, int tolerance = 40)
    {
        int count = 0;
        const QRect box = area.toRect().intersected(image.rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
            }
        }
        return count;
    }

    // The pixels of `area` that are not within `tolerance` of `colour`: a panel that hides
    // what lies beneath it shows none there.
    static int countOff(const QImage& image, const QRectF& area, const QColor& colour, int tolerance)
    {
        const QRect box = area.toRect().intersected(image.rect());
        return box.width() * box.height() - countNear(image, box, colour, tolerance);
    }

    // A band of a panel that holds nothing of its own shows the panel's colour alone: nothing
    // of the items beneath draws through it.
    void checkPanelHides(const QImage& image, const QRectF& band, const QColor& colour, const char* what)
    {
        // A band that lies outside the picture shows nothing, and so hides nothing.
        const QRect inside = band.toRect().intersected(image.rect());
        const bool shown = inside.width() * inside.height() >= 0.9 * band.width() * band.height();
        const int off = countOff(image, band, colour, 6);
        if (off > 0) {
            qInfo("%s: %d pixels of %d,%d %dx%d differ from %s", m_run, off, int(band.x()), int(band.y()),
                  int(band.width()), int(band.height()), qPrintable(colour.name()));
        }
        check(!band.isEmpty() && shown && off == 0, what);
    }

    // An item wholly inside the window.
    void checkInsideWindow(QQuickItem* target, const char* what)
    {
        const QRectF area = sceneRect(target);
        const QRectF window(0, 0, m_window->width(), m_window->height());
        if (!window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(area)) {
            qInfo("%s: %g,%g %gx%g in a window of %dx%d", m_run, area.x(), area.y(), area.width(),
                  area.height(), m_window->width(), m_window->height());
        }
        check(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(area), what);
    }

    static bool isText(const QQuickItem* candidate) { return candidate->inherits("QQuickText"); }

    // What `item` itself paints, in the scene; empty when it paints nothing of its own.
    static QRectF ownDrawing(QQuickItem* item)
    {
        if (!(item->flags() & QQuickItem::ItemHasContents) || item->width() <= 0 || item->height() <= 0) {
            return {};
        }
        if (item->inherits("QQuickRectangle")) {
            // Whole, filled or not. Its frame is not read: reading a rectangle's border makes Qt
            // make its frame, and the OpenGL renderer then draws an unfilled rectangle whose
            // frame stays unset black. An unfilled one is taken to draw its frame, as the tip
            // bubble takes it.
            return sceneRect(item);
        }
        if (isText(item)) {
            return item->property("text").toString().isEmpty() ? QRectF() : paintedRect(item);
        }
        if (item->inherits("QQuickImage")) {
            // Ready, and fitted into its box as its fill mode and alignment place it.
            if (item->property("status").toInt() != 1) {
                return {};
            }
            const qreal width = item->property("paintedWidth").toReal();
            const qreal height = item->property("paintedHeight").toReal();
            const int horizontal = item->property("horizontalAlignment").toInt();
            const int vertical = item->property("verticalAlignment").toInt();
            qreal left = (item->width() - width) / 2;
            if (horizontal & Qt::AlignLeft) {
                left = 0;
            } else if (horizontal & Qt::AlignRight) {
                left = item->width() - width;
            }
            qreal top = (item->height() - height) / 2;
            if (vertical & Qt::AlignTop) {
                top = 0;
            } else if (vertical & Qt::AlignBottom) {
                top = item->height() - height;
            }
            return item->mapRectToScene(QRectF(left, top, width, height));
        }
        return sceneRect(item);
    }

    // One drawn part: the item that paints it, and where, in the scene.
    struct Drawn
    {
        QQuickItem* item;
        QRectF part;
    };

    static void collectDrawn(QQuickItem* item, const QRectF& box, QList<Drawn>& into)
    {
        if (!item->isVisible() || item->opacity() <= 0) {
            return;
        }
        const QRectF own = ownDrawing(item).intersected(box);
        if (!own.isEmpty()) {
            into << Drawn{item, own};
        }
        for (QQuickItem* child : item->childItems()) {
            collectDrawn(child, box, into);
        }
    }

    // What each shown item under `root` (itself included) draws, cut to the root's box.
    static QList<Drawn> drawnItems(QQuickItem* root)
    {
        QList<Drawn> drawn;
        collectDrawn(root, sceneRect(root), drawn);
        return drawn;
    }

    static QString nameOf(const QQuickItem* item)
    {
        return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                            : item->objectName();
    }

    // What the text item paints, in the scene: its content placed in its box by its alignment.
    static QRectF paintedRect(QQuickItem* text)
    {
        const qreal width = text->property("contentWidth").toReal();
        const qreal height = text->property("contentHeight").toReal();
        const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
        const int vertical = text->property("verticalAlignment").toInt();
        qreal left = 0;
        if (horizontal & Qt::AlignHCenter) {
            left = (text->width() - width) / 2;
        } else if (horizontal & Qt::AlignRight) {
            left = text->width() - width;
        }
        qreal top = 0;
        if (vertical & Qt::AlignVCenter) {
            top = (text->height() - height) / 2;
        } else if (vertical & Qt::AlignBottom) {
            top = text->height() - height;
        }
        return text->mapRectToScene(QRectF(left, top, width, height));
    }

    // Why a shown text is cut, or an empty text when it is whole: elided or cut after its last
    // line, painted wider than its box, or reaching out of an item around it that clips.
    static QString cutText(QQuickItem* text)
    {
        const QString shown = text->property("text").toString();
        if (text->property("truncated").toBool()) {
            return QStringLiteral("\"%1\" is elided").arg(shown);
        }
        const qreal width = text->property("contentWidth").toReal();
        if (width > text->width() + 1) {
            return QStringLiteral("\"%1\" is painted %2 px wide in a box of %3")
                .arg(shown)
                .arg(width)
                .arg(text->width());
        }
        const QRectF painted = paintedRect(text).adjusted(1, 1, -1, -1);
        for (QQuickItem* around = text->parentItem(); around; around = around->parentItem()) {
            if (around->clip() && !sceneRect(around).contains(painted)) {
                return QStringLiteral("\"%1\" reaches out of %2, which clips it").arg(shown, nameOf(around));
            }
        }
        return {};
    }

    static void collectTexts(QQuickItem* parent, QList<QQuickItem*>& into)
    {
        for (QQuickItem* child : parent->childItems()) {
            if (!child->isVisible() || child->opacity() == 0) {
                continue;
            }
            if (isText(child) && !child->property("text").toString().isEmpty()) {
                into << child;
            }
            collectTexts(child, into);
        }
    }

    // Whether `holds` is true of what the window shows: read until it holds both before and
    // after a frame that shows the scene as it then stands, or until the tests' patience is
    // over. A text laid out or drawn late (after a resize, on a machine busy with other work) is
    // judged as drawn, not as it stood a moment before.
    bool holdsOnScreen(const std::function<bool()>& holds, qint64 timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        const qint64 limit = timeoutMs * OmbrelTest::PatienceFactor;
        for (;;) {
            const bool before = holds();
            const int left = int(std::max<qint64>(1, limit - timer.elapsed()));
            // A window that shows nothing draws no frame to wait for.
            const bool shown = !m_window->isExposed() || OmbrelTest::waitForShownFrame(m_window, left);
            if (before && shown && holds()) {
                return true;
            }
            if (timer.elapsed() >= limit) {
                return false;
            }
            QTest::qWait(20);
        }
    }

    // A check of what the window shows, made once it shows it (holdsOnScreen): `problems` names
    // what is wrong, nothing when all is well; what it names at the end is logged.
    void checkOnScreen(const std::function<QStringList()>& problems, const char* what)
    {
        holdsOnScreen([&problems] { return problems().isEmpty(); });
        const QStringList found = problems();
        for (const QString& problem : found) {
            qInfo("%s: %s", m_run, qPrintable(problem));
        }
        check(found.isEmpty(), what);
    }

    // The shown texts under `root`, or a problem that names the root when it shows none.
    static QList<QQuickItem*> textsUnder(QQuickItem* root, QStringList& problems)
    {
        QList<QQuickItem*> texts;
        collectTexts(root, texts);
        if (texts.isEmpty()) {
            problems << QStringLiteral("%1 shows no text").arg(nameOf(root));
        }
        return texts;
    }

    // No shown text under `root` is cut; each cut one is named.
    void checkTextsWhole(QQuickItem* root, const char* what)
    {
        checkOnScreen(
            [root] {
                QStringList problems;
                for (QQuickItem* text : textsUnder(root, problems)) {
                    const QString why = cutText(text);
                    if (!why.isEmpty()) {
                        problems << why;
                    }
                }
                return problems;
            },
            what);
    }

    // The text is shown, says `expected` (any text when that is empty) and is whole.
    void checkTextWhole(QQuickItem* text, const char* what, const QString& expected = QString())
    {
        checkOnScreen(
            [text, expected] {
                const QString shown = text->property("text").toString();
                if (!text->isVisible() || shown.isEmpty()) {
                    return QStringList{QStringLiteral("%1 shows no text").arg(nameOf(text))};
                }
                if (!expected.isEmpty() && shown != expected) {
                    return QStringList{QStringLiteral("\"%1\" is shown, not \"%2\"").arg(shown, expected)};
                }
                const QString why = cutText(text);
                return why.isEmpty() ? QStringList() : QStringList{why};
            },
            what);
    }

    // Each text written in a frame (a tag, a badge) keeps `TextClearance` pixels from the
    // frame's line on its left and its right, whatever the font; each one nearer is named.
    void checkTextsInsideFrames(const QList<QQuickItem*>& texts, const char* what)
    {
        checkOnScreen(
            [texts] {
                QStringList problems;
                if (texts.isEmpty()) {
                    problems << QStringLiteral("no framed text is shown");
                }
                for (QQuickItem* text : texts) {
                    QQuickItem* frame = text->parentItem();
                    const QRectF lines = paintedRect(text);
                    const QRectF inside =
                        sceneRect(frame).adjusted(TextClearance + 1, 0, -TextClearance - 1, 0);
                    if (lines.left() < inside.left() || lines.right() > inside.right()) {
                        problems << QStringLiteral("\"%1\" drawn from %2 to %3 in a frame from %4 to %5")
                                        .arg(text->property("text").toString())
                                        .arg(lines.left())
                                        .arg(lines.right())
                                        .arg(sceneRect(frame).left())
                                        .arg(sceneRect(frame).right());
                    }
                }
                return problems;
            },
            what);
    }

    // No shown text under `root` comes within `TextClearance` pixels of anything else drawn
    // there, but what lies behind the whole of its lines (the panel or button it is written
    // on); each text too near is named with what it comes near. A text counts as the box of
    // its lines, a blank line included: the check suits labels beside fields and buttons, not
    // paragraphs set one under the other, whose boxes meet.
    void checkTextsApart(QQuickItem* root, const char* what)
    {
        checkOnScreen(
            [root] {
                QStringList problems;
                const QList<QQuickItem*> texts = textsUnder(root, problems);
                const QList<Drawn> drawn = drawnItems(root);
                for (QQuickItem* text : texts) {
                    const QRectF lines = paintedRect(text);
                    const QRectF reach =
                        lines.adjusted(-TextClearance, -TextClearance, TextClearance, TextClearance);
                    for (const Drawn& other : drawn) {
                        if (other.item == text || other.part.contains(lines) ||
                            !other.part.intersects(reach)) {
                            continue;
                        }
                        problems << QStringLiteral(
                                        "\"%1\" at %2,%3 %4x%5 comes within %6 px of %7 at %8,%9 %10x%11")
                                        .arg(text->property("text").toString())
                                        .arg(lines.x())
                                        .arg(lines.y())
                                        .arg(lines.width())
                                        .arg(lines.height())
                                        .arg(TextClearance)
                                        .arg(nameOf(other.item))
                                        .arg(other.part.x())
                                        .arg(other.part.y())
                                        .arg(other.part.width())
                                        .arg(other.part.height());
                    }
                }
                return problems;
            },
            what);
    }

    // The parts of `target` that draw something, in the scene and cut to the target's own box:
    // each shown item of its tree (itself included) that has contents of its own, as far as
    // it paints: a rectangle, a text's lines, an image's fitted picture,
    // anything else whole. The transparent rest of an item, and boxes that only lay out or
    // take presses, are not drawn.
    static QList<QRectF> drawnParts(QQuickItem* target)
    {
        QList<QRectF> parts;
        for (const Drawn& drawn : drawnItems(target)) {
            parts << drawn.part;
        }
        return parts;
    }

    // Whether `point` (in the scene) lies on a drawn part of `target`, or within `slack`
    // pixels of one.
    static bool drawnAt(QQuickItem* target, const QPointF& point, qreal slack = 3)
    {
        const QRectF probe(point.x() - slack, point.y() - slack, 2 * slack, 2 * slack);
        const QList<QRectF> parts = drawnParts(target);
        return std::any_of(parts.cbegin(), parts.cend(),
                           [&probe](const QRectF& part) { return part.intersects(probe); });
    }

    // The bounds of what `cover` (in the scene) hides of the drawn parts of `target`, less a
    // pixel at each edge of `cover` (touching is not hiding); empty when it hides nothing.
    static QRectF hiddenPart(QQuickItem* target, const QRectF& cover)
    {
        const QRectF inner = cover.adjusted(1, 1, -1, -1);
        QRectF hidden;
        for (const QRectF& part : drawnParts(target)) {
            hidden |= part.intersected(inner);
        }
        return hidden;
    }

    QQuickItem* item(const char* name) const
    {
        auto* found = m_window->findChild<QQuickItem*>(QLatin1String(name));
        if (!found) {
            found = visualChild(m_window->contentItem(), QLatin1String(name));
        }
        if (!found) {
            // Popups are not items; their visual item stands for them. A popup made when it
            // first opens is declared as a stand-in holding the made popup.
            if (QObject* object = madePopup(name)) {
                found = qvariant_cast<QQuickItem*>(object->property("background"));
                if (found) {
                    found = found->parentItem();
                }
            }
        }
        if (!found) {
            qFatal("%s: the window holds no %s", m_run, name);
        }
        return found;
    }

    // The one shown item of that name below the named item (several prompts carry the same names).
    QQuickItem* shown(const char* parent, const char* name) const
    {
        for (QQuickItem* found : item(parent)->findChildren<QQuickItem*>(QLatin1String(name))) {
            if (found->isVisible()) {
                return found;
            }
        }
        qFatal("%s: %s shows no %s", m_run, parent, name);
        return nullptr;
    }

    // The popup of this name: the popup itself, or the one its stand-in made when it first
    // opened; null when there is none.
    QObject* madePopup(const char* name) const
    {
        QObject* object = m_window->findChild<QObject*>(QLatin1String(name));
        if (object && object->property("source").isValid() && object->property("made").isValid()) {
            object = qvariant_cast<QObject*>(object->property("item"));
        }
        return object;
    }

    // Delegates and the items of open popups are found by the visual tree only.
    static QQuickItem* visualChild(QQuickItem* parent, const QString& name)
    {
        for (QQuickItem* item : parent->childItems()) {
            if (item->objectName() == name) {
                return item;
            }
            if (QQuickItem* found = visualChild(item, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The channel strip of a channel (0 for CH 1) in the strip row.
    QQuickItem* strip(int channel) const
    {
        return visualChild(item("chList"), QStringLiteral("channelStrip%1").arg(channel + 1));
    }

    // The first shown item of that name in the channel's strip (a strip also holds hidden
    // controls of its other views).
    QQuickItem* control(int channel, const char* name) const
    {
        QQuickItem* s = strip(channel);
        return s ? shownChild(s, QLatin1String(name)) : nullptr;
    }

    static QQuickItem* shownChild(QQuickItem* parent, const QString& name)
    {
        for (QQuickItem* below : parent->childItems()) {
            if (!below->isVisible()) {
                continue;
            }
            if (below->objectName() == name) {
                return below;
            }
            if (QQuickItem* found = shownChild(below, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // Every item of that name below parent, in the visual tree, shown or not.
    static void collect(QQuickItem* parent, const char* name, std::vector<QQuickItem*>& into)
    {
        for (QQuickItem* below : parent->childItems()) {
            if (below->objectName() == QLatin1String(name)) {
                into.push_back(below);
            }
            collect(below, name, into);
        }
    }

    // Every shown item of that name below the named item, in the visual tree.
    QList<QQuickItem*> shownItems(const char* parent, const char* name) const
    {
        std::vector<QQuickItem*> all;
        collect(item(parent), name, all);
        QList<QQuickItem*> shown;
        for (QQuickItem* found : all) {
            if (found->isVisible()) {
                shown << found;
            }
        }
        return shown;
    }

    // On a first run: past the loudspeakers' firmware instruction into the lobby, where a
    // system of this name and of the type on the selector's row is created and taken into use.
    void createFirstSystem(const QString& name, int typeRow)
    {
        waitFor([this] { return isOpened("tarnFirmwareInstructionOverlay"); }, 10000);
        click(child(item("tarnFirmwareInstruction"), "pageAction"));
        waitFor([this] { return isVisible("lobbyOverlay"); });
        check(isVisible("lobbyOverlay"), "first run: the lobby opens");
        QQuickItem* page = item("lobbyPage");
        child(page, "lobbySystemName")->setProperty("text", name);
        click(
            child(child(page, "mixerSelector"), QStringLiteral("row%1").arg(typeRow).toLatin1().constData()));
        click(child(page, "buttonCreate"));
        waitFor([this] { return !isVisible("lobbyOverlay"); });
    }

    // On the open question "Send or Receive?": the send card pressed, then Confirm.
    void pressSendOnTheQuestion() { confirmOnTheQuestion("sendSettingsRect"); }
    // The same with the receive card.
    void pressReceiveOnTheQuestion() { confirmOnTheQuestion("receiveSettingsRect"); }

    // On the open question: the card of that name pressed, then Confirm.
    void confirmOnTheQuestion(const char* card)
    {
        QObject* prompt = madePopup("sendReceivePrompt");
        QQuickItem* inside = prompt ? qvariant_cast<QQuickItem*>(prompt->property("contentItem")) : nullptr;
        QQuickItem* content = inside ? inside : item("sendReceivePrompt");
        click(child(child(content, card), "cardArea"));
        click(child(content, "confirmBtn"));
    }

    // Loads the named system as a person does: the menu's My Systems, its tile, Load.
    // beforeLoad, when given, runs just before Load is pressed.
    bool loadThroughMySystems(const Nestra::LobbySystemListModel& systems, const QString& name,
                              const std::function<void()>& beforeLoad = {})
    {
        click(item("hbMenuBtn"));
        waitFor([this] { return isOpened("hmDrawer"); });
        click(child(item("hmListView"), "menuRow0"));
        // The tile is pressed once the menu has closed (a press while it closes goes to its shade).
        waitFor([this] { return isVisible("mySytemOverlay") && !isVisible("hmDrawer"); });
        for (int row = 1; row < systems.rowCount(); ++row) {
            if (systems.getIndexData(row).toString() == name) {
                click(child(item("systemsGrid"), QByteArray("tile" + QByteArray::number(row)).constData()));
            }
        }
        QQuickItem* load = item("loadSystemButton");
        check(load->isEnabled(), "load: the system can be loaded");
        if (beforeLoad) {
            beforeLoad();
        }
        click(load);
        waitFor([&] { return systems.currentSystemName() == name && !busy(); }, 15000);
        closeGuidance();
        return systems.currentSystemName() == name;
    }

    // In the connect-to-mixer wizard's first page: waits for the one mixer the discovery finds
    // (its cycle lasts five seconds) and picks its tile. False when none was found.
    bool pickTheMixerFound()
    {
        QQuickItem* grid = item("deviceGridView");
        const auto found = [grid] { return grid->property("count").toInt() == 1; };
        waitFor(found, 30000);
        check(found(), "wizard: the fake mixer is found");
        if (!found()) {
            return false;
        }
        click(child(grid, "deviceTile0"));
        return true;
    }

    // What a run checks on the connect-to-mixer wizard's pages as the driver walks them, each run
    // while its page is shown; none by default.
    struct WizardChecks
    {
        // The connect page as it opens, before the run's choice.
        std::function<void()> onConnectPage;
        // The confirm page, before its confirm button is pressed.
        std::function<void()> onConfirmPage;
        // The prompt for the new system's name, once it is shown (the mixer received).
        std::function<void()> onNamePrompt;
    };

    // What the wizard does with the mixer picked: receives its settings into a new system, or
    // sends it the system in use.
    enum class WizardChoice
    {
        Receive,
        Send
    };

    // In the open connect-to-mixer wizard: the one mixer found picked (pickTheMixerFound) and the
    // wizard's pages walked to their end as `choice` says, `checks` made on the way. Received,
    // the new system is named `name` (when empty, as the prompt offers) and the prompt's OK
    // pressed; sent, the confirm page's button ends the wizard. False when no mixer was found.
    bool walkTheWizard(WizardChoice choice, const QString& name = QString(), const WizardChecks& checks = {})
    {
        if (!pickTheMixerFound()) {
            return false;
        }
        const auto onPage = [](const std::function<void()>& pageChecks) {
            if (pageChecks) {
                pageChecks();
            }
        };
        click(item("continueButton"));
        onPage(checks.onConnectPage);
        if (choice == WizardChoice::Send) {
            click(child(child(item("connectMixerDevice"), "sendSettingsRect"), "cardArea"));
        }
        click(item("continueBtn"));
        onPage(checks.onConfirmPage);
        click(child(item("confirmMixerDevice"), "confirmButton"));
        if (choice == WizardChoice::Send) {
            return true;
        }
        QObject* prompt = namePrompt();
        waitFor([prompt] { return prompt->property("visible").toBool(); });
        onPage(checks.onNamePrompt);
        if (!name.isEmpty()) {
            shown("confirmMixerDevice", "systemName")->setProperty("text", name);
            settle();
        }
        click(shown("confirmMixerDevice", "promptOkButton"));
        return true;
    }

    // The wizard's prompt for the name of the new system the mixer is received into.
    QObject* namePrompt() const
    {
        return item("confirmMixerDevice")->findChild<QObject*>(QStringLiteral("createSystemPropmt"));
    }

    // The connect-to-mixer wizard opened from the discovered devices' popup, as the discovery
    // indicator opens it: the one mixer found, received into a new system of that name
    // (walkTheWizard). False when no mixer was found.
    bool receiveTheMixerFoundInto(const QString& name, const WizardChecks& checks = {})
    {
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("devicesDiscoveredListPopup")),
                                  "open");
        settle();
        return walkTheWizard(WizardChoice::Receive, name, checks);
    }

    QQuickItem* child(QQuickItem* parent, const char* name) const
    {
        auto* found = visualChild(parent, QLatin1String(name));
        if (!found) {
            found = parent->findChild<QQuickItem*>(QLatin1String(name));
        }
        if (!found) {
            qFatal("%s: %s holds no %s", m_run, qPrintable(parent->objectName()), name);
        }
        return found;
    }

    // False for an object the window does not hold (yet): a screen made when it first opens.
    bool isVisible(const char* name) const
    {
        const QObject* found = m_window->findChild<QObject*>(QLatin1String(name));
        return found && found->property("visible").toBool();
    }

    // One of the link's or the loading's busy notices is up.
    bool busy() const
    {
        for (const char* name : {"connectingToMixer", "disconnectingFromMixer", "sendingToMixer",
                                 "receivingFromMixer", "loadingSystem"}) {
            if (isVisible(name)) {
                return true;
            }
        }
        return false;
    }

    bool isOpened(const char* name) const
    {
        const QObject* found = m_window->findChild<QObject*>(QLatin1String(name));
        return found && found->property("opened").toBool();
    }

    static QRectF sceneRect(QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    static QPointF centreOf(QQuickItem* item) { return sceneRect(item).center(); }

    // Presses the target where the window shows it, as a person does: after a frame of the scene
    // as it stands. A list laid out anew (a group unfolded, a page opened) takes presses on its
    // items only once it has laid itself out for a frame; a press before that, which only a
    // busy machine lets happen, goes to what lies beneath.
    void click(QQuickItem* target) { clickAt(centreOf(target)); }

    // The same at a point of the window.
    void clickAt(const QPointF& at)
    {
        if (m_window->isExposed()) {
            OmbrelTest::waitForShownFrame(m_window, OmbrelTest::patientMs(5000));
        }
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        settle();
    }

    // Waits until the condition holds or the time-out (longer in the sanitizer builds) is over.
    void waitFor(const std::function<bool()>& condition, qint64 timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < timeoutMs * OmbrelTest::PatienceFactor) {
            QTest::qWait(20);
        }
        settle();
    }

    // The loudspeaker notice of a first run, and the lobby when it follows, give way to the
    // main screen.
    void closeFirstRunPages()
    {
        waitFor([this] { return isOpened("tarnFirmwareInstructionOverlay"); }, 10000);
        // One dialog at a time: a busy notice (the mixer link being made) waits behind it.
        waitFor([this] { return isVisible("connectingToMixer"); }, 1500);
        check(!isVisible("connectingToMixer"), "no busy notice over the first run's notice");
        // Once the link is made the system is sent to the mixer, and "Sending..." stands over
        // the notice for a moment, taking every press; the notice is answered once it is gone,
        // and answered again, as a user does, when such a notice came up in time to take it.
        const auto alone = [this] { return !isVisible("sendingToMixer") && !isVisible("loadingSystem"); };
        for (int turn = 0; turn < 5 && isOpened("tarnFirmwareInstructionOverlay"); ++turn) {
            waitFor(alone, 15000);
            click(child(item("tarnFirmwareInstruction"), "pageAction"));
            waitFor([this] { return !isOpened("tarnFirmwareInstructionOverlay"); }, 2000);
        }
        waitFor([this] { return isVisible("lobbyOverlay"); }, 2000);
        if (isVisible("lobbyOverlay")) {
            leaveLobby();
        }
        check(!isVisible("tarnFirmwareInstructionOverlay") && !isVisible("lobbyOverlay"),
              "the first run's notice and lobby close");
    }

    // Closes the first-use guidance that opens over the screens on a first run.
    void closeGuidance()
    {
        for (const char* name : {"onBoardingMixerOverlay", "onBoardingSpeakerOverlay", "onboardingBase"}) {
            QObject* popup = m_window->findChild<QObject*>(QLatin1String(name));
            if (popup && popup->property("visible").toBool()) {
                QMetaObject::invokeMethod(popup, "close");
            }
        }
        settle();
    }

    // Closes the lobby without creating a system. On a first run the page offers no Cancel
    // (the first system is to be created there); the run closes it as the window does.
    void leaveLobby()
    {
        QQuickItem* cancel = child(item("lobbyPage"), "buttonCancel");
        if (cancel->isVisible()) {
            click(cancel);
        } else {
            QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("lobbyOverlay")), "close");
        }
        waitFor([this] { return !isVisible("lobbyOverlay"); });
    }

    // A person's pause after a press, in which the application's own short timers and queued
    // reactions run. What the screen shows is waited for before a picture (waitForRest), not
    // here: a longer wait after every press would outlast the application's own timed closings
    // (the new-devices notice's three seconds on screen) where frames come slowly.
    void settle() { QTest::qWait(400); }

    // Waits until a frame the window shows shows the scene as the frame before did (ShownFrame.h),
    // however slowly frames come: an opening, a slide or a fade has ended. A scene still moving
    // after the tests' patience is taken as it is then, and the log says so.
    void waitForRest()
    {
        if (m_window->isExposed() &&
            !OmbrelTest::waitForStillScene(m_window, OmbrelTest::patientMs(StillSceneMs))) {
            qInfo("%s: the scene still moves after %d ms", m_run, OmbrelTest::patientMs(StillSceneMs));
        }
    }

    // Photographs the window into <folder>/<file>.png and checks the picture is not empty.
    // A step the rest of the run stands on: when it failed, the window is photographed as
    // "<run>-failed" for the reader of the log, and the run should end there.
    bool reached(bool ok)
    {
        if (!ok) {
            shootAs(QString::fromLatin1(m_run) + QStringLiteral("-failed"));
        }
        return ok;
    }

    QImage shootAs(const QString& file)
    {
        // The picture is of the scene as it is now, come to rest, as the screen shows it.
        waitForRest();
        // What the screen shows, as a person sees it: the window's own rendering into an
        // image would hide what the renderer left on the screen (a region it failed to
        // redraw). Without a screen grab the window renders itself.
        QImage image;
        if (QScreen* screen = m_window->screen()) {
            image = screen->grabWindow(m_window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        }
        if (image.isNull() || image.size() != m_window->size() * m_window->effectiveDevicePixelRatio()) {
            qInfo("%s: the screen gives no picture of the window; it renders one itself", m_run);
            image = m_window->grabWindow();
        }
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7) {
                colours.insert(image.pixel(x, y));
            }
        }
        check(!image.isNull() && colours.size() > 8, "the picture is not empty");
        const QString path = QDir(m_folder).filePath(named(file) + QStringLiteral(".png"));
        check(image.save(path), "the picture is written");
        qInfo("%s: %s", m_run, qPrintable(path));
        return image;
    }

    // How long a scene may go on moving before it is taken as it is (longer in the sanitizer
    // builds): an opening, a slide or a fade ends well within it.
    static constexpr int StillSceneMs = 3000;
    // How near a text may come to what else is drawn beside it, in pixels: nearer, the two read
    // as one.
    static constexpr qreal TextClearance = 2;

    QQuickWindow* m_window;
    QString m_folder;
    const char* m_run;
    int m_failures = 0;
};
