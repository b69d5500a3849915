// The whole application's footprint, each figure beside a bare Qt Quick window measured by the
// same program in the same run:
//
//  - start: processor time from the process's start to the main window's first frame (the
//    splash screen's pause before the device definitions is left out), against a bare window;
//  - idle: resident memory, wake-ups a second (context switches of all threads, counted from
//    /proc) and processor use with nothing connected, the main screen up, once the
//    analytics' first post has ended the session's start;
//  - connected: resident memory and live QObjects with test loudspeakers and the fake mixer
//    connected, the mixer page up;
//  - frames: processor time of the GUI thread per frame while the mixer's meters move at
//    20 Hz, with as many test loudspeakers connected, against a bare window with as many bars
//    moving at the same rate.
//
// Every measurement runs in a process of its own (this program again, with --role): the
// program itself hosts the peers, all on loopback addresses 127.0.153.x. Run it inside a
// private network namespace, offscreen or under a virtual X server:
//
//     unshare -n bash -c 'ip link set lo up && build-bench/src/benchmarks/app_benchmark'
//
// Options: --speakers N (16) for the connected figures, --frame-speakers N (64), --seconds S
// (10) for each frame window, --idle-seconds S (30) for each idle window, --start-runs N (9),
// --frame-runs N (5), --only start|idle|connected|frames. The idle window spans several periods
// of what the application does every few seconds when idle (the mixer's discovery, the
// analytics' retries while the collector cannot be reached): a shorter one holds one more or
// one fewer of them by chance.
//
// --against PROGRAM compares the idle processor use with another build's application: PROGRAM
// is this benchmark as that build made it (of an earlier head, say), whose measuring role runs
// as this one's does. Both run idle in turn, --idle-runs N (5) times each, in the order
// A B B A A B ..., each in a fresh home of the same layout; the processor time of each
// (utime + stime of /proc/<pid>/stat, all threads) is read from outside over its idle window,
// and the medians and their difference are printed with the machine's load:
//
//     unshare -n bash -c 'ip link set lo up && app_benchmark --only idle --against OTHER/app_benchmark'
//
// A single run's processor time swings widely on a shared machine (the same start took from 60
// to 120 ms of the main thread's time between runs), so the start is measured N times and the
// frames N times, the application's and the bare window's runs alternating, and the medians
// are compared; the spread of the runs' ratios is printed above them.
//
// The start and idle measurements run the application with its own network targets, so the
// program refuses to run while any network interface but loopback is up.

#include "App/AppAnalytics.h"
#include "EntryPoint.h"
#include "FakeMixer.h"
#include "Model/mixer/MixerModel.h"
#include "TestEnvironment.h"
#include "TestLoudspeaker.h"

#include "sarn/runtime/Sarn.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

// The framework's object hooks (stable since Qt 5.4): slot 3 is called for every QObject made,
// slot 4 for every one destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr quint16 ControlPort = 13804;
constexpr quint16 MixerPort = 18153;
const char* const RelayAddress = "127.0.153.250";
// The adapter the application picks must be one the adapter scan lists: loopback's own.
const char* const AppAddress = "127.0.0.1";
const char* const MixerAddress = "127.0.153.252";

// ---- Readings from /proc --------------------------------------------------------------------

