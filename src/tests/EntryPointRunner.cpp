// Runs the application as the product does, with the pauses shortened, and closes the main
// window shortly after the scene is up. What the tests check is written to the log:
// "runner: <key> <value>" lines, and "runner: destroyed <name>" as each published object
// goes away during shutdown.
//
//   ombrel_entry_runner [missing-scene | stay | network | drive] [other arguments...]
//   ombrel_entry_runner place VENUE MODEL:GAIN:MUTE...
//   ombrel_entry_runner venue
//   ombrel_entry_runner duplicate SYSTEM
//
// "stay" keeps running until the process is asked to end; "network" does too and starts
// networking at the product's delay. "drive" does too, starts
// networking at the product's delay and does what a user would: it checks for an update and
// connects to the mixer at 127.0.0.1 (a "rivob"), with the targets the environment gives.
//
// "place" and "venue" keep running and start networking at the product's delay as well; both
// work the loudspeaker system only through the objects the screens are given. "place" waits
// until one loudspeaker of each MODEL is found, then does what a user building the layout
// would: drops each into the first slot of a position (subwoofers on the left subwoofers, the
// others on the left mains), gives it the gain (0 to 1) and mute (0 or 1), starts the show and
// saves the layout as the venue VENUE ("runner: placed", "runner: saved FILE"). "venue" reports
// the loaded system from the moment the scene is up and again whenever it changes:
// "runner: venue N [MODEL group=G online=0|1 matched=0|1 gain=X mute=0|1 name=NAME] ...".
//
// Every run reports the saved systems once the scene is up ("runner: systems NAME|NAME...").
// "duplicate" keeps running too: it adds the system SYSTEM with two files, reports the systems
// again and duplicates SYSTEM as My Systems does. When the copy's second file is about to be
// written it reports "runner: duplicating" and waits, in the middle of the copy, for a line on
// standard input; then it ends the copy and reports "runner: duplicated ERROR" (empty when it
// succeeded) and the systems.
//
// A start refused because another run holds the data folder reports the window it shows
// ("runner: refused TEXT | FOLDER AND ADVICE") and presses its Quit button. A start that can
// lock its data folder in no way reports the window it shows ("runner: unguarded TEXT | FOLDER,
// REASON AND ADVICE") and presses its Continue button. A start refused because a settings file is
// not a plain file reports its window ("runner: settings TEXT | FILE, WHAT IT IS AND ADVICE") and
// presses its Quit button. Each window is saved as a picture first where OMBREL_NOTICE_PICTURE
// names a file.

#include "EntryPoint.h"
#include "Locations.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "StartNotice.h"

#include "common/AtomicFileWriter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const watchedObjects[] = {
    "tarnFirmware", "ioNexaDiscoveryThread", "instrumentCluster", "screenInfo",
    "appSettings",  "latencyReporter",       "mixOutModel",       "masterAux",
    "mediaPlayer",  "auxSendModel",          "deviceViewModel",   "appState",
    "fileService",  "speakersModeModel",     "mixerModel",        "traveskInfo"};

Nestra::LobbySystemListModel* systemsOf(QQmlApplicationEngine& engine)
{
    return qobject_cast<Nestra::LobbySystemListModel*>(
        engine.rootContext()->contextProperty(QStringLiteral("lobbySystemListModel")).value<QObject*>());
}

void reportSystems(QQmlApplicationEngine& engine)
{
    QStringList names;
    if (Nestra::LobbySystemListModel* systems = systemsOf(engine)) {
        // Row 0 is the placeholder "Create New System".
        for (int row = 1; row < systems->rowCount(); ++row) {
            names << systems->getIndexData(row).toString();
        }
    }
    qInfo("runner: systems %s", qPrintable(names.join(QLatin1Char('|'))));
}

// Adds the system with two files and duplicates it, holding the copy at its second file until
// a line arrives on standard input.
void duplicateWithAPause(QQmlApplicationEngine& engine, const QString& name)
{
    Nestra::LobbySystemListModel* systems = systemsOf(engine);
    systems->createNewSystem(name);
    systems->addSystemToExistingList(false);
    const QString folder = g_genericDataLocation + QStringLiteral("/MySystems/") + name;
    QDir().mkpath(folder + QStringLiteral("/presets"));
    for (const char* file : {"ch1", "presets/ch1"}) {
        Ombrel::AtomicFileWriter::writeFile(
            QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(file)).toStdString(), file,
            Ombrel::AtomicFileWriter::Access::Shared);
    }
    reportSystems(engine);
    const int row = systems->rowCount() - 1;
    QTimer::singleShot(0, &engine, [&engine, systems, row] {
        auto copied = std::make_shared<int>(0);
        Ombrel::AtomicFileWriter::setTemporaryFileObserver([copied](const std::string& temporary) {
            if (temporary.find("/MySystems/") == std::string::npos || ++*copied != 2) {
                return;
            }
            qInfo("runner: duplicating");
            char line[16];
            if (!std::fgets(line, sizeof line, stdin)) {
                qWarning("runner: no line on standard input");
            }
        });
        systems->duplicateSystem(row);
        Ombrel::AtomicFileWriter::setTemporaryFileObserver({});
        qInfo("runner: duplicated %s", qPrintable(systems->duplicateError()));
        reportSystems(engine);
    });
}

