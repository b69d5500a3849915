/*
 * Checks the geometry of the plotting items by comparing pixel positions with values worked out by
 * hand. The plain graph is tested through its conversions and through the scene graph nodes it
 * builds. The painted items are drawn into an image whose pixels are then read. The dynamics
 * controller is tested together with a compressor model: moving a knob writes to the model, and
 * the model's values in turn place the signal dot. Item sizes are round numbers so that a
 * normalised value turns into pixels by simple multiplication.
 */
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/DynamicController.h"
#include "View/cpp/BrushedRectangle.h"
#include "View/cpp/CompressorGraphItem.h"
#include "View/cpp/Graph.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSGSimpleRectNode>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

using namespace Nestra;

namespace {

// A plot with the equaliser's axes: 20 Hz to 20 kHz across, -24 to +24 dB up, and its
// drawing reachable.
class TestGraph : public Graph
{
public:
    // The sizes keep the sums easy. The x axis spans three decades over 300 pixels, so 100 pixels
    // each. The y axis spans 48 dB over 200 pixels, which puts 0 dB at 100.
    TestGraph()
    {
        m_x.logScale = 1;
        m_x.min = 20;
        m_x.max = 20000;
        m_x.minor = {200, 1000};
        m_x.major = {2000};
        m_y.min = -24;
        m_y.max = 24;
        m_y.minor = {0};
        setSize({300, 200});
    }
    // Opens up the protected paint step. With no old node it returns a new root, which the caller
    // must delete; given an earlier root, it draws into that one again.
    QSGNode* draw(QSGNode* old = nullptr) { return updatePaintNode(old, nullptr); }
};

// The rectangles a drawn tree holds, in order.
QList<QSGSimpleRectNode*> rects(QSGNode* root)
{
    // Only direct children are gathered, and the cast is unchecked. It holds as long as the graph
    // adds nothing but simple rectangles under its root.
    QList<QSGSimpleRectNode*> found;
    for (QSGNode* child = root->firstChild(); child; child = child->nextSibling()) {
        found.append(static_cast<QSGSimpleRectNode*>(child));
    }
    return found;
}

} // namespace

TEST(GraphTest, ConvertsBetweenGraphValuesPixelsAndNormalisedPositions)
{
    TestGraph graph;
    // 200 is one decade above 20, so it lies a third of the way across: pixel 100 of 300.
    EXPECT_NEAR(graph.graphToScreenX(200), 100.0, 1e-3);
    EXPECT_NEAR(graph.screenToGraphX(100), 200.0, 1e-2);
    EXPECT_FLOAT_EQ(graph.graphToScreenY(24), 0);
    EXPECT_FLOAT_EQ(graph.graphToScreenY(0), 100);
    EXPECT_FLOAT_EQ(graph.graphToScreenY(-24), 200);
    // Screen y runs downwards from the maximum: 24 - 50 / 200 * 48 = 12.
    EXPECT_FLOAT_EQ(graph.screenToGraphY(50), 12);
    EXPECT_DOUBLE_EQ(graph.normValToScreenX(0.25), 75);
    // Normalised y counts from the bottom, so 0.25 gives (1 - 0.25) * 200 = 150.
    EXPECT_DOUBLE_EQ(graph.normValToScreenY(0.25), 150);

    // Normalised positions stop at the edges; graph values do not.
    EXPECT_EQ(graph.screenToNormValX(-10), 0.0f);
    EXPECT_EQ(graph.screenToNormValX(310), 1.0f);
    EXPECT_EQ(graph.screenToNormValY(250), 0.0f);
    EXPECT_LT(graph.screenToGraphX(-10), 20.0f);
    EXPECT_GT(graph.screenToGraphX(310), 20000.0f);

    // 2000 is two decades up, hence 200 pixels. 12 dB is a quarter of the way down, hence 50.
    const QVector2D screen = graph.graphToScreen({2000, 12});
    EXPECT_NEAR(screen.x(), 200.0, 1e-3);
    EXPECT_NEAR(screen.y(), 50.0, 1e-3);
}

