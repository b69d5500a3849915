#include "EntryPoint.h"
#include "AppEnvironment.h"
#include "FakeMixer.h"
#include "LoopbackPeer.h"
#include "QtTestHelpers.h"
#include "StandIn.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <signal.h>
#include <unistd.h>
#include <utility>

namespace {

struct AppRun
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList lines;
    QString errorOutput; // what reached standard error instead of the log
    QString root;

    QStringList runnerReports() const
    {
        QStringList reports;
        static const QRegularExpression report(QStringLiteral("\\[runner: (.*)\\]$"));
        for (const QString& line : lines) {
            const auto match = report.match(line);
            if (match.hasMatch()) {
                reports << match.captured(1);
            }
        }
        return reports;
    }
};

// What a test does while the application runs: its process and the log written so far.
using WhileRunning = std::function<void(QProcess&, const QByteArray& output)>;

// A run of the application in a home of its own, offscreen, whose log is collected as it
// comes. The environment adds to (or replaces) the test's own. The wrapper, when given, is a
// program that starts the application (its arguments before the application's).
class AppProcess
{
public:
    AppProcess(const QTemporaryDir& home, const QStringList& arguments,
               const QProcessEnvironment& extraEnvironment = QProcessEnvironment(),
               const QStringList& wrapper = {})
        : m_home(home.path())
    {
        QProcessEnvironment environment = OmbrelTest::appEnvironment(home);
        environment.insert(extraEnvironment);
        // Under the leak checker, its table of suppressions would be the only text on standard
        // error.
        const QString leakOptions = environment.value(QStringLiteral("LSAN_OPTIONS"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"), leakOptions + (leakOptions.isEmpty() ? "" : ":") +
                                                               QStringLiteral("print_suppressions=0"));
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        const QString runner = QStringLiteral(OMBREL_ENTRY_RUNNER);
        if (wrapper.isEmpty()) {
            m_process.start(runner, arguments);
        } else {
            m_process.start(wrapper.first(), wrapper.mid(1) + QStringList(runner) + arguments);
        }
        m_started = m_process.waitForStarted(10000);
    }

    ~AppProcess()
    {
        if (!ended()) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool started() const { return m_started; }
    QProcess& process() { return m_process; }
    const QByteArray& output() const { return m_output; }
    bool ended() const { return m_process.state() == QProcess::NotRunning; }
    bool said(const char* text) const { return m_output.contains(text); }

    // Waits for the end (killing a run that does not end) and collects what it said.
    AppRun finish()
    {
        AppRun run;
        if (!OmbrelTest::waitFor([&] { return ended(); }, 60000)) {
            m_process.kill();
            m_process.waitForFinished();
            ADD_FAILURE() << "the application did not end";
            return run;
        }
        m_output += m_process.readAllStandardOutput();
        run.exitCode = m_process.exitCode();
        run.exitStatus = m_process.exitStatus();
        run.lines = QString::fromLocal8Bit(m_output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        run.errorOutput = QString::fromLocal8Bit(m_process.readAllStandardError());
        run.root = m_home;
        return run;
    }

private:
    QString m_home;
    QProcess m_process;
    QByteArray m_output;
    bool m_started = false;
};

// Starts the application in a fresh home of its own, offscreen, and collects its log.
AppRun runApplication(const QTemporaryDir& home, const QStringList& arguments = {},
                      const WhileRunning& whileRunning = {},
                      const QProcessEnvironment& extraEnvironment = QProcessEnvironment())
{
    AppProcess app(home, arguments, extraEnvironment);
    if (!app.started()) {
        ADD_FAILURE() << "the application did not start";
        return AppRun();
    }
    if (whileRunning) {
        whileRunning(app.process(), app.output());
    }
    return app.finish();
}

const QRegularExpression logLine(QStringLiteral(
    "^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d: (Debug  |Info   |Warning|Error  |Fatal  ): [^\\n]*: \\d+ \\[.*\\]$"));

bool logged(const AppRun& run, const QString& level, const QString& text)
{
    return std::any_of(run.lines.begin(), run.lines.end(), [&](const QString& line) {
        return line.contains(QStringLiteral(": ") + level + QStringLiteral(": ")) &&
               line.endsWith(QStringLiteral("[") + text + QStringLiteral("]"));
    });
}

void expectOnlyLogLines(const AppRun& run)
{
    ASSERT_FALSE(run.lines.isEmpty());
    for (const QString& line : run.lines) {
        EXPECT_TRUE(logLine.match(line).hasMatch()) << line.toStdString();
    }
    EXPECT_EQ(run.errorOutput, QString());
}

QStringList destroyedObjects(const AppRun& run)
{
    QStringList destroyed;
    for (const QString& report : run.runnerReports()) {
        if (report.startsWith(QStringLiteral("destroyed "))) {
            destroyed << report.mid(10);
        }
    }
    return destroyed;
}

const QStringList DestructionOrder{
    "tarnFirmware", "ioNexaDiscoveryThread", "instrumentCluster", "screenInfo",
    "appSettings",  "latencyReporter",       "mixOutModel",       "masterAux",
    "mediaPlayer",  "auxSendModel",          "deviceViewModel",   "appState",
    "fileService",  "speakersModeModel",     "mixerModel",        "traveskInfo"};

// Sends signalNumber once the application reports that its scene is up.
WhileRunning signalOnceRunning(int signalNumber)
{
    return [signalNumber](QProcess& process, const QByteArray& output) {
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return output.contains("[runner: running]"); }, 30000));
        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
    };
}