long long procStatusField(const QString& path, const char* field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(field)) {
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

double residentMB()
{
    return procStatusField(QStringLiteral("/proc/self/status"), "VmRSS:") / 1024.0;
}

// Context switches of every thread of the process: each is a wake-up (or a preemption).
long long contextSwitches()
{
    long long sum = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        const QString status = QStringLiteral("/proc/self/task/%1/status").arg(task);
        sum += procStatusField(status, "voluntary_ctxt_switches:") +
               procStatusField(status, "nonvoluntary_ctxt_switches:");
    }
    return sum;
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The calling thread's processor time.
double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// ---- Live QObjects ---------------------------------------------------------------------------

QAtomicInteger<long long> g_liveObjects;
// Every live QObject, kept only for a breakdown by class.
std::mutex g_objectsMutex;
std::unordered_set<QObject*>* g_objects = nullptr;

void countObjects()
{
    if (qEnvironmentVariableIntValue("OMBREL_BENCHMARK_BREAKDOWN") != 0) {
        g_objects = new std::unordered_set<QObject*>();
    }
    qtHookData[3] = reinterpret_cast<quintptr>(+[](QObject* object) {
        ++g_liveObjects;
        if (g_objects) {
            const std::lock_guard<std::mutex> lock(g_objectsMutex);
            g_objects->insert(object);
        }
    });
    qtHookData[4] = reinterpret_cast<quintptr>(+[](QObject* object) {
        --g_liveObjects;
        if (g_objects) {
            const std::lock_guard<std::mutex> lock(g_objectsMutex);
            g_objects->erase(object);
        }
    });
}

// The live QObjects by class, the most numerous first.
void printClasses()
{
    if (!g_objects) {
        return;
    }
    std::map<std::string, int> classes;
    {
        const std::lock_guard<std::mutex> lock(g_objectsMutex);
        for (QObject* object : *g_objects) {
            ++classes[object->metaObject()->className()];
        }
    }
    std::vector<std::pair<int, std::string>> sorted;
    sorted.reserve(classes.size());
    for (const auto& entry : classes) {
        sorted.emplace_back(entry.second, entry.first);
    }
    std::sort(sorted.rbegin(), sorted.rend());
    {
        const std::lock_guard<std::mutex> lock(g_objectsMutex);
        std::fprintf(stderr, "running timers and animations:\n");
        for (QObject* object : *g_objects) {
            const QByteArray name = object->metaObject()->className();
            const bool qmlTimer = name.startsWith("QQmlTimer");
            auto* timer = qobject_cast<QTimer*>(object);
            const bool animation =
                !qmlTimer && !timer &&
                (object->property("running").toBool() || object->property("playing").toBool());
            if ((timer && timer->isActive()) || (qmlTimer && object->property("running").toBool()) ||
                animation) {
                QString chain;
                for (QObject* parent = object->parent(); parent; parent = parent->parent()) {
                    chain += QStringLiteral(" in %1 \"%2\"")
                                 .arg(QString::fromLatin1(parent->metaObject()->className()),
                                      parent->objectName());
                }
                std::fprintf(stderr, "%8d ms %s \"%s\"%s\n",
                             timer ? timer->interval() : object->property("interval").toInt(),
                             name.constData(), qPrintable(object->objectName()), qPrintable(chain));
            }
        }
    }
    // Every live item, counted under the screen, panel or popup of the window it belongs to.
    std::map<QString, int> screens;
    {
        const std::lock_guard<std::mutex> lock(g_objectsMutex);
        for (QObject* object : *g_objects) {
            auto* item = qobject_cast<QQuickItem*>(object);
            if (!item) {
                continue;
            }
            QQuickItem* top = item;
            QString name;
            while (top) {
                QQuickItem* up = top->parentItem();
                if (QByteArray(top->metaObject()->className()) == "QQuickPopupItem" && top->parent()) {
                    name = QStringLiteral("popup ") + top->parent()->objectName();
                }
                if (!up || up->parentItem() == nullptr ||
                    QByteArray(up->metaObject()->className()).startsWith("QQuickOverlay") ||
                    up->objectName() == QLatin1String("ApplicationWindow")) {
                    break;
                }
                top = up;
            }
            if (name.isEmpty() && top && top->parentItem() && top->parentItem()->parent() &&
                QByteArray(top->parentItem()->metaObject()->className()) == "QQuickPopupItem") {
                name = QStringLiteral("popup ") + top->parentItem()->parent()->objectName();
            }
            if (name.isEmpty() && top) {
                name = QString::fromLatin1(top->metaObject()->className()) + QStringLiteral(" \"") +
                       top->objectName() + QLatin1Char('"');
            }
            ++screens[name];
        }
    }
    std::vector<std::pair<int, QString>> bigScreens;
    bigScreens.reserve(screens.size());
    for (const auto& entry : screens) {
        bigScreens.emplace_back(entry.second, entry.first);
    }
    std::sort(bigScreens.rbegin(), bigScreens.rend());
    std::fprintf(stderr, "items by screen, panel or popup (the 25 largest):\n");
    for (std::size_t i = 0; i < bigScreens.size() && i < 25; ++i) {
        std::fprintf(stderr, "%8d %s\n", bigScreens[i].first, qPrintable(bigScreens[i].second));
    }
    std::fprintf(stderr, "live QObjects by class (the 30 most numerous):\n");
    for (std::size_t i = 0; i < sorted.size() && i < 30; ++i) {
        std::fprintf(stderr, "%8d %s\n", sorted[i].first, sorted[i].second.c_str());
    }
}

// ---- What a measuring process reports ---------------------------------------------------------

// The figures go out line by line as they are measured, so that the benchmark that started the
// process reads what there is even when a later measurement never ends; a figure that cannot be
// written ends the process with the file's name, rather than leaving the figure silently out.
class Figures
{
public:
    explicit Figures(const QString& path)
        : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            fail();
        }
    }
    void put(const char* name, double value)
    {
        const QByteArray line = QByteArray(name) + ' ' + QByteArray::number(value, 'f', 3) + '\n';
        if (m_file.write(line) != line.size() || !m_file.flush()) {
            fail();
        }
    }

private:
    [[noreturn]] void fail() const
    {
        std::fprintf(stderr, "cannot write the figures to %s: %s\n", qPrintable(m_file.fileName()),
                     qPrintable(m_file.errorString()));
        std::exit(2);
    }

    QFile m_file;
};

// Runs the event loop for a time without waking on its own (QTest::qWait polls every 10 ms,
// which would show as wake-ups).
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) {
        QTest::qWait(20);
    }
}

// Whether a busy signal (true when work starts, false when it ends) has said false since this
// was made: the end of some work of the session's start the figures must not include.
template <typename Sender>
class BusyEnd
{
public:
    BusyEnd(Sender* sender, void (Sender::*busySignal)(bool), QObject* context)
    {
        if (sender) {
            m_connection = QObject::connect(sender, busySignal, context,
                                            [this](bool busy) { m_ended = m_ended || !busy; });
        }
    }
    ~BusyEnd() { QObject::disconnect(m_connection); }
    BusyEnd(const BusyEnd&) = delete;
    BusyEnd& operator=(const BusyEnd&) = delete;

