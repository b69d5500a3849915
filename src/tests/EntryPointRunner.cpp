// Runs the application as the product does, with the pauses shortened, and closes the main
// window shortly after the scene is up. What the tests check is written to the log:
// "runner: <key> <value>" lines, and "runner: destroyed <name>" as each published object
// goes away during shutdown.
//
//   ombrel_entry_runner [missing-scene | stay | network | drive] [other arguments...]
//
// "stay" keeps running until the process is asked to end; "network" does too and starts
// networking at the product's delay. "drive" does too, starts
// networking at the product's delay and does what a user would: it checks for an update and
// connects to the mixer at 127.0.0.1 (a "rivob"), with the targets the environment gives.

#include "EntryPoint.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace {

const char* const watchedObjects[] = {
    "tarnFirmware", "ioNexaDiscoveryThread", "instrumentCluster", "screenInfo",
    "appSettings",  "latencyReporter",       "mixOutModel",       "masterAux",
    "mediaPlayer",  "auxSendModel",          "deviceViewModel",   "appState",
    "fileService",  "speakersModeModel",     "mixerModel",        "traveskInfo"};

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
    const bool stay = drive || network || mode("stay");
    if (drive || network) {
        options.networkingStartDelayMs = Nestra::StartupOptions().networkingStartDelayMs;
    }
    options.sceneLoaded = [stay, drive](QQmlApplicationEngine& engine) {
        report(engine);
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