void answerNotice(Nestra::StartNotice& notice)
{
    using Kind = Nestra::StartNotice::Kind;
    const char* const label = notice.kind() == Kind::AlreadyRunning ? "refused"
                              : notice.kind() == Kind::Unguarded    ? "unguarded"
                                                                    : "settings";
    qInfo("runner: %s %s | %s", label, qPrintable(notice.text()),
          qPrintable(notice.informativeText().replace(QLatin1Char('\n'), QLatin1Char(' '))));
    const QString picture = qEnvironmentVariable("OMBREL_NOTICE_PICTURE");
    if (!picture.isEmpty() && !notice.grab().save(picture)) {
        qWarning("runner: cannot save %s", qPrintable(picture));
    }
    const QLatin1String answer(notice.kind() == Kind::Unguarded ? "Continue" : "Quit");
    for (QAbstractButton* button : notice.buttons()) {
        if (button->text() == answer) {
            button->click();
        }
    }
}

void report(QQmlApplicationEngine& engine)
{
    QQmlContext* context = engine.rootContext();
    for (const char* name : {"appVersion", "buildVersion", "showBuild", "showTestControls",
                             "desktopAvailableWidth", "desktopAvailableHeight"}) {
        qInfo("runner: %s %s", name, qPrintable(context->contextProperty(QLatin1String(name)).toString()));
    }
    if (auto* splash =
            qobject_cast<QWidget*>(context->contextProperty(QStringLiteral("splash")).value<QObject*>())) {
        qInfo("runner: splash %d %d %d %d %d", splash->x(), splash->y(), splash->width(), splash->height(),
              splash->isVisible() ? 1 : 0);
    }
    for (const char* name : watchedObjects) {
        QObject* object = context->contextProperty(QLatin1String(name)).value<QObject*>();
        if (object) {
            // A child reports its parent's end: the object's own connections may be cut
            // during shutdown (the service locator disconnects the application state).
            auto* sentinel = new QObject(object);
            const QByteArray label(name);
            QObject::connect(sentinel, &QObject::destroyed,
                             [label] { qInfo("runner: destroyed %s", label.constData()); });
        }
    }
}

QObject* published(QQmlApplicationEngine& engine, const char* name)
{
    return engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
}

// The loudspeakers of a published list, in list order.
QList<QObject*> speakersOf(QObject* published)
{
    QList<QObject*> speakers;
    if (auto* list = qobject_cast<Nestra::SpeakerListModel*>(published)) {
        for (int row = 0; row < list->count(); ++row) {
            speakers << list->deviceAt(row);
        }
    }
    return speakers;
}

// Calls an invokable as the screens do; a call that does not exist is reported.
template <typename... Arguments>
void call(QObject* object, const char* method, Arguments... arguments)
{
    if (!QMetaObject::invokeMethod(object, method, arguments...)) {
        qWarning("runner: failed %s", method);
    }
}

struct Placement
{
    QString model;
    double gain = 0;
    bool mute = false;
};

// Places the found loudspeakers of the placements once all are there, sets their values,
// starts the show and saves the venue; true once done.
bool placeFoundSpeakers(QQmlApplicationEngine& engine, const QString& venue,
                        const QList<Placement>& placements)
{
    QObject* system = published(engine, "speakersModeModel");
    QList<QObject*> chosen;
    for (const Placement& placement : placements) {
        QObject* match = nullptr;
        for (QObject* speaker : speakersOf(published(engine, "foundSpeakers"))) {
            if (speaker && !chosen.contains(speaker) &&
                speaker->property("modelName").toString() == placement.model) {
                match = speaker;
                break;
            }
        }
        if (!match) {
            return false;
        }
        chosen << match;
    }
    for (int i = 0; i < placements.size(); ++i) {
        auto* speaker = qobject_cast<Nestra::SpeakerModel*>(chosen[i]);
        const bool sub = placements[i].model.startsWith(QLatin1String("TarnS"));
        auto* group = qobject_cast<Nestra::GroupModel*>(
            published(engine, sub ? "subsLeftGroupModel" : "mainsLeftGroupModel"));
        Nestra::SpeakerModel* placed = nullptr;
        call(system, "dropFoundSpeaker", Q_RETURN_ARG(Nestra::SpeakerModel*, placed),
             Q_ARG(Nestra::SpeakerModel*, speaker), Q_ARG(Nestra::GroupModel*, group), Q_ARG(int, 0));
        call(system, "setSpeakerGain", Q_ARG(Nestra::SpeakerModel*, speaker),
             Q_ARG(double, placements[i].gain));
        call(system, "setSpeakerMute", Q_ARG(Nestra::SpeakerModel*, speaker),
             Q_ARG(bool, placements[i].mute));
    }
    qInfo("runner: placed");
    system->setProperty("editSpeakers", false);
    QObject* files = published(engine, "fileService");
    files->setProperty("fileName", venue);
    call(files, "save");
    const QString file = qobject_cast<Nestra::FileService*>(files)->fullFileName(venue);
    qInfo("runner: saved %s", qPrintable(file));
    return true;
}