    bool ended() const { return m_ended; }

private:
    QMetaObject::Connection m_connection;
    bool m_ended = false;
};

// Context switches per thread (by the thread's name), for the breakdown.
std::map<QString, long long> switchesByThread()
{
    std::map<QString, long long> threads;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        const QString status = QStringLiteral("/proc/self/task/%1/status").arg(task);
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        comm.open(QIODevice::ReadOnly);
        const QString name = QString::fromUtf8(comm.readAll().trimmed()) + QLatin1Char('/') + task;
        threads[name] = procStatusField(status, "voluntary_ctxt_switches:") +
                        procStatusField(status, "nonvoluntary_ctxt_switches:");
    }
    return threads;
}

// Idle figures over a window of the given length: wake-ups a second and processor use.
void measureIdle(Figures& figures, int seconds)
{
    figures.put("rss_idle_mb", residentMB());
    figures.put("qobjects_idle", double(g_liveObjects.loadRelaxed()));
    const long long switches = contextSwitches();
    const std::map<QString, long long> before = switchesByThread();
    const double cpu = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idleFor(seconds * 1000);
    const double elapsed = wall.elapsed() / 1000.0;
    if (qEnvironmentVariableIntValue("OMBREL_BENCHMARK_BREAKDOWN") != 0) {
        std::fprintf(stderr, "wake-ups a second by thread:\n");
        for (const auto& thread : switchesByThread()) {
            const auto earlier = before.find(thread.first);
            const long long delta = thread.second - (earlier == before.end() ? 0 : earlier->second);
            if (delta > 0) {
                std::fprintf(stderr, "%8.1f %s\n", delta / elapsed, qPrintable(thread.first));
            }
        }
    }
    figures.put("wakeups_per_s", (contextSwitches() - switches) / elapsed);
    figures.put("cpu_percent", 100.0 * (processCpuSeconds() - cpu) / elapsed);
}

// GUI-thread processor time per frame while the scene moves.
void measureFrames(Figures& figures, QQuickWindow* window, int seconds)
{
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    QTest::qWait(1000);
    frames = 0;
    const double cpu = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idleFor(seconds * 1000);
    const double elapsed = wall.elapsed() / 1000.0;
    const double used = threadCpuSeconds() - cpu;
    QObject::disconnect(counting);
    figures.put("frames_per_s", frames / elapsed);
    figures.put("gui_ms_per_frame", frames > 0 ? 1000.0 * used / frames : 0.0);
    figures.put("gui_cpu_percent", 100.0 * used / elapsed);
}

// Records the processor time at the window's first frame.
void recordFirstFrame(Figures& figures, QQuickWindow* window)
{
    bool drawn = false;
    const QMetaObject::Connection first = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!drawn) {
            drawn = true;
            figures.put("start_cpu_ms", 1000.0 * processCpuSeconds());
        }
    });
    waitUntil([&drawn] { return drawn; }, 60000);
    QObject::disconnect(first);
}

// The items that draw a meter's bar on the mixer page, shown now.
int visibleMeterBars(QQuickItem* root)
{
    // The strips are delegates of views: the visual tree holds them, the object tree does not.
    int count = 0;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* item : children) {
        if (!item->isVisible()) {
            continue;
        }
        if (QByteArray(item->metaObject()->className()).startsWith("Meter_") && item->width() > 0 &&
            item->height() > 0) {
            ++count;
        }
        count += visibleMeterBars(item);
    }
    return count;
}

// With OMBREL_BENCHMARK_BREAKDOWN=1 in the environment: the QObjects below each of the main
// window's children (screens, panels, popups) and below each strip of the mixer page, largest
// first, on standard error.
void printBreakdown(QQuickWindow* window)
{
    if (qEnvironmentVariableIntValue("OMBREL_BENCHMARK_BREAKDOWN") == 0) {
        return;
    }
    QList<QPair<int, QString>> trees;
    const auto describe = [](QObject* object) {
        return QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
    };
    std::function<void(QObject*, int)> walk = [&](QObject* object, int depth) {
        const int count = object->findChildren<QObject*>().size() + 1;
        if (count < 300) {
            return;
        }
        trees.append({count, QString(depth * 2, QLatin1Char(' ')) + describe(object)});
        if (depth < 4) {
            for (QObject* child : object->children()) {
                walk(child, depth + 1);
            }
        }
    };
    walk(window, 0);
    std::fprintf(stderr, "QObjects below (300 and more):\n");
    for (const auto& tree : trees) {
        std::fprintf(stderr, "%8d %s\n", tree.first, qPrintable(tree.second));
    }
    printClasses();
}

// ---- The roles ---------------------------------------------------------------------------------

struct Arguments
{
    QString role;
    QString out;
    QString only;
    int speakers = 16;
    int frameSpeakers = 64;
    int seconds = 10;
    int idleSeconds = 30;
    int bars = 0;
    int width = 1280;
    int height = 800;
    int startRuns = 9;
    int frameRuns = 5;
    int idleRuns = 5;
    // Another build's benchmark program, whose application's idle use is compared with this one's.
    QString against;
    bool connected = false;
    bool frames = false;
    // Ends the run at the first frame: a further start measurement.
    bool startOnly = false;
    // An option this program does not know, or a lone one without its value; empty when none.
    QString unknown;
};

