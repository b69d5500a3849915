#include "QtTestHelpers.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct AppRun
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList lines;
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

// Starts the application in a fresh home of its own, offscreen, and collects its log.
AppRun runApplication(const QTemporaryDir& home, const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OMBREL_ENTRY_RUNNER), arguments);
    AppRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the application did not end";
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.root = home.path();
    return run;
}

const QRegularExpression logLine(QStringLiteral(
    "^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d: (Debug  |Info   |Warning|Error  |Fatal  ): [^\\n]*: \\d+ \\[.*\\]$"));

TEST(EntryPoint, StartsCreatesItsFoldersAndShutsDownInOrder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const AppRun run = runApplication(home, {QStringLiteral("--any"), QStringLiteral("arguments")});

    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.lines.isEmpty());
    for (const QString& line : run.lines) {
        EXPECT_TRUE(logLine.match(line).hasMatch()) << line.toStdString();
    }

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
    const bool shuttingDownLogged = std::any_of(run.lines.begin(), run.lines.end(), [](const QString& line) {
        return line.contains(QStringLiteral(": Info   : ")) &&
               line.endsWith(QStringLiteral(": 0 [Shutting down]"));
    });
    EXPECT_TRUE(shuttingDownLogged);

    QStringList destroyed;
    for (const QString& report : reports) {
        if (report.startsWith(QStringLiteral("destroyed "))) {
            destroyed << report.mid(10);
        }
    }
    const QStringList expectedOrder{
        "tarnFirmware", "ioNexaDiscoveryThread", "instrumentCluster", "screenInfo",
        "appSettings",  "latencyReporter",       "mixOutModel",       "masterAux",
        "mediaPlayer",  "auxSendModel",          "deviceViewModel",   "appState",
        "fileService",  "speakersModeModel",     "mixerModel",        "traveskInfo"};
    EXPECT_EQ(destroyed, expectedOrder);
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

} // namespace