TEST(GraphTest, DrawsBackgroundThenGridLinesByWeightAndNothingWithoutAxes)
{
    TestGraph graph;
    graph.setColor(Qt::black);
    graph.setPrimaryLineColor(QColor(200, 100, 50));
    // The test owns the root. Later draws must hand back this same node, or the pointer held here
    // would no longer be the tree in use.
    std::unique_ptr<QSGNode> root(graph.draw());
    const auto drawn = rects(root.get());
    // The background, one major and two minor x lines, and one minor y line. The major y list is
    // empty.
    ASSERT_EQ(drawn.size(), 5);
    EXPECT_EQ(drawn[0]->rect(), QRectF(0, 0, 300, 200));
    EXPECT_EQ(drawn[0]->color(), QColor(Qt::black));
    // Major x line first (width 2, full colour), then the minor ones, darker.
    EXPECT_NEAR(drawn[1]->rect().left(), 300.0 * 2.0 / 3.0, 1e-3);
    EXPECT_EQ(drawn[1]->rect().width(), 2);
    EXPECT_EQ(drawn[1]->rect().height(), 200);
    EXPECT_EQ(drawn[1]->color(), QColor(200, 100, 50));
    EXPECT_NEAR(drawn[2]->rect().left(), 100.0, 1e-3);
    EXPECT_EQ(drawn[2]->rect().width(), 1);
    // In Qt a factor of 200 halves the brightness.
    EXPECT_EQ(drawn[2]->color(), QColor(200, 100, 50).darker(200));
    // The 0 dB line is a horizontal band starting at mid-height.
    EXPECT_EQ(drawn[4]->rect(), QRectF(0, 100, 300, 1));

    // A redraw into the same root replaces what was there.
    QSGNode* again = graph.draw(root.get());
    EXPECT_EQ(again, root.get());
    EXPECT_EQ(again->childCount(), 5);

    // Hiding the axes removes the background too. The root itself stays, so it can be drawn into
    // again.
    graph.setShowAxes(false);
    graph.draw(root.get());
    EXPECT_EQ(root->childCount(), 0);
}

TEST(GraphTest, ColourWritesAlwaysAnnounceAndTheOtherFlagsOnlyStore)
{
    TestGraph graph;
    QSignalSpy color(&graph, &Graph::colorChanged);
    graph.setProperty("color", QColor(Qt::red));
    // The same red a second time still counts, so listeners may hear of a colour that did not
    // change.
    graph.setProperty("color", QColor(Qt::red));
    EXPECT_EQ(color.count(), 2);

    QSignalSpy bands(&graph, &Graph::numBandsChanged);
    QSignalSpy knobs(&graph, &Graph::showKnobsChanged);
    graph.setProperty("numBands", 5);
    graph.setProperty("showKnobs", true);
    EXPECT_EQ(graph.numBands(), 5);
    EXPECT_TRUE(graph.showKnobs());
    EXPECT_EQ(bands.count() + knobs.count(), 0);
}

TEST(BrushedRectangleTest, FillsWholePixelsWithTheDarkHatchByDefault)
{
    BrushedRectangle item;
    EXPECT_EQ(item.brush().style(), Qt::BDiagPattern);
    EXPECT_EQ(item.brush().color(), QColor(0x26, 0x26, 0x26));

    item.setSize({100.7, 50.2});
    item.setBrush(QBrush(Qt::white));
    // Larger than the item, so that paint spilling past its edge would land on a pixel that can be
    // checked.
    QImage image(110, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    // A size of 100.7 by 50.2 fills 100 by 50 pixels. (99, 49) is the last one inside, while
    // column 100 and row 50 must stay transparent.
    EXPECT_EQ(image.pixelColor(99, 49), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 25).alpha(), 0);
    EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0);
}

namespace {

class DynamicControllerTest : public ::testing::Test
{
protected:
    // With this size and threshold, the threshold sits at x = 100 and y = 50 in item pixels.
    void SetUp() override
    {
        item.setSize({200, 100});
        item.setCompModel(&model);
        model.setThreshold(0.5);
    }
    // Declared before the item, so it is destroyed after it and the item does not outlive its
    // model.
    CompressorModel model;
    DynamicController item;
};

} // namespace