Arguments readArguments(const QStringList& list)
{
    Arguments arguments;
    for (int i = 1; i + 1 < list.size(); i += 2) {
        const QString& name = list.at(i);
        const QString& value = list.at(i + 1);
        if (name == QLatin1String("--role")) {
            arguments.role = value;
        } else if (name == QLatin1String("--out")) {
            arguments.out = value;
        } else if (name == QLatin1String("--only")) {
            arguments.only = value;
        } else if (name == QLatin1String("--speakers")) {
            arguments.speakers = value.toInt();
        } else if (name == QLatin1String("--frame-speakers")) {
            arguments.frameSpeakers = value.toInt();
        } else if (name == QLatin1String("--seconds")) {
            arguments.seconds = qMax(1, value.toInt());
        } else if (name == QLatin1String("--idle-seconds")) {
            arguments.idleSeconds = qMax(1, value.toInt());
        } else if (name == QLatin1String("--bars")) {
            arguments.bars = value.toInt();
        } else if (name == QLatin1String("--size")) {
            arguments.width = value.section(QLatin1Char('x'), 0, 0).toInt();
            arguments.height = value.section(QLatin1Char('x'), 1, 1).toInt();
        } else if (name == QLatin1String("--connected")) {
            arguments.connected = value == QLatin1String("1");
        } else if (name == QLatin1String("--frames")) {
            arguments.frames = value == QLatin1String("1");
        } else if (name == QLatin1String("--start-only")) {
            arguments.startOnly = value == QLatin1String("1");
        } else if (name == QLatin1String("--start-runs")) {
            arguments.startRuns = qMax(1, value.toInt());
        } else if (name == QLatin1String("--frame-runs")) {
            arguments.frameRuns = qMax(1, value.toInt());
        } else if (name == QLatin1String("--idle-runs")) {
            arguments.idleRuns = qMax(1, value.toInt());
        } else if (name == QLatin1String("--against")) {
            arguments.against = value;
        } else {
            arguments.unknown = name;
        }
    }
    if (arguments.unknown.isEmpty() && list.size() % 2 == 0) {
        arguments.unknown = list.constLast();
    }
    return arguments;
}

// The first network interface that is up and not loopback, or an empty name.
QString outsideInterface()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack)) {
            return interface.name();
        }
    }
    return QString();
}

// A bare Qt Quick window of the application's size with a number of bars; with --frames 1 the
// bars move at 20 Hz, as the mixer's meters do.
int runBare(int argc, char** argv, const Arguments& arguments)
{
    countObjects();
    Figures figures(arguments.out);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    const QByteArray scene = QStringLiteral(R"(
import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    visible: true; width: %1; height: %2; color: "black"
    property bool moving: false
    property int tick: 0
    Timer { interval: 50; repeat: true; running: moving; onTriggered: tick++ }
    Flow {
        anchors.fill: parent
        Repeater {
            model: %3
            Item {
                width: 8; height: 60
                Rectangle {
                    anchors.bottom: parent.bottom; width: 6
                    height: 60 * (((index * 37 + tick * 11) % 60) / 60)
                    color: "#6EA62A"
                }
            }
        }
    }
}
)")
                                 .arg(arguments.width)
                                 .arg(arguments.height)
                                 .arg(arguments.bars)
                                 .toUtf8();
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        return 1;
    }
    recordFirstFrame(figures, window);
    if (arguments.startOnly) {
        return 0;
    }
    QTest::qWait(3000);
    if (arguments.frames) {
        window->setProperty("moving", true);
        measureFrames(figures, window, arguments.seconds);
    } else {
        measureIdle(figures, arguments.seconds);
    }
    return 0;
}