TEST(EntryPoint, StartsCreatesItsFoldersAndShutsDownInOrder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const AppRun run = runApplication(home, {QStringLiteral("--any"), QStringLiteral("arguments")});

    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    expectOnlyLogLines(run);

    const QDir data(home.filePath(QStringLiteral("data/Ombrel")));
    for (const char* folder : {"MySystems/default", "ioNexa", "Logs"}) {
        EXPECT_TRUE(data.exists(QLatin1String(folder))) << folder;
    }
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("Downloads/Ombrel/Updates"))).exists());
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("Documents/Ombrel"))).exists());

    const QStringList reports = run.runnerReports();
    EXPECT_TRUE(reports.contains(QStringLiteral("appVersion Version: 1.1.3")));
    EXPECT_TRUE(reports.contains(QStringLiteral("buildVersion Build: 1")));
    EXPECT_TRUE(reports.contains(QStringLiteral("showBuild false")));
    EXPECT_TRUE(reports.contains(QStringLiteral("showTestControls false")));

    // "Shutting down" is written to the standard output stream while quitting and arrives in
    // the log through the redirection.
    EXPECT_TRUE(logged(run, QStringLiteral("Info   "), QStringLiteral("Shutting down")));
    EXPECT_EQ(destroyedObjects(run), DestructionOrder);
}

// Asked to end by a signal, the application shuts down as when its window closes.
class EntryPointSignalTest : public ::testing::TestWithParam<int>
{};

TEST_P(EntryPointSignalTest, ASignalToEndRunsTheShutdown)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const int signalNumber = GetParam();
    const AppRun run = runApplication(home, {QStringLiteral("stay")}, signalOnceRunning(signalNumber));

    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    expectOnlyLogLines(run);
    EXPECT_TRUE(logged(run, QStringLiteral("Warning"),
                       QStringLiteral("Received %1; shutting down")
                           .arg(QLatin1String(signalNumber == SIGTERM ? "SIGTERM" : "SIGINT"))));
    EXPECT_TRUE(logged(run, QStringLiteral("Info   "), QStringLiteral("Shutting down")));
    EXPECT_EQ(destroyedObjects(run), DestructionOrder);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, EntryPointSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// The whole application against peers on loopback: an update feed nobody serves and a mixer
// that drops its connection and comes back, at the product's own timings; then SIGTERM.
TEST(EntryPoint, ARunWithAFailingFeedAndADroppingMixerEndsCleanlyOnSigterm)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    FakeMixer mixer;
    mixer.answerKeepAlive = true;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("OMBREL_MIXER_PORT"), QString::number(mixer.port()));
    environment.insert(QStringLiteral("OMBREL_UPDATE_FEED_URL"),
                       nowhere + QStringLiteral("/ombrel/update.xml"));
    environment.insert(QStringLiteral("OMBREL_UPDATE_TEST_FEED_URL"),
                       nowhere + QStringLiteral("/ombrel-test/update.xml"));
    environment.insert(QStringLiteral("OMBREL_ANALYTICS_URL"), nowhere + QStringLiteral("/collect"));
    environment.insert(QStringLiteral("OMBREL_FIRMWARE_STORE_URL"), nowhere);
    environment.insert(QStringLiteral("OMBREL_MIXER_DISCOVERY_ADDRESSES"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("OMBREL_BROADCAST_ADDRESS"), QStringLiteral("127.255.255.255"));
    environment.insert(QStringLiteral("OMBREL_ALL_HOSTS_ADDRESS"), QStringLiteral("127.255.255.255"));
    environment.insert(QStringLiteral("OMBREL_BINARY_BROADCAST_ADDRESS"), QStringLiteral("127.255.255.255"));

    const auto session = [&](int connection) {
        return mixer.connectionCount() == connection && mixer.texts(connection).contains("ALIVE");
    };
    const AppRun run = runApplication(
        home, {QStringLiteral("drive")},
        [&](QProcess& process, const QByteArray&) {
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return session(1); }, 30000));
            mixer.closeClient();
            ASSERT_TRUE(OmbrelTest::waitFor([&] { return session(2); }, 15000));
            // Longer than the simulation that the drop started: nothing more follows.
            OmbrelTest::runEventsFor(3000);
            EXPECT_EQ(mixer.connectionCount(), 2);
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        },
        environment);

    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    expectOnlyLogLines(run);
    EXPECT_EQ(mixer.connectionCount(), 2);
    // The usage statistics the collector never took are kept for the next run.
    QFile queue(home.filePath(QStringLiteral("data/Ombrel/appanalytics/analyticsData.json")));
    ASSERT_TRUE(queue.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QJsonDocument::fromJson(queue.readAll()).array().isEmpty());
    EXPECT_TRUE(logged(run, QStringLiteral("Info   "), QStringLiteral("Shutting down")));
    EXPECT_EQ(destroyedObjects(run), DestructionOrder);
}