TEST_F(DynamicControllerTest, RatioKnobHeightGivesTheSlopeAboveTheThreshold)
{
    struct Case
    {
        double normHeight;
        double normRatio;
    };
    // The knob's height above the threshold, divided by the room left above it, is the slope, and
    // the ratio is its inverse. For 0.75 that is 0.25 / 0.5, so ratio 2. Ratios 2 to 32 map
    // linearly onto 0 to 1, so ratio 8 gives (8 - 2) / 30 = 0.2.
    const Case cases[] = {
        {0.75, 0.0},           // ratio 2
        {0.5 + 0.5 / 8, 0.2},  // ratio 8
        {0.9, 0.0},            // flatter than 2: kept at 2
        {0.5, 1.0},            // at the threshold: 32
        {0.2, 1.0},            // below it: 32
        {0.5 + 0.5 / 40, 1.0}, // steeper than 32: kept at 32
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normHeight);
        QSignalSpy ratio(&item, &DynamicController::normRatioChanged);
        // Turns a height from the bottom into the item's y from the top: 0.75 becomes 25.
        item.setKnobGraphPosition(0, 0, (1.0 - c.normHeight) * 100);
        EXPECT_NEAR(model.normRatio(), c.normRatio, 1e-6);
        EXPECT_NEAR(item.normRatio(), c.normRatio, 1e-6);
        // One signal per knob move, even if the result is unchanged: the last two rows repeat the
        // 1.0 of the row before them.
        EXPECT_EQ(ratio.count(), 1);
    }
}

TEST_F(DynamicControllerTest, ThresholdKnobIsClampedToTheItem)
{
    QSignalSpy threshold(&item, &DynamicController::normThresholdChanged);
    // Knob 1 is the threshold and takes its value from x. 250 / 200 would be 1.25 and is held at
    // 1.0, while 50 gives 0.25.
    item.setKnobGraphPosition(1, 250, 0);
    EXPECT_EQ(model.threshold(), 1.0);
    item.setKnobGraphPosition(1, 50, 0);
    EXPECT_EQ(model.threshold(), 0.25);
    EXPECT_EQ(threshold.count(), 2);
    EXPECT_EQ(threshold.last().at(0).toDouble(), 0.25);
}

TEST_F(DynamicControllerTest, SignalDotFollowsTheDiagonalThenTheRatio)
{
    QQuickItem dot;
    item.createSigLevelDot(&dot);
    EXPECT_EQ(dot.parentItem(), &item);
    model.setNormRatio(0.0); // ratio 2

    // Below the threshold output equals input: x = 0.3 * 200 = 60 and y = (1 - 0.3) * 100 = 70.
    item.setInputSignalLevel(0.3);
    EXPECT_NEAR(dot.x(), 60, 1e-4);
    EXPECT_NEAR(dot.y(), 70, 1e-4);

    // The output is 0.5 + 0.4 / 2 = 0.7, so y = 30.
    item.setInputSignalLevel(0.9); // 0.4 above the threshold rises 0.2
    EXPECT_NEAR(dot.x(), 180, 1e-4);
    EXPECT_NEAR(dot.y(), 30, 1e-4);
}

TEST_F(DynamicControllerTest, WithoutAModelNothingMovesAndStoredOnlyValuesStaySilent)
{
    DynamicController bare;
    bare.setSize({200, 100});
    QSignalSpy threshold(&bare, &DynamicController::normThresholdChanged);
    // Values live in the model, so without one the write is dropped silently and reading back
    // gives 0.
    bare.setNormThreshold(0.3);
    bare.setKnobGraphPosition(0, 0, 10);
    EXPECT_EQ(bare.normThreshold(), 0.0);
    EXPECT_EQ(threshold.count(), 0);
    EXPECT_FALSE(bare.showAxes());

    QSignalSpy mindb(&bare, &DynamicController::mindbChanged);
    QSignalSpy maxRatio(&bare, &DynamicController::maxRatioChanged);
    bare.setProperty("mindb", -60.0f);
    bare.setProperty("maxRatio", 10.0f);
    EXPECT_EQ(mindb.count() + maxRatio.count(), 0);
    EXPECT_EQ(bare.property("mindb").toFloat(), -60.0f);
}

