// Runs the tst_*.qml cases. Every engine gets the object layer's QML types; the cases put
// themselves into the test host (host/TestHost.qml), which stands in for the main window.
//
// The mixer strips' cases declare a MixerRig (rig/MixerRig.h), a real mixer model in a private
// data folder, through host/MixerHost.qml. The loudspeaker screens' cases declare a SpeakerRig
// (rig/SpeakerRig.h), the real loudspeaker system with test loudspeakers found on loopback,
// through host/SpeakerHost.qml; the process's application object is therefore the protocol
// bridge, as in the product.
//
// The main window's tests get the real screen information as "screenInfo"; the other context
// objects are stand-ins declared in QML (host/MainWindowHost.qml).
//
// Every QML warning (an unknown member, a type or reference error, a binding loop, a missing
// image) fails the run: the warnings are listed and the exit status is not 0, whatever the
// cases said. OMBREL_QML_ALLOW_WARNINGS, set by CMake only for a case whose screens are known
// to warn (each named there with its warning), lets such a run pass; the warnings are listed
// all the same.
//
// OMBREL_SCREENSHOT_DIR names the folder into which screenshot cases write their images;
// they see it as the context property "screenshotDirectory" (empty when unset).
//
// The texts are drawn in the application's font (Helvetica); OMBREL_EXPECT_FONT names the font
// that must serve it (screenshot/ServedFont.h), or the run fails at once.

#include "App/OnBoardingWizard.h"
#include "App/Ostrel3GuiApplication.h"
#include "AppSettings.h"
#include "EntryPoint.h"
#include "LobbyRig.h"
#include "MixerRig.h"
#include "Patience.h"
#include "QmlColors.h"
#include "QmlRegistration.h"
#include "ScreenInfo.h"
#include "SetupRig.h"
#include "SpeakerRig.h"
#include "TestEnvironment.h"
#include "screenshot/ServedFont.h"
#include "screenshot/ShownFrame.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QScreen>
#include <QUrl>
#include <QtQuickTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Lets a case publish an object on the engine's root context, where the items the object layer
// makes (the equaliser graph's band knobs) look for the application's context objects:
//   rootContext.publish("appState", appState)
class RootContextPublisher : public QObject
{
    Q_OBJECT

public:
    explicit RootContextPublisher(QQmlEngine* engine)
        : m_engine(engine)
    {}

    Q_INVOKABLE void publish(const QString& name, QObject* object)
    {
        m_engine->rootContext()->setContextProperty(name, object);
    }

private:
    QQmlEngine* m_engine;
};

// What the screen shows of a case's window, as a person sees it: unlike grabImage, which has
// the window render itself afresh, it keeps what the renderer left there (a region it failed
// to redraw). The offscreen platform keeps the software renderer's picture too; take() is
// false where there is none.
//   screenPicture.drawn(item)                 // waits for a frame of the scene as it is now
//   screenPicture.take(item)                  // false without one
//   screenPicture.colorAt(item, x, y)         // "#rrggbb" at the item's point
//   screenPicture.save(path)                  // the picture, to look at
//   screenPicture.keep()                      // kept, to compare the next one with
//   screenPicture.changedWithin(item, box)    // where the two differ inside the scene's box
class ScreenPicture : public QObject
{
    Q_OBJECT

public:
    // Waits until the item's window has shown a frame of the scene as it is now (what the case
    // changed included), however slow the renderer; false when none came within the tests'
    // patience.
    Q_INVOKABLE bool drawn(QQuickItem* item)
    {
        return OmbrelTest::waitForShownFrame(item ? item->window() : nullptr, OmbrelTest::patientMs(5000));
    }

    Q_INVOKABLE bool take(QQuickItem* item)
    {
        QQuickWindow* window = item ? item->window() : nullptr;
        QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
        m_picture = window && screen ? screen->grabWindow(window->winId()).toImage() : QImage();
        if (window && m_picture.size() != window->size() * window->effectiveDevicePixelRatio()) {
            m_picture = QImage();
        }
        return !m_picture.isNull();
    }

    Q_INVOKABLE QString colorAt(QQuickItem* item, qreal x, qreal y) const
    {
        if (!item || m_picture.isNull()) {
            return {};
        }
        const QPointF at = item->mapToScene(QPointF(x, y)) * item->window()->effectiveDevicePixelRatio();
        const QPoint pixel(int(at.x()), int(at.y()));
        return m_picture.rect().contains(pixel) ? QColor(m_picture.pixel(pixel)).name() : QString();
    }