// A mixer named in the environment must be a plain IPv4 address of a known model: anything else
// is refused with a warning before the lobby makes a system of it.
TEST(EntryPoint, ANamedMixerThatIsNoPlainAddressOfAKnownModelIsIgnored)
{
    struct Case
    {
        const char* address;
        const char* model;
        const char* warning;
    };
    for (const Case& c :
         {Case{"127.0.0.1:18080", "rivoc",
               "Ignoring the mixer address \"127.0.0.1:18080\": not an IPv4 address"},
          Case{"../../x", "rivoc", "Ignoring the mixer address \"../../x\": not an IPv4 address"},
          Case{"127.0.0.1", "rivox", "Ignoring the mixer at 127.0.0.1: unknown mixer model \"rivox\""}}) {
        SCOPED_TRACE(c.address);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("OMBREL_MIXER_ADDRESS"), QLatin1String(c.address));
        environment.insert(QStringLiteral("OMBREL_MIXER_MODEL"), QLatin1String(c.model));
        environment.insert(QStringLiteral("OMBREL_MIXER_PORT"), QStringLiteral("1"));
        const AppRun run = runApplication(home, {}, {}, environment);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(logged(run, QStringLiteral("Warning"), QLatin1String(c.warning)));
        const QStringList systems = QDir(home.filePath(QStringLiteral("data/Ombrel/MySystems")))
                                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(systems, QStringList{QStringLiteral("default")});
    }
}

// The entry point starts networking: on the adapter the environment names, the application finds
// a loudspeaker that announces itself, connects to it and asks it for its values; on SIGTERM
// networking stops before the run ends.
TEST(EntryPoint, NetworkingStartsAndFindsALoudspeaker)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::uint16_t port = Ostrel3Test::LoopbackPeer::UnusedPort();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("OMBREL_ADAPTER"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("OMBREL_CONTROL_PORT"), QString::number(port));
    environment.insert(QStringLiteral("OMBREL_CONSOLE_PORT"),
                       QString::number(Ostrel3Test::LoopbackPeer::UnusedPort()));
    environment.insert(QStringLiteral("OMBREL_BROADCAST_ADDRESS"), QStringLiteral("127.255.255.255"));
    environment.insert(QStringLiteral("OMBREL_ALL_HOSTS_ADDRESS"), QStringLiteral("127.255.255.255"));
    environment.insert(QStringLiteral("OMBREL_AP_ADDRESS"), QStringLiteral("127.0.0.9"));
    environment.insert(QStringLiteral("OMBREL_BINARY_BROADCAST_ADDRESS"), QStringLiteral("127.255.255.255"));
    environment.insert(QStringLiteral("OMBREL_MIXER_DISCOVERY_ADDRESSES"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("OMBREL_ANALYTICS_URL"), QStringLiteral("http://127.0.0.1:9/collect"));

    Ostrel3Test::LoopbackPeer speaker = Ostrel3Test::LoopbackPeer::Listen();
    bool synced = false;
    const AppRun run = runApplication(
        home, {QStringLiteral("network")},
        [&](QProcess& process, const QByteArray& output) {
            ASSERT_TRUE(
                OmbrelTest::waitFor([&] { return output.contains("Ostrel version 3 started"); }, 30000));
            const std::string reply = "@Disco^classname^VelkTarnS1^ip^127.0.0.1^port^" +
                                      std::to_string(speaker.Port()) +
                                      "^guid^1b2c3d4e-5f60-4718-9a0b-1c2d3e4f5a6b\n";
            ASSERT_TRUE(Ostrel3Test::LoopbackPeer::Datagram("127.0.0.1", 0).SendTo(reply, "127.0.0.1", port));
            ASSERT_TRUE(speaker.Accept());
            for (int line = 0; line < 20 && !synced; ++line) {
                const std::string read = speaker.ReadLines(1);
                synced = read == "Sync\n";
                // Binding the loudspeaker's device ends its block subscriptions; answered as a
                // loudspeaker does, the next command follows.
                if (read.rfind("Unsubscribe^", 0) == 0) {
                    speaker.Send("@" + read);
                }
            }
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        },
        environment);

    EXPECT_TRUE(synced);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        logged(run, QStringLiteral("Info   "), QStringLiteral("Using Ethernet Adapter : '127.0.0.1'")));
    EXPECT_TRUE(logged(run, QStringLiteral("Info   "), QStringLiteral("Ostrel version 3 stopped.")));
    EXPECT_TRUE(logged(run, QStringLiteral("Info   "), QStringLiteral("Shutting down")));
}

