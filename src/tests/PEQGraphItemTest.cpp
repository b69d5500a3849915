/*
 * Checks how a graph item turns reported band values and measurement strings into curves, touch
 * points, paths and pixels. Normalised values go into the item, its plotter computes curves from
 * them, and the tests read the result back as curves, path elements or colours of a painted image.
 * Expected positions mostly come from the plotter itself, so they follow the item's size. On the
 * default height of 200 pixels, 20 dB takes 100 pixels on either side of the middle line.
 */
#include "View/cpp/PEQGraphItem.h"
#include "Model/parameters/PEQCurvePlotter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>

namespace {

// Normalised values as the mixer reports them: frequency 20 Hz * 1100^v, gain 40 v - 20 dB,
// Q 0.05 * 300^v.
double reportedFreq(double hz)
{
    // Inverse of the frequency formula: 1000 Hz gives ln 50 / ln 1100, about 0.559.
    return std::log(hz / 20.0) / std::log(1100.0);
}
double reportedGain(double db)
{
    // 12 dB gives 32 / 40 = 0.8, and 0 dB gives 0.5.
    return (db + 20.0) / 40.0;
}
double reportedQ(double q)
{
    return std::log(q / 0.05) / std::log(300.0);
}

QString flatMeasurement(int values, float db = 0.0f)
{
    QStringList parts;
    for (int i = 0; i < values; ++i) {
        parts << QString::number(db);
    }
    return parts.join(QLatin1Char(' '));
}

// An item of the given size with three peaking bands, the first +12 dB at 1 kHz, Q 1.
struct Graph
{
    explicit Graph(qreal width, qreal height = 200)
    {
        item.setSize({width, height});
        item.setBandCount(3);
        item.setFilters({PEQGraphItem::Peaking, PEQGraphItem::Peaking, PEQGraphItem::Peaking});
        // Count and filters go in first because completion sets up the plotter's bands from them;
        // the values follow, since they need existing bands.
        item.componentCompleted();
        item.setValue(0, QStringLiteral("freq"), reportedFreq(1000), true);
        item.setValue(0, QStringLiteral("q"), reportedQ(1), true);
        item.setValue(0, QStringLiteral("gain"), reportedGain(12), true);
    }
    QImage paint()
    {
        QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32);
        // A new QImage has undefined pixels, and the colour checks count on black wherever nothing
        // is drawn.
        image.fill(Qt::black);
        QPainter painter(&image);
        item.paint(&painter);
        return image;
    }
    PEQGraphItem item;
};

} // namespace

TEST(PEQGraphItemTest, MeasurementGridDoublesEveryFortyEightPointsFromTwentyHertz)
{
    struct Point
    {
        int index;
        float hz;
    };
    // The doubling is nominal: 160 is followed by 315 and 630 by 1250, so a plain multiplication
    // by two would miss these entries.
    const Point points[] = {{0, 0.0f},      {77, 7.7f},      {143, 20.0f},    {191, 40.0f},   {239, 80.0f},
                            {287, 160.0f},  {335, 315.0f},   {383, 630.0f},   {431, 1250.0f}, {479, 2500.0f},
                            {527, 5000.0f}, {575, 10000.0f}, {623, 20000.0f}, {671, 40000.0f}};
    for (const Point& point : points) {
        EXPECT_FLOAT_EQ(PEQGraphItem::measurementFrequency(point.index), point.hz) << point.index;
    }
    for (int i = 1; i < PEQGraphItem::GridPoints; ++i) {
        ASSERT_LT(PEQGraphItem::measurementFrequency(i - 1), PEQGraphItem::measurementFrequency(i)) << i;
    }
    // The neighbours of 20 Hz lie a 48th of an octave away: 20 * 2^(-1/48) is about 19.71 and 20 *
    // 2^(1/48) about 20.29.
    EXPECT_NEAR(PEQGraphItem::measurementFrequency(142), 19.7f, 0.05f);
    EXPECT_NEAR(PEQGraphItem::measurementFrequency(144), 20.3f, 0.05f);
}

TEST(PEQGraphItemTest, BandsAreSetUpOnceFromTheFiltersAndValuesOutsideThemAreIgnored)
{
    PEQGraphItem item;
    item.setSize({300, 200});
    QSignalSpy count(&item, &PEQGraphItem::bandCountChanged);
    item.setBandCount(2);
    item.setBandCount(2);
    EXPECT_EQ(count.count(), 1);
    item.setFilters({PEQGraphItem::HighPass2, PEQGraphItem::Peaking});
    item.componentCompleted();
    // Two bands plus the resultant.
    ASSERT_EQ(item.curves().size(), 3);
    EXPECT_EQ(item.plotter()->calculator().band(0).type, int(PEQGraphItem::HighPass2));
    // A pass filter's level is fixed just above 0 dB, so it is drawn.
    EXPECT_NEAR(item.plotter()->calculator().band(0).gain, 0.04, 1e-9);

    const auto before = item.curves();
    // With two bands, 2 is the first index past the end, though it is also the resultant's place
    // in the curve list.
    item.setValue(2, QStringLiteral("gain"), 0.9, true);
    item.setValue(-1, QStringLiteral("gain"), 0.9, true);
    EXPECT_EQ(item.curves(), before);

    // A count set after completion no longer reaches the plotter.
    item.setBandCount(5);
    EXPECT_EQ(item.plotter()->bandCount(), 2);
}

