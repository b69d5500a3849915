#pragma once

#include "AppDriver.h"
#include "EntryPoint.h"
#include "ServedFont.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

// What a whole-application run does once the application's scene is up: starts the run's peers,
// makes the run on the main window, runs its checks and returns how many failed (the log's
// included, see AppDriver::finish). The peers live as long as the call.
using RunDriver = std::function<int(QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log)>;

// Whether the loudspeaker side's networking starts with the run or stays quiet throughout (the
// mixer link does not wait for it).
enum class RunNetworking
{
    AtOnce,
    Quiet
};

// Starts the whole application (without the splash screen's pause), its log kept in
// <logName>.log beside the pictures, hands it to `drive` once the scene is loaded and then ends
// it. The exit status is 1 when a check failed, no main window was made or the application's
// font is not served by the font OMBREL_EXPECT_FONT names (ServedFont.h), otherwise the
// application's own.
inline int runWholeApplication(int& argc, char** argv, const QString& logName, RunNetworking networking,
                               const RunDriver& drive)
{
    const RunLog log(AppDriver::named(logName));
    int failures = 0;
    Nestra::StartupOptions options;
    options.definitionsLoadPauseMs = 0;
    options.networkingStartDelayMs = networking == RunNetworking::AtOnce ? 0 : 60 * 60 * 1000;
    options.sceneLoaded = [&failures, &log, &logName, &drive](QQmlApplicationEngine& engine) {
        const QList<QObject*> roots = engine.rootObjects();
        auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
        if (!OmbrelTest::servedAsExpected()) {
            failures = 1;
        } else if (window) {
            failures = drive(engine, *window, log);
        } else {
            qInfo("%s: FAIL the scene has a main window", qPrintable(logName));
            failures = 1;
        }
        QTimer::singleShot(0, [&failures] { QCoreApplication::exit(failures == 0 ? 0 : 1); });
    };
    const int status = Nestra::runApplication(argc, argv, options);
    return failures != 0 ? 1 : status;
}