    // Writes the picture taken last, to look at.
    Q_INVOKABLE bool save(const QString& path) const { return !m_picture.isNull() && m_picture.save(path); }

    // Keeps the picture taken last, for changedWithin.
    Q_INVOKABLE void keep() { m_kept = m_picture; }

    // The bounds, in scene coordinates, of the pixels inside `box` (scene coordinates of the
    // item's window) that differ between the kept picture and the one taken last; an empty
    // rectangle when none do.
    Q_INVOKABLE QRectF changedWithin(QQuickItem* item, const QRectF& box) const
    {
        if (!item || !item->window() || m_picture.isNull() || m_kept.size() != m_picture.size()) {
            return {};
        }
        const qreal ratio = item->window()->effectiveDevicePixelRatio();
        const QRect pixels =
            QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect().intersected(m_picture.rect());
        QRect changed;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (m_picture.pixel(x, y) != m_kept.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        return QRectF(QPointF(changed.topLeft()) / ratio, QSizeF(changed.size()) / ratio);
    }

private:
    QImage m_picture;
    QImage m_kept;
};

class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Nestra::registerQmlTypes();
        qmlRegisterType<MixerRig>("OmbrelTest", 1, 0, "MixerRig");
        qmlRegisterType<SpeakerRig>("OmbrelTest", 1, 0, "SpeakerRig");
        qmlRegisterType<LobbyRig>("OmbrelTest", 1, 0, "LobbyRig");
        qmlRegisterType<SetupRig>("OmbrelTest", 1, 0, "SetupRig");
        qRegisterMetaType<Nestra::AppSettings*>("Nestra::AppSettings*");
        qRegisterMetaType<Nestra::OnBoardingWizard*>("Nestra::OnBoardingWizard*");
        m_screenInfo = std::make_unique<ScreenInfo>();
        // The palette's colours belong to the object layer; until it publishes them the
        // cases use a stand-in with the same values, which, registered later, takes
        // precedence.
        if (Nestra::QmlColors::staticMetaObject.indexOfProperty("cyan") < 0) {
            qmlRegisterSingletonType(
                QUrl::fromLocalFile(QStringLiteral(OMBREL_QML_TESTS_DIR "/host/PaletteStandIn.qml")),
                "DvControls", 1, 0, "QmlColors");
        }
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        const QString directory = qEnvironmentVariable("OMBREL_SCREENSHOT_DIR");
        engine->rootContext()->setContextProperty(QStringLiteral("screenInfo"), m_screenInfo.get());
        m_publisher = std::make_unique<RootContextPublisher>(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("screenPicture"), &m_screenPicture);
        engine->rootContext()->setContextProperty(QStringLiteral("rootContext"), m_publisher.get());
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  directory.isEmpty() ? QString()
                                                                      : QDir(directory).absolutePath());
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) {
                m_warnings << warning.toString();
            }
        });
    }

public:
    const QStringList& warnings() const { return m_warnings; }

private:
    std::unique_ptr<ScreenInfo> m_screenInfo;
    std::unique_ptr<RootContextPublisher> m_publisher;
    ScreenPicture m_screenPicture;
    QStringList m_warnings;
};

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    // Constructed before the test runner, which then uses it; it starts the device framework
    // that the loudspeaker system's designs are built with.
    Ostrel3::Ostrel3GuiApplication application(argc, argv, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    // The screens' texts are drawn in the application's font, as in the product.
    Nestra::useApplicationFont();
    if (!OmbrelTest::servedAsExpected()) {
        return 1;
    }
    QmlTestSetup setup;
    const int status = quick_test_main_with_setup(argc, argv, "ombrel", nullptr, &setup);
    if (setup.warnings().isEmpty()) {
        return status;
    }
    const bool allowed = qEnvironmentVariableIsSet("OMBREL_QML_ALLOW_WARNINGS");
    std::fprintf(stderr, "%s: %d QML warning(s) during the run:\n", allowed ? "ALLOWED" : "FAIL",
                 int(setup.warnings().size()));
    for (const QString& warning : setup.warnings()) {
        std::fprintf(stderr, "  %s\n", qPrintable(warning));
    }
    return status != 0 || allowed ? status : 1;
}

#include "QmlTestMain.moc"