// The application as the product starts it, without the splash screen's pause.
int runApp(int argc, char** argv, const Arguments& arguments)
{
    countObjects();
    OmbrelTest::TestEnvironment environment;
    Figures figures(arguments.out);
    Nestra::StartupOptions options;
    options.definitionsLoadPauseMs = 0;
    options.networkingStartDelayMs =
        arguments.connected || arguments.frames ? 0 : options.networkingStartDelayMs;
    int status = 0;
    options.sceneLoaded = [&](QQmlApplicationEngine& engine) {
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (!window) {
            status = 1;
            QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
            return;
        }
        recordFirstFrame(figures, window);
        figures.put("width", window->width());
        figures.put("height", window->height());
        if (arguments.startOnly) {
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            return;
        }
        // A first run opens the loudspeaker notice and then the lobby: both give way to the
        // main screen, which opens on the mixer page.
        const auto find = [window](const char* name) {
            return window->findChild<QObject*>(QLatin1String(name));
        };
        const auto shown = [find](const char* name) {
            QObject* object = find(name);
            return object && (object->property("opened").isValid() ? object->property("opened").toBool()
                                                                   : object->property("visible").toBool());
        };
        waitUntil([&] { return shown("tarnFirmwareInstructionOverlay"); }, 10000);
        QTest::qWait(500);
        if (QObject* notice = find("tarnFirmwareInstructionOverlay")) {
            QMetaObject::invokeMethod(notice, "close");
        }
        waitUntil([&] { return shown("lobbyOverlay"); }, 2000);
        if (QObject* lobby = find("lobbyOverlay")) {
            QMetaObject::invokeMethod(lobby, "close");
        }
        if (arguments.connected || arguments.frames) {
            auto* mixer = qobject_cast<Nestra::MixerModel*>(
                engine.rootContext()->contextProperty(QStringLiteral("mixerModel")).value<QObject*>());
            QObject* found =
                engine.rootContext()->contextProperty(QStringLiteral("foundSpeakers")).value<QObject*>();
            const int wanted = arguments.frames ? arguments.frameSpeakers : arguments.speakers;
            // The session's start ends with the system sent to the mixer behind a busy notice
            // (its animation would be measured with the meters).
            const BusyEnd<Nestra::MixerModel> sent(mixer, &Nestra::MixerModel::sendingToMixer, window);
            waitUntil([&] { return mixer && mixer->rivoModel() == Nestra::MixerModel::RIVOC; }, 30000);
            waitUntil([&] { return found && found->property("count").toInt() >= wanted; }, 60000);
            figures.put("speakers_found", found ? found->property("count").toInt() : 0);
            figures.put("mixer_connected", mixer && mixer->rivoModel() == Nestra::MixerModel::RIVOC);
            // The busy notices of the session's start close, and the meters move.
            waitUntil([&sent] { return sent.ended(); }, 30000);
            QTest::qWait(3000);
            figures.put("meter_bars", visibleMeterBars(window->contentItem()));
            printBreakdown(window);
            if (arguments.frames) {
                measureFrames(figures, window, arguments.seconds);
            } else {
                figures.put("rss_connected_mb", residentMB());
                figures.put("qobjects_connected", double(g_liveObjects.loadRelaxed()));
            }
        } else {
            // The session's start ends with the analytics' first post, a few seconds in (the
            // platform's report, which sets up the network access on its way): the idle
            // figures are those of the steady state after it.
            auto* analytics = qobject_cast<AppAnalytics*>(
                engine.rootContext()->contextProperty(QStringLiteral("appAnalytics")).value<QObject*>());
            const BusyEnd<AppAnalytics> posted(analytics, &AppAnalytics::isSendingChanged, window);
            waitUntil([&posted] { return posted.ended(); }, 15000);
            QTest::qWait(3000);
            printBreakdown(window);
            measureIdle(figures, arguments.seconds);
        }
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    };
    const int result = Nestra::runApplication(argc, argv, options);
    return status != 0 ? status : result;
}

// ---- The peers: test loudspeakers, a relay for their discovery, the fake mixer ------------------

// A meter frame of the largest mixer; frames of another shift hold other levels in every byte.
QByteArray meterFrame(int shift)
{
    const int counts[7] = {20, 2, 0, 4, 8, 2, 2};
    const int sizes[7] = {6, 6, 7, 7, 5, 5, 6};
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 7; ++i) {
        bytes[i] = char(counts[i]);
    }
    for (int block = 0; block < 7; ++block) {
        for (int i = 0; i < counts[block] * sizes[block]; ++i) {
            bytes.append(char((block * 37 + i * 11 + shift * 5) % 200));
        }
    }
    return "VU2^" + bytes.toBase64() + '\n';
}

// Loopback addresses bound to one address each receive no broadcast: the application's
// discovery goes to the relay, which hands each query to every loudspeaker and their answers
// back to the application.
class DiscoveryRelay
{
public:
    explicit DiscoveryRelay(const std::vector<std::unique_ptr<OmbrelTest::TestLoudspeaker>>& speakers)
    {
        for (const auto& speaker : speakers) {
            m_speakers.append(QHostAddress(QString::fromStdString(speaker->Address())));
        }
        m_socket.bind(QHostAddress(QString::fromLatin1(RelayAddress)), ControlPort);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] { relay(); });
    }

private:
    void relay()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            if (m_speakers.contains(datagram.senderAddress())) {
                if (m_app.first.isNull()) {
                    continue;
                }
                m_socket.writeDatagram(datagram.data(), m_app.first, m_app.second);
            } else {
                m_app = {datagram.senderAddress(), quint16(datagram.senderPort())};
                for (const QHostAddress& speaker : m_speakers) {
                    m_socket.writeDatagram(datagram.data(), speaker, ControlPort);
                }
            }
        }
    }

    QUdpSocket m_socket;
    QList<QHostAddress> m_speakers;
    QPair<QHostAddress, quint16> m_app;
};

