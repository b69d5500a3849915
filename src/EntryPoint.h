#pragma once

#include "MixerLink/MixerLinkTimings.h"

#include <QUrl>

#include <functional>

class QQmlApplicationEngine;

namespace Nestra {

class StartNotice;

// What a run of the application may vary. The defaults are the product's; tests and tools
// shorten the pauses, load another scene or act once the scene is up.
struct StartupOptions
{
    QUrl mainScene{QStringLiteral("qrc:/qml/main.qml")};
    // Pause on the GUI thread, behind the splash screen, before the device definitions load.
    int definitionsLoadPauseMs = 2000;
    // Networking starts this long after the event loop begins.
    int networkingStartDelayMs = 2000;
    // The mixer link's intervals (a mixer's offline time, say).
    MixerLinkTimings mixerLinkTimings;
    // Called once the scene is loaded and start-up is complete, just before the event loop.
    std::function<void(QQmlApplicationEngine&)> sceneLoaded;
    // Called once a window before the splash screen is shown: the one that refuses a second start
    // on the data folder, the one that asks whether to go on without its lock, or the one that
    // names a settings file that is not a plain file.
    std::function<void(StartNotice&)> startNoticeShown;
};

// The exit status of a start refused because another run holds the data folder.
constexpr int AlreadyRunningStatus = 3;
// The exit status of a start refused because a file the settings stores are read from (the
// application's or the loudspeaker store, or the organisation-wide or system-wide settings read
// with them) is there but is not a plain file or a link to one: a named pipe, socket, device or
// folder.
constexpr int SettingsNotPlainStatus = 4;

// Makes Helvetica the font of every text the window draws without naming another (the
// application object must exist).
void useApplicationFont();

// Builds the whole application, runs it and tears it down again. Returns the event loop's
// result, or 0 when the main scene yields no root object. Another run that holds the data
// folder ends the start before anything reads or writes there: it is told on the log and in a
// window, and the result is AlreadyRunningStatus. A data folder that cannot be locked at all is
// told on the log and in a window too, whose Quit ends the start there with 0. Then, before
// anything reads a settings store, a file of one that is not a plain file is told on the log and in
// a window, and the result is SettingsNotPlainStatus.
int runApplication(int& argc, char** argv, const StartupOptions& options = StartupOptions());

} // namespace Nestra