TEST(EntryPoint, SplashIsSeventyPercentAndPlacedFromTheAvailableSizeAlone)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const AppRun run = runApplication(home);
    const QStringList reports = run.runnerReports();

    int width = -1;
    int height = -1;
    QStringList splash;
    for (const QString& report : reports) {
        if (report.startsWith(QStringLiteral("desktopAvailableWidth "))) {
            width = report.section(QLatin1Char(' '), 1).toInt();
        } else if (report.startsWith(QStringLiteral("desktopAvailableHeight "))) {
            height = report.section(QLatin1Char(' '), 1).toInt();
        } else if (report.startsWith(QStringLiteral("splash "))) {
            splash = report.split(QLatin1Char(' ')).mid(1);
        }
    }
    ASSERT_GT(width, 0);
    ASSERT_EQ(splash.size(), 5);
    // The stand-in image is 1024 x 768.
    const int splashWidth = static_cast<int>(1024 * 0.7);
    const int splashHeight = static_cast<int>(768 * 0.7);
    EXPECT_EQ(splash[2].toInt(), splashWidth);
    EXPECT_EQ(splash[3].toInt(), splashHeight);
    EXPECT_EQ(splash[0].toInt(), width / 2 - splashWidth / 2);
    EXPECT_EQ(splash[1].toInt(), height / 2 - splashHeight / 2);
    EXPECT_EQ(splash[4], QStringLiteral("0")) << "the main scene closes the splash screen";
}

TEST(EntryPoint, WithoutALoadableSceneItEndsAtOnceWithStatusZero)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const AppRun run = runApplication(home, {QStringLiteral("missing-scene")});

    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    // The event loop never ran, so there was no quit and no scene to report on.
    EXPECT_TRUE(run.runnerReports().isEmpty());
    for (const QString& line : run.lines) {
        EXPECT_FALSE(line.endsWith(QStringLiteral("[Shutting down]")));
    }
    const bool loadFailureLogged = std::any_of(run.lines.begin(), run.lines.end(), [](const QString& line) {
        return line.contains(QStringLiteral(": Warning: ")) &&
               line.contains(QStringLiteral("no-such-scene.qml"));
    });
    EXPECT_TRUE(loadFailureLogged);
}

// Everything below the folder as a start finds it, links not followed: each entry's kind,
// permissions, size, modification time and, for a file, its content.
QMap<QString, QString> treeOf(const QString& folder)
{
    QMap<QString, QString> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = QStringLiteral("%1 %2 %3 %4")
                            .arg(info.isSymLink() ? QStringLiteral("link")
                                 : info.isDir()   ? QStringLiteral("folder")
                                                  : QStringLiteral("file"))
                            .arg(static_cast<int>(info.permissions()))
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch());
        if (info.isFile() && !info.isSymLink()) {
            entry += QLatin1Char(' ') + QString::fromLatin1(OmbrelTest::readFile(path).toHex());
        }
        tree.insert(path.mid(folder.size() + 1), entry);
    }
    return tree;
}

// The paths whose entries differ between two trees: changed, added or gone.
QStringList changedPaths(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) != it.value()) {
            changed << it.key();
        }
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key())) {
            changed << it.key();
        }
    }
    return changed;
}

// The data folder, the settings and the documents: all of the home but the platform's caches
// (fonts), which are not the application's.
QMap<QString, QString> homeTree(const QTemporaryDir& home)
{
    QMap<QString, QString> tree = treeOf(home.path());
    for (auto it = tree.begin(); it != tree.end();) {
        it = it.key().startsWith(QLatin1String("cache")) ? tree.erase(it) : std::next(it);
    }
    return tree;
}

// What a start refused because another run holds the data folder says, on the log and in its
// window (which the runner closes with its Quit button).
void expectRefused(const AppRun& run, const QString& dataFolder)
{
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, Nestra::AlreadyRunningStatus);
    expectOnlyLogLines(run);
    EXPECT_TRUE(logged(run, QStringLiteral("Error  "),
                       QStringLiteral("Ombrel is already running with the data folder %1; this start ends "
                                      "without using it")
                           .arg(dataFolder)));
    const QStringList reports = run.runnerReports();
    ASSERT_EQ(reports.size(), 1) << reports.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reports.first().startsWith(
        QStringLiteral("refused Ombrel is already running with this data folder. | %1 ").arg(dataFolder)))
        << reports.first().toStdString();
}

bool canMakePidNamespace()
{
    return QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--pid"), QStringLiteral("--fork"),
                                                         QStringLiteral("true")}) == 0;
}

// Where a picture a test takes for a reviewer goes: <name>.png in the folder
// OMBREL_SCREENSHOT_DIR names (the suite names the build's screenshots folder), else in the
// screenshots folder of the running test's working folder. Never a folder compiled into the
// program: a copy of the build run elsewhere keeps its pictures to itself.
QString screenshot(const char* name)
{
    QString folder = qEnvironmentVariable("OMBREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        folder = QDir::current().filePath(QStringLiteral("screenshots"));
    }
    QDir().mkpath(folder);
    return QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"));
}

