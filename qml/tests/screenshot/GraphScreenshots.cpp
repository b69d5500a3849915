// Photographs the equaliser and compressor graphs on a virtual X server (GraphScene.qml): the
// loudspeaker equaliser graph with three bands of an offline loudspeaker built from the shipped
// designs, the compressor plot and the painted transfer curve, and the painted mixer equaliser
// graph with its room and target curves. The picture is written as graphs.png into the folder
// OMBREL_SCREENSHOT_DIR names and checked at points the response maths gives (curves where
// they must be, the grid and the 0 dB line), so that a blank or shifted drawing fails. The
// exit status is the number of failed checks.

#include "App/ServiceLocator.h"
#include "ApplicationState.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/DeviceBuilder.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/FilterMath.h"
#include "Model/parameters/PEQCurvePlotter.h"
#include "Model/parameters/SVLookup.h"
#include "Patience.h"
#include "QmlRegistration.h"
#include "ScreenInfo.h"
#include "ShownFrame.h"
#include "TestEnvironment.h"
#include "View/cpp/PEQGraphItem.h"
#include "View/loudspeakers/PEQGraph.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Sarn.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

int failures = 0;

void check(bool ok, const QString& what)
{
    failures += ok ? 0 : 1;
    qInfo("graph screenshots: %s %s", ok ? "PASS" : "FAIL", qPrintable(what));
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels within radius of the point that pass the test.
template <typename Test>
int countWhere(const QImage& image, QPointF at, int radius, Test test)
{
    int count = 0;
    for (int y = int(at.y()) - radius; y <= int(at.y()) + radius; ++y) {
        for (int x = int(at.x()) - radius; x <= int(at.x()) + radius; ++x) {
            count += image.rect().contains(x, y) && test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Pixels of the colour within radius of the point.
int countNear(const QImage& image, QPointF at, const QColor& colour, int radius = 2, int tolerance = 40)
{
    return countWhere(image, at, radius, [&](const QColor& c) { return near(c, colour, tolerance); });
}

// The composite outline: its light blue at alpha 150 over black or a band's fill.
bool compositeBlue(const QColor& c)
{
    return c.blue() > 110 && c.blue() - c.red() > 60 && c.green() > 70;
}

QPointF scenePoint(QQuickItem* item, QPointF local)
{
    return item->mapToScene(local);
}

// Positions 0..1 on a loudspeaker equaliser's axes (gain and Q linear, frequency logarithmic).
double gainPosition(double db)
{
    return Nestra::FilterMath::normalizeLinearValue(db, Nestra::FilterMath::m_minGain,
                                                    Nestra::FilterMath::m_maxGain);
}
double freqPosition(double hz)
{
    return Nestra::FilterMath::normalizeLogValue(hz, Nestra::FilterMath::m_minFreq,
                                                 Nestra::FilterMath::m_maxFreq);
}
double qPosition(double q)
{
    return Nestra::FilterMath::normalizeLinearValue(q, Nestra::FilterMath::m_minQ,
                                                    Nestra::FilterMath::m_maxQ);
}

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    QGuiApplication application(argc, argv);
    const QString folder = qEnvironmentVariable("OMBREL_SCREENSHOT_DIR");
    check(!folder.isEmpty(), QStringLiteral("OMBREL_SCREENSHOT_DIR names the output folder"));
    Nestra::registerQmlTypes();

    Sarn::startup();
    int result = 0;
    {
        Nestra::DeviceBuilder builder;
        Nestra::TraveskInformation information(&builder);
        information.initDevices();
        Nestra::SpeakersModeModel system(&information);
        Nestra::ApplicationState state;
        Nestra::ServiceLocator locator(nullptr, nullptr, &system, &state, nullptr);
        const auto design = std::find_if(
            builder.configurations().begin(), builder.configurations().end(),
            [](const Sarn::Configuration& c) { return c.name == Sarn::OstString("My Velk TarnF1"); });
        Sarn::Device device(1);
        device.setDeviceAbstractionFactory(&information.factory());
        design->activate(device.getNode(), nullptr);

        Nestra::EqModel equaliser(Nestra::EqModel::SpeakerBlock, nullptr);
        Nestra::SVLookup lookup;
        equaliser.attachProperties(lookup);
        lookup.setDevice(&device, false);
        equaliser.setBypassed(false);
        struct Band
        {
            double hz, db, q;
        };
        const Band bands[] = {{1000, 12, 1}, {120, -6, 2}, {6000, 6, 1.5}};
        for (int b = 0; b < 3; ++b) {
            equaliser.setBandFreq(b, freqPosition(bands[b].hz));
            equaliser.setBandGain(b, gainPosition(bands[b].db));
            equaliser.setBandQ(b, qPosition(bands[b].q));
        }
        Nestra::CompressorModel compressor;
        compressor.setThreshold(0.5);
        compressor.setNormRatio(0.2);

        {
            ScreenInfo screenInfo;
            QQuickView view;
            // Every QML warning of the scene (an unknown member, a type or reference error, a
            // binding loop, a missing image) fails the run.
            QStringList qmlWarnings;
            QObject::connect(view.engine(), &QQmlEngine::warnings, view.engine(),
                             [&qmlWarnings](const QList<QQmlError>& warnings) {
                                 for (const QQmlError& warning : warnings) {
                                     qmlWarnings << warning.toString();
                                 }
                             });
            locator.setEngine(view.engine());
            // What the graph's knobs read of the context, as the application publishes it.
            view.rootContext()->setContextProperty(QStringLiteral("appState"), &state);
            view.rootContext()->setContextProperty(QStringLiteral("screenInfo"), &screenInfo);
            view.rootContext()->setContextProperty(QStringLiteral("equaliser"), &equaliser);
            view.rootContext()->setContextProperty(QStringLiteral("compressor"), &compressor);
            view.setSource(QUrl::fromLocalFile(QStringLiteral(OMBREL_GRAPH_SCENE)));
            check(view.status() == QQuickView::Ready, QStringLiteral("the scene loads"));
            view.show();
            check(QTest::qWaitForWindowExposed(&view, 10000), QStringLiteral("the scene is shown"));
            check(OmbrelTest::waitForStillScene(&view, OmbrelTest::patientMs(5000)),
                  QStringLiteral("the scene comes to rest"));
            const QImage image = view.grabWindow();
            // The software renderer's picture (headless machines, no OpenGL) is kept apart.
            const QString file = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software")
                                     ? QStringLiteral("graphs-software.png")
                                     : QStringLiteral("graphs.png");
            check(!image.isNull() && image.save(QDir(folder).filePath(file)),
                  file + QStringLiteral(" is written"));

            auto* graph = view.rootObject()->findChild<Nestra::PEQGraph*>(QStringLiteral("peqGraph"));
            check(graph && graph->numActiveKnobs() == 3, QStringLiteral("equaliser: three knobs are shown"));
            if (graph) {
                const QColor composite("#33B5E5");
                // The composite outline where the maths puts it, away from the knobs.
                for (double hz : {40.0, 300.0, 2500.0, 12000.0}) {
                    const double db = 20.0 * equaliser.computeGain(float(hz));
                    const QPointF at = scenePoint(
                        graph, {graph->graphToScreenX(float(hz)), graph->graphToScreenY(float(db))});
                    check(countWhere(image, at, 2, compositeBlue) > 0,
                          QStringLiteral("equaliser: the composite at %1 Hz lies at %2 dB")
                              .arg(hz)
                              .arg(db, 0, 'f', 1));
                }
                // Above the 1 kHz peak and below the 120 Hz dip there is no curve.
                const QPointF above =
                    scenePoint(graph, {graph->graphToScreenX(1000), graph->graphToScreenY(18)});
                check(countWhere(image, above, 2, compositeBlue) == 0,
                      QStringLiteral("equaliser: nothing above the peak"));
                // The grid line at 100 Hz and the 0 dB line far from every band.
                const QPointF grid = scenePoint(graph, {graph->graphToScreenX(100) + 0.5, 10});
                check(countNear(image, grid, QColor("#3A4A5A").darker(200), 1, 12) > 0,
                      QStringLiteral("equaliser: the 100 Hz grid line"));
                const QPointF zero =
                    scenePoint(graph, {graph->graphToScreenX(25), graph->height() / 2 + 0.5});
                check(countNear(image, zero, composite, 1, 80) > 0,
                      QStringLiteral("equaliser: the 0 dB line"));
                // The selected band's hump is filled between 0 dB and its curve.
                const QPointF inside =
                    scenePoint(graph, {graph->graphToScreenX(1000), graph->graphToScreenY(4)});
                check(image.pixelColor(inside.toPoint()).blue() > 20,
                      QStringLiteral("equaliser: the 1 kHz band's hump is filled"));
            }

            auto* transfer = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("compressorGraph"));
            if (transfer) {
                // The line from the corner to the knee start, the bend, then a quarter as steep;
                // the region above it shaded, below it clear.
                const QColor line(50, 181, 228);
                check(countNear(image, scenePoint(transfer, {40, 40}), line, 2, 90) > 0,
                      QStringLiteral("compressor: the line below the knee"));
                check(countNear(image, scenePoint(transfer, {196, 124}), line, 3, 90) > 0,
                      QStringLiteral("compressor: the line reaches the right edge at its slope"));
                check(countNear(image, scenePoint(transfer, {150, 40}), QColor(28, 53, 59), 1, 30) > 0,
                      QStringLiteral("compressor: the region above the curve is shaded"));
                check(countNear(image, scenePoint(transfer, {50, 150}), QColor("#071c35"), 1, 10) > 0,
                      QStringLiteral("compressor: nothing below the curve"));
            }
            auto* dyn = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("dynController"));
            if (dyn) {
                // The input level 0.8 over the threshold 0.5 at ratio 8: output 0.5375.
                auto* dot = dyn->childItems().isEmpty() ? nullptr : dyn->childItems().last();
                check(dot && std::abs(dot->x() - 160) < 0.5 && std::abs(dot->y() - 200 * (1 - 0.5375)) < 0.5,
                      QStringLiteral("compressor plot: the level dot lies on the transfer line"));
                check(countNear(image, scenePoint(dyn, {50.5, 100}), QColor("#5A6A7A").darker(200), 1, 12) >
                          0,
                      QStringLiteral("compressor plot: the quarter grid line"));
            }

            auto* mixer = view.rootObject()->findChild<PEQGraphItem*>(QStringLiteral("mixerGraph"));
            if (mixer) {
                // The 1 kHz band's +12 dB: 60 % of the half height above the middle.
                const double half = mixer->height() / 2;
                const QPointF peak = scenePoint(mixer, {mixer->plotter()->xForFreq(1000), half - 0.6 * half});
                check(countNear(image, peak, QColor(0x33, 0xB5, 0xE5), 3, 60) > 0,
                      QStringLiteral("mixer equaliser: the resultant peaks at +12 dB at 1 kHz"));
                check(mixer->controlPoints().size() == 5,
                      QStringLiteral("mixer equaliser: five touch points"));
            }
            for (const QString& warning : qAsConst(qmlWarnings)) {
                qInfo("graph screenshots: QML warning: %s", qPrintable(warning));
            }
            check(qmlWarnings.isEmpty(), QStringLiteral("the scene logs no QML warning"));
        }
        lookup.setDevice(nullptr, false);
        result = failures;
    }
    Sarn::shutdown();
    return result;
}