TEST_F(DynamicControllerTest, ModelIsKeptGuardedAndColoursSet)
{
    EXPECT_EQ(item.compModel(), &model);
    EXPECT_EQ(item.color(), QColor(Qt::transparent));
    EXPECT_EQ(item.borderColor(), QColor(64, 64, 64));
    auto gone = std::make_unique<CompressorModel>();
    item.setCompModel(gone.get());
    // Destroying the model must clear the item's pointer. The write that follows would otherwise
    // reach a dead object.
    gone.reset();
    EXPECT_EQ(item.compModel(), nullptr);
    item.setNormRatio(0.5);
    EXPECT_EQ(item.normRatio(), 0.0);
}

namespace {

// Starts from solid black, so a pixel the item left alone reads as exactly black.
QImage paintCompressor(CompressorGraphItem& item)
{
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

} // namespace

TEST(CompressorGraphItemTest, CurveTurnsAtTheKneeWithTheGivenSlope)
{
    CompressorGraphItem item;
    item.setSize({200, 100});
    item.setThreshold(0.5);
    // The knee is centred on the threshold: 0.2 wide around 0.5 runs from 0.4 to 0.6, which is x =
    // 80 to 120.
    item.setKneeWidth(0.2);
    item.setRatioSlope(0.25);

    // Hard knee: the corner is at the knee start and the line runs from there to the right
    // edge, missing (t·W, t·H).
    const QPainterPath hard = item.curve(200, 100);
    // A start point and two lines. As the second line runs straight from (80, 40) to (200, 75), it
    // passes x = 100 at about 45.8 and not at 50.
    ASSERT_EQ(hard.elementCount(), 3);
    EXPECT_EQ(QPointF(hard.elementAt(1)), QPointF(80, 40));
    EXPECT_EQ(QPointF(hard.elementAt(2)), QPointF(200, 50 + 0.25 * 100));

    item.setSoftKnee(true);
    const QPainterPath soft = item.curve(200, 100);
    ASSERT_EQ(soft.elementCount(), 6); // the bend is stored as a cubic: three elements
    // Element 4 ends the bend, at the end of the knee and still on the diagonal. The last line
    // starts from there.
    EXPECT_EQ(QPointF(soft.elementAt(4)), QPointF(120, 60));
    EXPECT_EQ(QPointF(soft.elementAt(5)), QPointF(200, 75));

    // The soft knee is still on but has no width, so the bend shrinks to the threshold point
    // itself.
    item.setKneeWidth(0);
    const QPainterPath point = item.curve(200, 100);
    EXPECT_EQ(point.pointAtPercent(0.0), QPointF(0, 0));
    EXPECT_EQ(QPointF(point.elementAt(1)), QPointF(100, 50));

    // The line is drawn where the curve says and the region above it shaded.
    const QImage image = paintCompressor(item);
    int lineBlue = 0;
    // The curve passes (50, 25). A few rows around it are searched, because smoothing may spread
    // the line over neighbouring pixels.
    for (int y = 23; y <= 27; ++y) {
        lineBlue = std::max(lineBlue, image.pixelColor(50, y).blue());
    }
    EXPECT_GT(lineBlue, 150);
    EXPECT_EQ(image.pixelColor(50, 90), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(150, 10), QColor(Qt::black));
}

TEST(CompressorGraphItemTest, SettersIgnoreFuzzyEqualValuesAndRepaintOnChange)
{
    CompressorGraphItem item;
    item.setThreshold(0.5);
    QSignalSpy threshold(&item, &CompressorGraphItem::thresholdChanged);
    // A relative difference of about 1e-13, below the 1e-12 that qFuzzyCompare lets pass for
    // doubles.
    item.setThreshold(0.5 + 0.5e-13);
    EXPECT_EQ(threshold.count(), 0);
    item.setThreshold(0.6);
    EXPECT_EQ(threshold.count(), 1);

    item.setGateThreshold(0.0);
    QSignalSpy gate(&item, &CompressorGraphItem::gateThresholdChanged);
    // A relative comparison has no tolerance around 0, so even the tiniest value differs from it.
    item.setGateThreshold(1e-300); // a change from 0 counts
    EXPECT_EQ(gate.count(), 1);

    QSignalSpy knee(&item, &CompressorGraphItem::softKneeChanged);
    item.setSoftKnee(item.softKnee());
    EXPECT_EQ(knee.count(), 0);
}