// The sanitizer's options of the test's own environment, and one more.
QString asanOptionsWith(const QProcessEnvironment& environment, const char* option)
{
    const QString key = QStringLiteral("ASAN_OPTIONS");
    const QString options = environment.contains(key) ? environment.value(key)
                                                      : QProcessEnvironment::systemEnvironment().value(key);
    return options.isEmpty() ? QLatin1String(option) : options + QLatin1Char(':') + QLatin1String(option);
}

// A data folder on a network file system, whose flock needs a descriptor open for writing: the
// stand-ins preloaded into the application answer EBADF to an exclusive lock on a descriptor
// open for reading only, a folder's included, and give every file system the network one's type.
void onANetworkFileSystem(QProcessEnvironment* environment)
{
    environment->insert(QStringLiteral("LD_PRELOAD"),
                        QStringLiteral(OMBREL_FLOCK_NEEDS_WRITING ":" OMBREL_NETWORK_FILE_SYSTEM_TYPE));
    // AddressSanitizer's run-time library would have to come first.
    environment->insert(QStringLiteral("ASAN_OPTIONS"),
                        asanOptionsWith(*environment, "verify_asan_link_order=0"));
}

const char* const OrdinaryUser = "65534";

// A home whose data folder holds the lock file a run as root made (mode 600), handed to an
// ordinary user as whom the application then runs: everything else in it becomes the user's,
// and so does a runtime folder of the user's own. Needs root, as the tests run.
void handToAnOrdinaryUser(const QTemporaryDir& home, const QTemporaryDir& runtime,
                          QProcessEnvironment* environment, QStringList* wrapper)
{
    const QString lockFile = home.filePath(QStringLiteral("data/Ombrel/ombrel.lock"));
    ASSERT_EQ(QFileInfo(lockFile).ownerId(), 0U);
    const QString user = QLatin1String(OrdinaryUser) + QLatin1Char(':') + QLatin1String(OrdinaryUser);
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), user, home.path(), runtime.path()}),
        0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("0:0"), lockFile}), 0);
    environment->insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The leak check stops the process's threads through the kernel's tracing, which an ordinary
    // user may be refused.
    environment->insert(QStringLiteral("ASAN_OPTIONS"), asanOptionsWith(*environment, "detect_leaks=0"));
    *wrapper = QStringList{
        QStringLiteral("setpriv"), QStringLiteral("--reuid=") + QLatin1String(OrdinaryUser),
        QStringLiteral("--regid=") + QLatin1String(OrdinaryUser), QStringLiteral("--clear-groups")};
}

// How a second start is made: beside the first, or in a process-id namespace of its own, where
// the first run's process id means nothing.
enum class SecondStart
{
    Beside,
    OtherPidNamespace
};

class EntryPointSecondStartTest : public ::testing::TestWithParam<SecondStart>
{
protected:
    QStringList wrapper() const
    {
        if (GetParam() == SecondStart::Beside) {
            return {};
        }
        return {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork")};
    }

    void SetUp() override
    {
        if (GetParam() == SecondStart::OtherPidNamespace && !canMakePidNamespace()) {
            GTEST_SKIP() << "cannot make a process-id namespace here";
        }
    }
};

// A second start while the first is in the middle of duplicating a system, its copy half
// written under its staging name: the second is told and ends, and leaves everything as it
// found it. The first then ends its copy, which a later start lists, whole.
TEST_P(EntryPointSecondStartTest, IsRefusedAndTouchesNothingWhileTheFirstDuplicates)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataFolder = home.filePath(QStringLiteral("data/Ombrel"));
    AppProcess first(home, {QStringLiteral("duplicate"), QStringLiteral("Stage")});
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(
        OmbrelTest::waitFor([&] { return first.said("[runner: duplicating]") || first.ended(); }, 60000));
    ASSERT_FALSE(first.ended()) << first.output().toStdString();
    const QMap<QString, QString> before = homeTree(home);

    // The window the refused start shows is kept as a picture.
    QProcessEnvironment environment;
    if (GetParam() == SecondStart::Beside) {
        environment.insert(QStringLiteral("OMBREL_NOTICE_PICTURE"),
                           screenshot("data-folder-already-running"));
    }
    AppProcess second(home, {}, environment, wrapper());
    ASSERT_TRUE(second.started());
    expectRefused(second.finish(), dataFolder);
    EXPECT_EQ(changedPaths(before, homeTree(home)), QStringList());