QString describeVenue(QQmlApplicationEngine& engine)
{
    const QList<QObject*> venue = speakersOf(published(engine, "venueDevices"));
    QString text = QStringLiteral("venue ") + QString::number(venue.size());
    for (QObject* speaker : venue) {
        if (!speaker) {
            text += QStringLiteral(" [null]");
            continue;
        }
        text += QStringLiteral(" [%1 group=%2 online=%3 matched=%4 gain=%5 mute=%6 name=%7]")
                    .arg(speaker->property("modelName").toString())
                    .arg(speaker->property("group").toInt())
                    .arg(speaker->property("isNodeOnline").toBool() ? 1 : 0)
                    .arg(speaker->property("wasMatched").toBool() ? 1 : 0)
                    .arg(speaker->property("gain").toDouble(), 0, 'f', 3)
                    .arg(speaker->property("mute").toBool() ? 1 : 0)
                    .arg(speaker->property("name").toString());
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    Nestra::StartupOptions options;
    options.definitionsLoadPauseMs = 0;
    options.networkingStartDelayMs = 60 * 60 * 1000;
    const auto mode = [&](const char* name) { return argc > 1 && std::strcmp(argv[1], name) == 0; };
    if (mode("missing-scene")) {
        options.mainScene = QUrl(QStringLiteral("qrc:/qml/no-such-scene.qml"));
    }
    const bool drive = mode("drive");
    // "network" stays with networking started at the product's delay, and does nothing else.
    const bool network = mode("network");
    const bool place = mode("place") && argc > 2;
    const bool venue = mode("venue");
    const QString duplicate = mode("duplicate") && argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool stay = drive || network || place || venue || !duplicate.isEmpty() || mode("stay");
    if (drive || network || place || venue) {
        options.networkingStartDelayMs = Nestra::StartupOptions().networkingStartDelayMs;
    }
    QString venueName;
    QList<Placement> placements;
    if (place) {
        venueName = QString::fromLocal8Bit(argv[2]);
        for (int i = 3; i < argc; ++i) {
            const QStringList parts = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
            placements << Placement{parts.value(0), parts.value(1).toDouble(),
                                    parts.value(2) == QLatin1String("1")};
        }
    }
    options.startNoticeShown = answerNotice;
    options.sceneLoaded = [stay, drive, place, venue, venueName, placements,
                           duplicate](QQmlApplicationEngine& engine) {
        report(engine);
        reportSystems(engine);
        if (!duplicate.isEmpty()) {
            duplicateWithAPause(engine, duplicate);
        }
        if (place || venue) {
            // Looks every 100 ms: placing once everything is found, reporting what changed.
            auto* poll = new QTimer(&engine);
            auto last = std::make_shared<QString>();
            const auto look = [&engine, poll, place, venueName, placements, last] {
                if (place) {
                    if (placeFoundSpeakers(engine, venueName, placements)) {
                        poll->stop();
                    }
                    return;
                }
                const QString now = describeVenue(engine);
                if (now != *last) {
                    *last = now;
                    qInfo("runner: %s", qPrintable(now));
                }
            };
            QObject::connect(poll, &QTimer::timeout, &engine, look);
            look();
            poll->start(100);
        }
        if (drive) {
            QQmlContext* context = engine.rootContext();
            QObject* updater =
                context->contextProperty(QStringLiteral("applicationUpdater")).value<QObject*>();
            QObject* mixer = context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>();
            QMetaObject::invokeMethod(updater, "checkForUpdate", Q_ARG(QString, QStringLiteral("Dorvic")),
                                      Q_ARG(QString, QStringLiteral("Ombrel")),
                                      Q_ARG(QString, QStringLiteral("Ombrel")),
                                      Q_ARG(QString, QStringLiteral("0x1")));
            QMetaObject::invokeMethod(mixer, "connectToDevice", Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                      Q_ARG(QString, QStringLiteral("rivob")));
        }
        if (stay) {
            qInfo("runner: running");
            return;
        }
        QTimer::singleShot(200, &engine, [&engine] {
            if (auto* window = qobject_cast<QWindow*>(engine.rootObjects().constFirst())) {
                window->close();
            }
        });
    };
    return Nestra::runApplication(argc, argv, options);
}