TEST(PEQGraphItemTest, PaintsTheBandsFillAndTheResultantWhereThePlotterPutsThem)
{
    Graph graph(600);
    const QImage image = graph.paint();
    const int x = int(std::lround(graph.item.plotter()->xForFreq(1000)));
    // 12 dB of a 100 pixel half-height for 20 dB: the resultant peaks 60 pixels above the middle.
    int top = -1;
    // Scans downwards from the top edge and stops at the first bright pixel; if none is found, top
    // stays -1 and the check below fails.
    for (int y = 0; y < 100 && top < 0; ++y) {
        if (image.pixelColor(x, y).blue() > 180) {
            top = y;
        }
    }
    EXPECT_NEAR(top, 40, 2);
    // Row 80 lies between the peak at 40 and the middle line at 100, so it shows the fill; row
    // 120, below the line, must stay background.
    const QColor fill = image.pixelColor(x, 80);
    EXPECT_GT(fill.blue(), 40);
    EXPECT_EQ(image.pixelColor(x, 120), QColor(Qt::black));
    // Far from the band the curve lies on the middle line.
    EXPECT_GT(image.pixelColor(int(graph.item.plotter()->xForFreq(30)), 99).blue(), 100);
}

TEST(PEQGraphItemTest, TouchPointsAreAnnouncedOnlyWhenTheyMove)
{
    Graph graph(600);
    QSignalSpy points(&graph.item, &PEQGraphItem::controlPointsChanged);
    graph.paint();
    ASSERT_EQ(points.count(), 1);
    EXPECT_EQ(graph.item.controlPoints().size(), 3);
    EXPECT_NEAR(graph.item.controlPoints()[0].toPointF().x(), graph.item.plotter()->xForFreq(1000), 0.5);
    graph.paint();
    EXPECT_EQ(points.count(), 1);
    // Band 1 moves sideways although it has no gain, which is enough for one more announcement.
    graph.item.setValue(1, QStringLiteral("freq"), 0.2, true);
    graph.paint();
    EXPECT_EQ(points.count(), 2);
}

TEST(PEQGraphItemTest, MeasurementCurvesNeedAValueForEveryDrawnPoint)
{
    Graph graph(600);
    // 624 values reach index 623, which is 20 kHz on the grid, yet a string this short yields no
    // path at all rather than a shortened one.
    graph.item.setRoomCurveString(flatMeasurement(624, -3));
    graph.item.setTargetCurveString(flatMeasurement(624));
    EXPECT_TRUE(graph.item.roomPath(200).isEmpty());
    EXPECT_TRUE(graph.item.targetPath(200).isEmpty());
    EXPECT_TRUE(graph.item.finalResponsePath(200).isEmpty());

    graph.item.setRoomCurveString(flatMeasurement(PEQGraphItem::GridPoints, -3));
    graph.item.setTargetCurveString(flatMeasurement(PEQGraphItem::GridPoints));
    EXPECT_FALSE(graph.item.roomPath(200).isEmpty());
    EXPECT_FALSE(graph.item.targetPath(200).isEmpty());
    // The final response stays when the room curve is hidden.
    graph.item.setShowRoomCurve(false);
    EXPECT_TRUE(graph.item.roomPath(200).isEmpty());
    const QPainterPath final = graph.item.finalResponsePath(200);
    ASSERT_FALSE(final.isEmpty());
    // Room -3 dB plus the band's +12 dB at 1 kHz: 9 dB above the middle, 45 pixels.
    const float x1k = graph.item.plotter()->xForFreq(1000);
    bool seen = false;
    for (int i = 0; i < final.elementCount(); ++i) {
        if (std::abs(final.elementAt(i).x - x1k) < 0.5) {
            // yForGain() grows downwards with its argument, so a level of +9 dB is passed as -9:
            // 100 - 45 = 55.
            EXPECT_NEAR(final.elementAt(i).y, graph.item.plotter()->yForGain(-9), 1.0);
            seen = true;
        }
    }
    // Without this, a path with no element near 1 kHz would pass unchecked.
    EXPECT_TRUE(seen);
}

TEST(PEQGraphItemTest, ANarrowGraphsFinalResponseStaysInsideTheResultant)
{
    for (qreal width : {73.0, 40.0, 10.0}) {
        SCOPED_TRACE(width);
        Graph graph(width);
        graph.item.setRoomCurveString(flatMeasurement(PEQGraphItem::GridPoints, 2));
        // A resultant of 10 pixels (2 dB on a 200 pixel graph) rising to 40 (8 dB) at its last
        // pixel.
        QMap<float, float> resultant;
        for (int x = 0; x < int(width); ++x) {
            resultant.insert(float(x), x + 1 < int(width) ? 10.0f : 40.0f);
        }
        // Hand-made curves replace those computed from the bands, so the expected levels are
        // exact; the resultant is the last in the list.
        graph.item.onCurvesChanged({resultant, resultant});
        const QPainterPath final = graph.item.finalResponsePath(200);
        ASSERT_FALSE(final.isEmpty());
        // The grid points right of the resultant's last pixel take its last value.
        const int lastGrid = final.elementCount() - 2;
        ASSERT_GE(final.elementAt(lastGrid).x, resultant.lastKey());
        // Room 2 dB plus 40 pixels * 20 / 100 = 8 dB makes 10 dB; at the first grid point it is 2
        // + 2 = 4 dB.
        EXPECT_FLOAT_EQ(float(final.elementAt(lastGrid).y), graph.item.plotter()->yForGain(-2.0f - 8.0f));
        EXPECT_FLOAT_EQ(float(final.elementAt(1).y), graph.item.plotter()->yForGain(-2.0f - 2.0f));
        EXPECT_EQ(final.elementAt(final.elementCount() - 1).x, resultant.lastKey());
        // No pixel is compared here; painting just has to complete at this width.
        graph.paint();
    }
}
