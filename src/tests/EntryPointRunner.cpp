// Runs the application as the product does, with the pauses shortened, and closes the main
// window shortly after the scene is up. What the tests check is written to the log:
// "runner: <key> <value>" lines, and "runner: destroyed <name>" as each published object
// goes away during shutdown.
//
//   ombrel_entry_runner [missing-scene] [other arguments...]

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
    if (argc > 1 && std::strcmp(argv[1], "missing-scene") == 0) {
        options.mainScene = QUrl(QStringLiteral("qrc:/qml/no-such-scene.qml"));
    }
    options.sceneLoaded = [](QQmlApplicationEngine& engine) {
        report(engine);
        QTimer::singleShot(200, &engine, [&engine] {
            if (auto* window = qobject_cast<QWindow*>(engine.rootObjects().constFirst())) {
                window->close();
            }
        });
    };
    return Nestra::runApplication(argc, argv, options);
}