    first.process().write("go\n");
    // The copy's outcome, then the systems listed after it: both lines may take a while to arrive.
    const char* const listed = "[runner: systems Stage|Stage - Copy]";
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return first.said(listed) || first.ended(); }, 60000))
        << first.output().toStdString();
    EXPECT_TRUE(first.said("[runner: duplicated ]")) << first.output().toStdString();
    EXPECT_TRUE(first.said(listed)) << first.output().toStdString();
    ::kill(static_cast<pid_t>(first.process().processId()), SIGTERM);
    const AppRun firstRun = first.finish();
    EXPECT_EQ(firstRun.exitCode, 0);
    expectOnlyLogLines(firstRun);

    const AppRun later = runApplication(home);
    EXPECT_EQ(later.exitCode, 0);
    EXPECT_TRUE(later.runnerReports().contains(QStringLiteral("systems Stage|Stage - Copy")));
    const QString systems = dataFolder + QStringLiteral("/MySystems/");
    const QMap<QString, QString> stage = treeOf(systems + QStringLiteral("Stage"));
    EXPECT_EQ(stage.size(), 3);
    QMap<QString, QString> copy = treeOf(systems + QStringLiteral("Stage - Copy"));
    EXPECT_EQ(copy.keys(), stage.keys());
    for (const QString& file : {QStringLiteral("ch1"), QStringLiteral("presets/ch1")}) {
        EXPECT_EQ(OmbrelTest::readFile(systems + QStringLiteral("Stage - Copy/") + file),
                  OmbrelTest::readFile(systems + QStringLiteral("Stage/") + file));
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, EntryPointSecondStartTest,
                         ::testing::Values(SecondStart::Beside, SecondStart::OtherPidNamespace),
                         [](const auto& info) {
                             return std::string(info.param == SecondStart::Beside ? "Beside"
                                                                                  : "OtherPidNamespace");
                         });

// Two starts at once on one data folder: one runs, the other is told and ends. A run killed
// outright leaves its lock file behind, which holds nothing: the next start runs.
TEST(EntryPoint, OfTwoStartsAtOnceOneRunsAndAKilledRunHoldsNothing)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataFolder = home.filePath(QStringLiteral("data/Ombrel"));
    std::array<std::unique_ptr<AppProcess>, 2> starts;
    for (auto& start : starts) {
        start = std::make_unique<AppProcess>(home, QStringList{QStringLiteral("stay")});
        ASSERT_TRUE(start->started());
    }
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return starts[0]->ended() || starts[1]->ended(); }, 60000));
    const int refused = starts[0]->ended() ? 0 : 1;
    AppProcess& running = *starts[1 - refused];
    expectRefused(starts[refused]->finish(), dataFolder);
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return running.said("[runner: running]"); }, 60000));
    EXPECT_FALSE(running.ended());

    ::kill(static_cast<pid_t>(running.process().processId()), SIGKILL);
    EXPECT_EQ(running.finish().exitStatus, QProcess::CrashExit);
    EXPECT_TRUE(QFileInfo::exists(dataFolder + QStringLiteral("/ombrel.lock")));
    const AppRun next = runApplication(home);
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_TRUE(logged(next, QStringLiteral("Info   "), QStringLiteral("Shutting down")));
}

// A second start beside a first where the lock file alone did not hold: on a file system whose
// flock needs a descriptor open for writing (a network file system), beside a lock file another
// user made (a run as root), and after the lock file was deleted while the first ran (a clean-up
// tool), also on such a file system. Each time the second is told and ends, and changes nothing;
// the first runs on untroubled, and looks at its lock at an interval only on the network file
// system, where a change made from another computer raises no event.
TEST(EntryPoint, ASecondStartIsRefusedWhateverBecameOfTheLockFile)
{
    const struct
    {
        const char* name;
        bool onNetworkFileSystem;
        bool otherUsersLockFile;
        bool deletedWhileRunning;
    } cases[] = {
        {"a network file system", true, false, false},
        {"another user's lock file", false, true, false},
        {"the lock file deleted", false, false, true},
        {"the lock file deleted on a network file system", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUsersLockFile && ::geteuid() != 0) {
            std::cout << "Not run without root: " << c.name << std::endl;
            continue;
        }
        QTemporaryDir home;
        QTemporaryDir runtime;
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        const QString dataFolder = home.filePath(QStringLiteral("data/Ombrel"));
        const QString lockFile = dataFolder + QStringLiteral("/ombrel.lock");
        QProcessEnvironment environment;
        QStringList wrapper;
        if (c.onNetworkFileSystem) {
            onANetworkFileSystem(&environment);
        }
        if (c.otherUsersLockFile) {
            ASSERT_EQ(runApplication(home).exitCode, 0);
            ASSERT_NO_FATAL_FAILURE(handToAnOrdinaryUser(home, runtime, &environment, &wrapper));
        }
        AppProcess first(home, {QStringLiteral("stay")}, environment, wrapper);
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(
            OmbrelTest::waitFor([&] { return first.said("[runner: running]") || first.ended(); }, 60000));
        ASSERT_FALSE(first.ended()) << first.output().toStdString();
        if (c.deletedWhileRunning) {
            ASSERT_TRUE(QFile::remove(lockFile));
            // The first makes it again, and locks it, for the next start to find.
            EXPECT_TRUE(OmbrelTest::waitFor([&] { return QFileInfo::exists(lockFile); }, 60000));
        }
        const QMap<QString, QString> before = homeTree(home);

        AppProcess second(home, {}, environment, wrapper);
        ASSERT_TRUE(second.started());
        expectRefused(second.finish(), dataFolder);
        EXPECT_EQ(changedPaths(before, homeTree(home)), QStringList());

        EXPECT_FALSE(first.ended());
        ::kill(static_cast<pid_t>(first.process().processId()), SIGTERM);
        const AppRun firstRun = first.finish();
        EXPECT_EQ(firstRun.exitCode, 0);
        expectOnlyLogLines(firstRun);
        EXPECT_TRUE(firstRun.runnerReports().filter(QStringLiteral("unguarded")).isEmpty());
        EXPECT_EQ(
            logged(firstRun, QStringLiteral("Info   "),
                   QStringLiteral("The data folder %1 is on a shared file system: its lock is also looked "
                                  "at every 2000 ms, for changes made from another computer")
                       .arg(dataFolder)),
            c.onNetworkFileSystem);
    }
}