class Peers
{
public:
    explicit Peers(int speakers)
        : m_mixer("SETS^model^rivoc\n", QHostAddress(QString::fromLatin1(MixerAddress)), MixerPort)
    {
        const char* const designs[] = {"TarnF1", "TarnF2", "TarnF3", "TarnF4", "TarnS1", "TarnS2"};
        for (int i = 0; i < speakers; ++i) {
            OmbrelTest::TestLoudspeaker::Options options;
            options.address = "127.0.153." + std::to_string(i + 1);
            options.port = ControlPort;
            options.design = designs[i % 6];
            options.name = "Loudspeaker " + std::to_string(i + 1);
            m_speakers.push_back(std::make_unique<OmbrelTest::TestLoudspeaker>(options));
            if (!m_speakers.back()->Start()) {
                std::fprintf(stderr, "loudspeaker %d did not start on %s\n", i + 1, options.address.c_str());
            }
        }
        m_relay = std::make_unique<DiscoveryRelay>(m_speakers);
        m_mixer.answerKeepAlive = true;
        // Once the session has started, the mixer names an instrument on every input (so the
        // strips show their controls and meters) and sends meters at 20 Hz.
        QObject::connect(&m_meters, &QTimer::timeout, [this] {
            if (!m_mixer.clientConnected()) {
                m_ticks = 0;
                return;
            }
            // Every two seconds, so that the names also land after the session's state dump.
            if (++m_ticks % 40 == 0) {
                for (int i = 0; i < 20; ++i) {
                    m_mixer.send("SETD^i." + QByteArray::number(i) + ".instrument^Vocal:Male\n");
                }
            }
            m_mixer.send(meterFrame(m_ticks % 2));
        });
        m_meters.start(50);
    }

    bool ready() const { return m_mixer.listening(); }

private:
    std::vector<std::unique_ptr<OmbrelTest::TestLoudspeaker>> m_speakers;
    std::unique_ptr<DiscoveryRelay> m_relay;
    FakeMixer m_mixer;
    QTimer m_meters;
    int m_ticks = 0;
};

using Reading = std::map<std::string, double>;

// The processor time a process has used so far, all its threads (utime + stime of
// /proc/<pid>/stat), in seconds; negative when it cannot be read.
double processorSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1.0;
    }
    // The name in parentheses may hold spaces: the fields are counted after its end, from the
    // state (field 3); utime and stime are fields 14 and 15.
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) {
        return -1.0;
    }
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// The processor use of a measuring process over its idle window, read from outside: the window
// opens when the process has reported its idle objects and closes when it reports its
// wake-ups, the figures it writes just before and just after the window.
class IdleWindow
{
public:
    explicit IdleWindow(qint64 pid)
        : m_pid(pid)
    {}

    // Looks at the figures written so far.
    void look(const QByteArray& figures)
    {
        if (m_start < 0 && figures.contains("qobjects_idle ")) {
            m_start = processorSeconds(m_pid);
            m_wall.start();
        } else if (m_start >= 0 && m_percent < 0 && figures.contains("wakeups_per_s ")) {
            const double end = processorSeconds(m_pid);
            const double elapsed = m_wall.elapsed() / 1000.0;
            m_percent = end >= 0 && elapsed > 0 ? 100.0 * (end - m_start) / elapsed : -1.0;
        }
    }

    // The use in percent of a core, or negative while the window has not closed.
    double percent() const { return m_percent; }

private:
    qint64 m_pid;
    double m_start = -1.0;
    double m_percent = -1.0;
    QElapsedTimer m_wall;
};

// Runs a program in a role (this one when program is empty) and returns what it reported; with
// timeIdle, also its idle window's processor use read from outside ("proc_idle_cpu_percent").
Reading measure(const QStringList& roleArguments, bool withPeers, const QString& program = QString(),
                bool timeIdle = false)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("figures.txt"));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) &&
        !environment.contains(QStringLiteral("DISPLAY"))) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    if (!environment.contains(QStringLiteral("QT_QUICK_BACKEND"))) {
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    if (withPeers) {
        const QString relay = QString::fromLatin1(RelayAddress);
        environment.insert(QStringLiteral("OMBREL_ADAPTER"), QString::fromLatin1(AppAddress));
        environment.insert(QStringLiteral("OMBREL_BROADCAST_ADDRESS"), relay);
        environment.insert(QStringLiteral("OMBREL_ALL_HOSTS_ADDRESS"), relay);
        environment.insert(QStringLiteral("OMBREL_AP_ADDRESS"), relay);
        environment.insert(QStringLiteral("OMBREL_CONTROL_PORT"), QString::number(ControlPort));
        environment.insert(QStringLiteral("OMBREL_MIXER_ADDRESS"), QString::fromLatin1(MixerAddress));
        environment.insert(QStringLiteral("OMBREL_MIXER_PORT"), QString::number(MixerPort));
        environment.insert(QStringLiteral("OMBREL_MIXER_MODEL"), QStringLiteral("rivoc"));
        environment.insert(QStringLiteral("OMBREL_MIXER_DISCOVERY_ADDRESSES"),
                           QStringLiteral("127.0.153.254"));
        environment.insert(QStringLiteral("OMBREL_MIXER_DISCOVERY_PORTS"), QStringLiteral("18154"));
    }
    process.setProcessEnvironment(environment);
    process.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program,
                  QStringList(roleArguments) << QStringLiteral("--out") << out);
    process.waitForStarted(10000);
    IdleWindow idle(process.processId());
    QFile figures(out);
    // The peers answer on this thread's event loop while the measured process runs.
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(5);
        if (timeIdle && idle.percent() < 0 && figures.open(QIODevice::ReadOnly)) {
            idle.look(figures.readAll());
            figures.close();
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    Reading reading;
    QFile file(out);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2) {
                reading[parts.at(0).toStdString()] = parts.at(1).toDouble();
            }
        }
    }
    if (timeIdle && idle.percent() >= 0) {
        reading["proc_idle_cpu_percent"] = idle.percent();
    }
    return reading;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double value(const Reading& reading, const char* name)
{
    const auto found = reading.find(name);
    return found == reading.end() ? 0.0 : found->second;
}

