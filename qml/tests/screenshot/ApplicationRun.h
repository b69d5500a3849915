#pragma once

#include "AppDriver.h"
#include "EntryPoint.h"
#include "ServedFont.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
                               const RunDriver& drive, const Nestra::MixerLinkTimings& mixerLinkTimings = {})
{
    const RunLog log(AppDriver::named(logName));
    int failures = 0;
    Nestra::StartupOptions options;
    options.definitionsLoadPauseMs = 0;
    options.networkingStartDelayMs = networking == RunNetworking::AtOnce ? 0 : 60 * 60 * 1000;
    options.mixerLinkTimings = mixerLinkTimings;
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

// The object the application's scene hands its screens under that name, as T; null when it hands
// none, or one of another type.
template <typename T = QObject>
T* sceneObject(const QQmlApplicationEngine& engine, const char* name)
{
    return qobject_cast<T*>(engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject*>());
}

// This program started again with one argument, in this process's environment (its data folder,
// its display); its exit status, or 1 when it could not be started or did not end by itself.
inline int runThisProgramAgain(const char* argument)
{
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0) {
        std::fprintf(stderr, "cannot name this program to start it again with %s\n", argument);
        return 1;
    }
    self[length] = '\0';
    std::string given(argument);
    char* arguments[] = {self, given.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, self, nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "cannot start this program again with %s\n", argument);
        return 1;
    }
    int status = 0;
    pid_t ended = 0;
    do {
        ended = ::waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    return ended == child && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// What a run of two starts does on each: told whether it is the start again.
using TwoStartsDriver =
    std::function<int(bool again, QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log)>;

// Two starts of the whole application in one data folder, as a person quits it and starts it
// again: the first in a private home of its own (TestEnvironment), its log <firstLog>.log; then,
// when it passed, this program again with againArgument (by default --restart), in that home and
// with this process's environment, its log <againLog>.log; the start again's mixer link runs by
// againTimings. The exit status is 0 when both passed.
inline int runWholeApplicationTwice(int argc, char** argv, const QString& firstLog, const QString& againLog,
                                    RunNetworking networking, const TwoStartsDriver& drive,
                                    const char* againArgument = "--restart",
                                    const Nestra::MixerLinkTimings& againTimings = {})
{
    const bool again = argc > 1 && std::strcmp(argv[1], againArgument) == 0;
    std::unique_ptr<OmbrelTest::TestEnvironment> environment;
    if (!again) {
        environment = std::make_unique<OmbrelTest::TestEnvironment>();
    }
    int applicationArgc = 1;
    const int status = runWholeApplication(
        applicationArgc, argv, again ? againLog : firstLog, networking,
        [again, &drive](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            return drive(again, engine, window, log);
        },
        again ? againTimings : Nestra::MixerLinkTimings());
    if (status != 0) {
        return 1;
    }
    return again || runThisProgramAgain(againArgument) == 0 ? 0 : 1;
}

// One start of a run of two (runWholeApplicationTwice) made by `run`: its run() on the first start,
// its restart() on the start again; then the run's end (AppDriver::finish).
template <typename Run>
int driveStart(Run& run, bool again, const RunLog& log)
{
    if (again) {
        run.restart();
    } else {
        run.run();
    }
    return run.finish(log);
}