// A start that can take no lock at all (a lock file another user made, on a network file system
// that locks neither a file open for reading only nor a folder): it says so on its log and on
// screen, and, going on, leaves alone what a run it cannot see is writing (one on another
// computer sharing the folder; here in another process-id namespace): the staging folder of the
// first run's Duplicate, which the first then ends whole.
TEST(EntryPoint, AStartThatCanLockNothingSaysSoAndLeavesAnotherRunsCopyAlone)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "makes a lock file of another user, which needs root";
    }
    if (!canMakePidNamespace()) {
        GTEST_SKIP() << "cannot make a process-id namespace here";
    }
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    const QString dataFolder = home.filePath(QStringLiteral("data/Ombrel"));
    const QString systems = dataFolder + QStringLiteral("/MySystems/");
    ASSERT_EQ(runApplication(home).exitCode, 0);
    QProcessEnvironment environment;
    QStringList asUser;
    onANetworkFileSystem(&environment);
    ASSERT_NO_FATAL_FAILURE(handToAnOrdinaryUser(home, runtime, &environment, &asUser));
    const QString reason = QStringLiteral("Cannot lock %1: %2; cannot open %1/ombrel.lock: %3")
                               .arg(dataFolder, QString::fromLocal8Bit(std::strerror(EBADF)),
                                    QString::fromLocal8Bit(std::strerror(EACCES)));
    const QString told =
        QStringLiteral("unguarded Ombrel cannot make sure that it alone uses this data folder. | %1  %2 ")
            .arg(dataFolder, reason);

    AppProcess first(home, {QStringLiteral("duplicate"), QStringLiteral("Stage")}, environment, asUser);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(
        OmbrelTest::waitFor([&] { return first.said("[runner: duplicating]") || first.ended(); }, 60000));
    ASSERT_FALSE(first.ended()) << first.output().toStdString();
    const QStringList staging =
        QDir(systems).entryList({QStringLiteral(":copy-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(staging.size(), 1);
    const QMap<QString, QString> copy = treeOf(systems + staging.first());
    ASSERT_FALSE(copy.isEmpty());

    // The window is kept as a picture, made where the ordinary user may write.
    QProcessEnvironment secondEnvironment = environment;
    const QString picture = runtime.filePath(QStringLiteral("notice.png"));
    secondEnvironment.insert(QStringLiteral("OMBREL_NOTICE_PICTURE"), picture);
    AppProcess second(
        home, {}, secondEnvironment,
        QStringList{QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork")} + asUser);
    ASSERT_TRUE(second.started());
    const AppRun run = second.finish();
    EXPECT_EQ(run.exitCode, 0);
    expectOnlyLogLines(run);
    EXPECT_TRUE(logged(
        run, QStringLiteral("Warning"),
        reason +
            QStringLiteral("; another start could use the data folder %1 at the same time").arg(dataFolder)));
    const QStringList reports = run.runnerReports();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_TRUE(reports.first().startsWith(told)) << reports.first().toStdString();
    EXPECT_EQ(treeOf(systems + staging.first()), copy);
    // Copied whole under a name of this run's own and then put in place, so that runs at once
    // never find each other's copy half made or in the way.
    const QString kept = screenshot("data-folder-unguarded");
    const QString part = kept + QStringLiteral(".part-") + QString::number(::getpid());
    EXPECT_TRUE(QFile::copy(picture, part));
    EXPECT_EQ(::rename(QFile::encodeName(part).constData(), QFile::encodeName(kept).constData()), 0)
        << std::strerror(errno);

    first.process().write("go\n");
    const char* const listed = "[runner: systems Stage|Stage - Copy]";
    ASSERT_TRUE(OmbrelTest::waitFor([&] { return first.said(listed) || first.ended(); }, 60000))
        << first.output().toStdString();
    EXPECT_TRUE(first.said("[runner: duplicated ]")) << first.output().toStdString();
    ::kill(static_cast<pid_t>(first.process().processId()), SIGTERM);
    const AppRun firstRun = first.finish();
    EXPECT_EQ(firstRun.exitCode, 0);
    EXPECT_TRUE(firstRun.runnerReports().first().startsWith(told))
        << firstRun.runnerReports().first().toStdString();
    EXPECT_EQ(OmbrelTest::readFile(systems + QStringLiteral("Stage - Copy/presets/ch1")),
              OmbrelTest::readFile(systems + QStringLiteral("Stage/presets/ch1")));
}

// Every file the settings stores are read from, the user's own, the organisation's and the
// system's (XDG_CONFIG_DIRS), in turn taken by something that is not a plain file: a named pipe
// (whose opening would hold the start without end, beyond the reach of any signal), a socket, a
// folder, a link to a pipe. The start says so on its log and in a window (whose Quit button the
// runner presses), ends with its own status, opens no pipe and changes nothing. The first start
// finds the stores a plain file and a link to one, and runs.
TEST(EntryPoint, ASettingsFileThatIsNoPlainFileEndsTheStartNamingIt)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString system = home.filePath(QStringLiteral("system"));
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    const QString aside = home.filePath(QStringLiteral("aside"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), system);

    // The loudspeaker store kept elsewhere, reached through a link; the application's settings
    // for every user of the system a plain file.
    const QString speakerStore = config + QStringLiteral("/DorvicPro/TarnConnect.conf");
    ASSERT_NO_FATAL_FAILURE(OmbrelTest::writeFile(elsewhere + QStringLiteral("/TarnConnect.conf"),
                                                  "[System]\nSlowMeters=true\n"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(speakerStore).absolutePath()));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/TarnConnect.conf"), speakerStore));
    ASSERT_NO_FATAL_FAILURE(OmbrelTest::writeFile(system + QStringLiteral("/Dorvic/Ombrel.conf"),
                                                  "[General]\nSPKFIRMWARNING=false\n"));
    const AppRun first = runApplication(home, {}, {}, environment);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(logged(first, QStringLiteral("Info   "), QStringLiteral("Shutting down")));
    ASSERT_TRUE(QFileInfo(config + QStringLiteral("/Dorvic/Ombrel.conf")).isFile());

    const struct
    {
        QString file;
        OmbrelTest::StandInKind kind;
        const char* what;
    } cases[] = {
        {config + QStringLiteral("/Dorvic/Ombrel.conf"), OmbrelTest::StandInKind::Pipe, "a named pipe"},
        {speakerStore, OmbrelTest::StandInKind::LinkToPipe, "a link to a named pipe"},
        {config + QStringLiteral("/Dorvic.conf"), OmbrelTest::StandInKind::Socket, "a socket"},
        {config + QStringLiteral("/DorvicPro.conf"), OmbrelTest::StandInKind::Folder, "a folder"},
        {system + QStringLiteral("/Dorvic/Ombrel.conf"), OmbrelTest::StandInKind::Folder, "a folder"},
        {system + QStringLiteral("/DorvicPro/TarnConnect.conf"), OmbrelTest::StandInKind::Pipe,
         "a named pipe"},
        {system + QStringLiteral("/Dorvic.conf"), OmbrelTest::StandInKind::LinkToPipe,
         "a link to a named pipe"},
        {system + QStringLiteral("/DorvicPro.conf"), OmbrelTest::StandInKind::Socket, "a socket"},
    };
    bool pictured = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // What was there waits aside, and comes back after.
        const QString kept = aside + QLatin1Char('/') + QFileInfo(c.file).fileName();
        ASSERT_TRUE(QDir().mkpath(aside));
        const bool wasThere =
            ::rename(QFile::encodeName(c.file).constData(), QFile::encodeName(kept).constData()) == 0;
        {
            OmbrelTest::StandIn standIn(c.kind, c.file, elsewhere);
            ASSERT_TRUE(standIn.made());
            const QMap<QString, QString> before = homeTree(home);

            QProcessEnvironment withPicture = environment;
            if (!std::exchange(pictured, true)) {
                withPicture.insert(QStringLiteral("OMBREL_NOTICE_PICTURE"),
                                   screenshot("settings-file-not-plain"));
            }
            AppProcess app(home, {}, withPicture);
            ASSERT_TRUE(app.started());
            const AppRun run = app.finish();
            EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
            EXPECT_EQ(run.exitCode, Nestra::SettingsNotPlainStatus);
            expectOnlyLogLines(run);
            const QString named =
                QStringLiteral("%1 is %2, not a plain file").arg(c.file, QLatin1String(c.what));
            EXPECT_TRUE(
                logged(run, QStringLiteral("Error  "),
                       QStringLiteral("The settings file %1: Ombrel cannot start until it is moved away")
                           .arg(named)));
            EXPECT_EQ(run.runnerReports(),
                      QStringList(QStringLiteral("settings Ombrel cannot read its settings. | %1.  Ombrel "
                                                 "cannot start until it is moved away. Move it elsewhere "
                                                 "or delete it, then start Ombrel again.")
                                      .arg(named)));
            EXPECT_EQ(changedPaths(before, homeTree(home)), QStringList());
            EXPECT_FALSE(standIn.pipeOpened()) << "the pipe was opened";
        }
        if (wasThere) {
            ASSERT_EQ(::rename(QFile::encodeName(kept).constData(), QFile::encodeName(c.file).constData()),
                      0);
        }
    }
}

} // namespace