// A figure without a target (kNoTarget) is printed for the record.
constexpr double kNoTarget = -1.0;

void row(const char* figure, double path, double baseline, const char* unit, double target, bool ratio)
{
    const double shown = ratio ? (baseline > 0 ? path / baseline : 0.0) : path;
    const QByteArray targetText =
        target == kNoTarget ? QByteArray("-") : QByteArray::number(target, 'f', 2) + (ratio ? "x" : "");
    std::printf("%-36s %12.2f %12.2f %-6s %8.2f%s %9s %s\n", figure, path, baseline, unit, shown,
                ratio ? "x" : " ", targetText.constData(),
                target == kNoTarget || shown <= target ? "" : "over the target");
}

// A figure measured in several runs, the application's and the bare window's alternating: the
// medians are compared, and the spread of the runs' ratios is printed above them.
struct PairedRuns
{
    std::vector<double> app;
    std::vector<double> bare;

    void add(double appValue, double bareValue)
    {
        app.push_back(appValue);
        bare.push_back(bareValue);
    }

    void report(const char* part, const char* figure, const char* unit, double target) const
    {
        std::vector<double> ratios;
        for (std::size_t run = 0; run < app.size(); ++run) {
            ratios.push_back(bare[run] > 0 ? app[run] / bare[run] : 0.0);
        }
        std::sort(ratios.begin(), ratios.end());
        std::printf("%s: the median of %d run(s) each; the runs' ratios from %.2fx to %.2fx\n", part,
                    int(app.size()), ratios.front(), ratios.back());
        row(figure, median(app), median(bare), unit, target, true);
    }
};

QByteArray loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("unknown");
}

// The idle processor use of this build's application beside another build's (--against), each
// run in turn, read from outside over each run's idle window.
void compareIdle(const Arguments& arguments)
{
    const QStringList role{QStringLiteral("--role"), QStringLiteral("app"), QStringLiteral("--seconds"),
                           QString::number(arguments.idleSeconds)};
    std::printf("idle beside %s: %d run(s) each of %d s, in the order A B B A ..., A this build\n",
                qPrintable(arguments.against), arguments.idleRuns, arguments.idleSeconds);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int run = 0; run < 2 * arguments.idleRuns; ++run) {
        const bool oursNow = ((run + 1) / 2) % 2 == 0;
        const QByteArray load = loadAverage();
        const Reading reading = measure(role, false, oursNow ? QString() : arguments.against, true);
        const auto found = reading.find("proc_idle_cpu_percent");
        if (found == reading.end()) {
            std::printf("  %-11s no idle window was seen; left out\n",
                        oursNow ? "this build" : "other build");
            continue;
        }
        (oursNow ? ours : theirs).push_back(found->second);
        std::printf("  %-11s %6.3f %% of a core (its own count %6.3f %%); load before: %s\n",
                    oursNow ? "this build" : "other build", found->second, value(reading, "cpu_percent"),
                    load.constData());
        std::fflush(stdout);
    }
    if (ours.empty() || theirs.empty()) {
        std::printf("processor use, idle, beside the other build: not measured\n");
        return;
    }
    const double difference = median(ours) - median(theirs);
    std::printf(
        "processor use, idle (median): this build %.3f %%, other build %.3f %%, difference %+.3f %% of a "
        "core (target: within 0.20) %s\n",
        median(ours), median(theirs), difference, std::abs(difference) <= 0.2 ? "" : "over the target");
    std::fflush(stdout);
}

int runAll(const Arguments& arguments)
{
    const bool all = arguments.only.isEmpty();
    const QString seconds = QString::number(arguments.seconds);
    const QString idleSeconds = QString::number(arguments.idleSeconds);
    std::printf("%-36s %12s %12s %-6s %9s %9s\n", "figure", "application", "bare window", "unit", "figure",
                "target");
    const bool comparing = !arguments.against.isEmpty();
    if (all || arguments.only == QLatin1String("start") ||
        (arguments.only == QLatin1String("idle") && !comparing)) {
        const Reading app = measure(
            {QStringLiteral("--role"), QStringLiteral("app"), QStringLiteral("--seconds"), idleSeconds},
            false);
        const QString size = QStringLiteral("%1x%2").arg(value(app, "width")).arg(value(app, "height"));
        const Reading bare =
            measure({QStringLiteral("--role"), QStringLiteral("bare"), QStringLiteral("--size"), size,
                     QStringLiteral("--seconds"), idleSeconds},
                    false);
        PairedRuns starts;
        starts.add(value(app, "start_cpu_ms"), value(bare, "start_cpu_ms"));
        for (int run = 1; run < arguments.startRuns; ++run) {
            const QStringList startOnly{QStringLiteral("--start-only"), QStringLiteral("1")};
            const Reading appRun =
                measure(QStringList{QStringLiteral("--role"), QStringLiteral("app")} + startOnly, false);
            const Reading bareRun = measure(QStringList{QStringLiteral("--role"), QStringLiteral("bare"),
                                                        QStringLiteral("--size"), size} +
                                                startOnly,
                                            false);
            starts.add(value(appRun, "start_cpu_ms"), value(bareRun, "start_cpu_ms"));
        }
        starts.report("start", "start to first frame (CPU)", "ms", 3.0);
        row("resident memory, idle", value(app, "rss_idle_mb"), value(bare, "rss_idle_mb"), "MB", 120.0,
            false);
        row("live QObjects, idle", value(app, "qobjects_idle"), value(bare, "qobjects_idle"), "", kNoTarget,
            false);
        row("wake-ups a second, idle", value(app, "wakeups_per_s"), value(bare, "wakeups_per_s"), "/s", 5.0,
            false);
        row("processor use, idle", value(app, "cpu_percent"), value(bare, "cpu_percent"), "%", 0.2, false);
        std::fflush(stdout);
    }
    if (comparing && (all || arguments.only == QLatin1String("idle"))) {
        compareIdle(arguments);
    }
    if (all || arguments.only == QLatin1String("connected")) {
        Peers peers(arguments.speakers);
        const Reading app =
            measure({QStringLiteral("--role"), QStringLiteral("app"), QStringLiteral("--connected"),
                     QStringLiteral("1"), QStringLiteral("--speakers"), QString::number(arguments.speakers)},
                    true);
        std::printf("connected: %.0f loudspeaker(s) found, mixer %s, %.0f meter bar(s) shown\n",
                    value(app, "speakers_found"),
                    value(app, "mixer_connected") > 0 ? "connected" : "NOT connected",
                    value(app, "meter_bars"));
        row("resident memory, connected", value(app, "rss_connected_mb"), 0.0, "MB", 200.0, false);
        row("live QObjects, connected", value(app, "qobjects_connected"), 0.0, "", kNoTarget, false);
        std::fflush(stdout);
    }
    if (all || arguments.only == QLatin1String("frames")) {
        PairedRuns frames;
        PairedRuns use;
        for (int run = 0; run < arguments.frameRuns; ++run) {
            Peers peers(arguments.frameSpeakers);
            const Reading app =
                measure({QStringLiteral("--role"), QStringLiteral("app"), QStringLiteral("--frames"),
                         QStringLiteral("1"), QStringLiteral("--frame-speakers"),
                         QString::number(arguments.frameSpeakers), QStringLiteral("--seconds"), seconds},
                        true);
            const QString size = QStringLiteral("%1x%2").arg(value(app, "width")).arg(value(app, "height"));
            const Reading bare = measure(
                {QStringLiteral("--role"), QStringLiteral("bare"), QStringLiteral("--frames"),
                 QStringLiteral("1"), QStringLiteral("--bars"), QString::number(value(app, "meter_bars")),
                 QStringLiteral("--size"), size, QStringLiteral("--seconds"), seconds},
                false);
            std::printf(
                "frames: %.0f loudspeaker(s) found, mixer %s, %.0f meter bar(s) moving; %.1f and %.1f "
                "frames/s\n",
                value(app, "speakers_found"),
                value(app, "mixer_connected") > 0 ? "connected" : "NOT connected", value(app, "meter_bars"),
                value(app, "frames_per_s"), value(bare, "frames_per_s"));
            frames.add(value(app, "gui_ms_per_frame"), value(bare, "gui_ms_per_frame"));
            use.add(value(app, "gui_cpu_percent"), value(bare, "gui_cpu_percent"));
        }
        frames.report("frames", "GUI thread per frame, meters moving", "ms", 2.5);
        row("GUI thread processor use", median(use.app), median(use.bare), "%", kNoTarget, false);
    }
    std::printf("load average: %s\n", loadAverage().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        list << QString::fromLocal8Bit(argv[i]);
    }
    const Arguments arguments = readArguments(list);
    if (arguments.role == QLatin1String("bare")) {
        return runBare(argc, argv, arguments);
    }
    if (arguments.role == QLatin1String("app")) {
        return runApp(argc, argv, arguments);
    }
    if (!arguments.unknown.isEmpty()) {
        std::fprintf(stderr,
                     "app_benchmark: unknown option or missing value: %s\n"
                     "options: --speakers N, --frame-speakers N, --seconds S, --idle-seconds S, "
                     "--start-runs N, --frame-runs N, --idle-runs N, --against PROGRAM, "
                     "--only start|idle|connected|frames\n",
                     qPrintable(arguments.unknown));
        return 2;
    }
    QCoreApplication application(argc, argv);
    const QString outside = outsideInterface();
    if (!outside.isEmpty()) {
        std::fprintf(stderr,
                     "app_benchmark: the network interface %s is up; run the benchmark in a private "
                     "network namespace: unshare -n bash -c 'ip link set lo up && app_benchmark'\n",
                     qPrintable(outside));
        return 2;
    }
    Sarn::startup();
    return runAll(arguments);
}
