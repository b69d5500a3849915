#include "View/loudspeakers/PEQGraph.h"
#include "ApplicationState.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/FilterMath.h"
#include "Model/parameters/SVLookup.h"
#include "ScreenInfo.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Nestra;

namespace {

class DrawnPEQGraph : public PEQGraph
{
public:
    QSGNode* draw(QSGNode* old = nullptr) { return updatePaintNode(old, nullptr); }
};

// Positions 0..1 on a loudspeaker equaliser's axes (gain and Q linear, frequency logarithmic).
double gainPosition(double db)
{
    return FilterMath::normalizeLinearValue(db, FilterMath::m_minGain, FilterMath::m_maxGain);
}
double freqPosition(double hz)
{
    return FilterMath::normalizeLogValue(hz, FilterMath::m_minFreq, FilterMath::m_maxFreq);
}
double qPosition(double q)
{
    return FilterMath::normalizeLinearValue(q, FilterMath::m_minQ, FilterMath::m_maxQ);
}

// The (not bypassed) equaliser of an offline TarnF1 with its first band a +12 dB peak at 1 kHz, Q 1, drawn by
// a 600 by 300 graph whose knobs the test's QML engine makes.
class PEQGraphTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        // The graph belongs to the engine's screens, which make its knobs.
        QQmlEngine::setContextForObject(&graph, engine.rootContext());
        // What a knob reads of the context.
        engine.rootContext()->setContextProperty(QStringLiteral("appState"), &appState);
        engine.rootContext()->setContextProperty(QStringLiteral("screenInfo"), &screenInfo);
        eq = std::make_unique<EqModel>(EqModel::SpeakerBlock, nullptr);
        // The loudspeaker system is the proxies' outlet, as for a loudspeaker's own.
        lookup.setOutlet(m_speakers->valueOutlet());
        eq->attachProperties(lookup);
        lookup.setDevice(m_device.get(), false);
        eq->setBandGain(0, gainPosition(12));
        eq->setBandFreq(0, freqPosition(1000));
        eq->setBandQ(0, qPosition(1));
        eq->setBandFilterType(0, 0.0);
        eq->setBypassed(false); // a loudspeaker's equaliser starts bypassed
        graph.setSize({600, 300});
        graph.setHorizontalDivisions(Divisions);
        graph.setEqModel(eq.get());
    }
    void TearDown() override
    {
        graph.setEqModel(nullptr);
        lookup.setDevice(nullptr, false);
        LoudspeakerDeviceFixture::TearDown();
    }
    // The column nearest the frequency.
    static int column(double hz) { return int(std::lround(Divisions * freqPosition(hz))); }
    static double columnFreq(int c) { return 20.0 * std::pow(10.0, 3.0 * c / Divisions); }

    static constexpr int Divisions = 3000;
    ApplicationState appState;
    ScreenInfo screenInfo;
    QQmlEngine engine;
    SVLookup lookup;
    std::unique_ptr<EqModel> eq;
    DrawnPEQGraph graph;
};

} // namespace

TEST_F(PEQGraphTest, BindingMakesAKnobPerBandAndShowsTheBandsThatAreNotFlat)
{
    ASSERT_EQ(graph.knobs().size(), 8);
    for (const auto& knob : graph.knobs()) {
        ASSERT_TRUE(knob);
        EXPECT_EQ(knob->parentItem(), &graph);
    }
    EXPECT_EQ(graph.numActiveKnobs(), 1);
    EXPECT_EQ(graph.curBand(), 0);
    EXPECT_NEAR(graph.knobs()[0]->x(), 600 * freqPosition(1000), 0.5);
    EXPECT_NEAR(graph.knobs()[0]->y(), 300 * (1 - gainPosition(12)), 0.5);
    EXPECT_TRUE(graph.knobs()[0]->property("isCurrent").toBool());
    EXPECT_EQ(graph.yAxis().min, -24.0f);
    EXPECT_EQ(graph.yAxis().minor.size(), 9);

    // The same model again does nothing; none hides the knobs without a model signal.
    QSignalSpy changed(&graph, &PEQGraph::eqModelChanged);
    graph.setEqModel(eq.get());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(graph.numActiveKnobs(), 1);
    graph.setEqModel(nullptr);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(graph.numActiveKnobs(), 0);
    EXPECT_EQ(graph.eqModel(), nullptr);

    EqModel mixer(EqModel::MixerBlock, nullptr);
    graph.setEqModel(&mixer);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(graph.yAxis().min, -20.0f);
    EXPECT_EQ(graph.yAxis().max, 20.0f);
    EXPECT_EQ(graph.yAxis().minor, (QVector<float>{-20, -10, 0, 10, 20}));
    graph.setEqModel(nullptr);
}

TEST_F(PEQGraphTest, ColumnsFollowTheDesignMathsAndTheCompositeObeysTheBypass)
{
    ASSERT_TRUE(graph.computeColumns());
    const int bands = eq->numKnobs();
    const auto composite = [&](double hz) { return graph.columns()[size_t(column(hz))][size_t(bands) + 1]; };
    EXPECT_NEAR(composite(1000), 12.0, 0.02);
    EXPECT_NEAR(composite(500), 7.458, 0.02);
    EXPECT_NEAR(composite(2000), 7.458, 0.02);
    EXPECT_NEAR(composite(100), 0.607, 0.02);
    for (int c : {0, 700, 1699, 2500}) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(graph.columns()[size_t(c)][0], 20.0 * eq->computeGain(float(columnFreq(c))), 0.01);
    }

    eq->bypassSV().setValue(1.0);
    ASSERT_TRUE(graph.computeColumns());
    EXPECT_EQ(composite(1000), 0.0f);
    EXPECT_NEAR(graph.columns()[size_t(column(1000))][0], 12.0, 0.02);
}

TEST_F(PEQGraphTest, DrawsTheShownBandAsAHumpThenTheCompositeAndTheZeroLine)
{
    graph.setColor(Qt::black);
    graph.setCurveColor(QColor("#114966"));
    graph.setCompCurveColor(QColor("#33B5E5"));
    std::unique_ptr<QSGNode> root(graph.draw());
    const int grid = 1 + 28 + 9;
    ASSERT_EQ(root->childCount(), grid + 3);
    QSGNode* hump = root->childAtIndex(grid);
    ASSERT_EQ(hump->childCount(), 2);
    auto* fill = static_cast<QSGGeometryNode*>(hump->childAtIndex(0));
    EXPECT_EQ(fill->geometry()->vertexCount(), 2 * (Divisions + 1));
    auto* outline = static_cast<QSGGeometryNode*>(root->childAtIndex(grid + 1));
    EXPECT_EQ(outline->geometry()->vertexCount(), Divisions);
    EXPECT_EQ(graph.compCurveColor().alpha(), 150);
    // The composite's highest point is at 1 kHz, 12 dB up.
    const QSGGeometry::Point2D* points = outline->geometry()->vertexDataAsPoint2D();
    const auto top =
        std::min_element(points, points + Divisions, [](const auto& a, const auto& b) { return a.y < b.y; });
    EXPECT_NEAR(top->x, 600 * freqPosition(1000), 1.0);
    EXPECT_NEAR(top->y, 300 * (1 - gainPosition(12)), 0.5);
    auto* zero = static_cast<QSGSimpleRectNode*>(root->childAtIndex(grid + 2));
    EXPECT_EQ(zero->rect(), QRectF(0, 150, 600, 1));

    // Without bands only the background and the grid.
    DrawnPEQGraph empty;
    empty.setSize({600, 300});
    empty.setHorizontalDivisions(100);
    std::unique_ptr<QSGNode> bare(empty.draw());
    EXPECT_EQ(bare->childCount(), grid);
}

TEST_F(PEQGraphTest, TheColumnCountIsBoundedAndAnnouncedOnlyWhenItChanges)
{
    QSignalSpy changed(&graph, &PEQGraph::horizontalDivisionsChanged);
    graph.setHorizontalDivisions(Divisions);
    EXPECT_EQ(changed.count(), 0);
    // A runaway width must not become a runaway allocation.
    graph.setHorizontalDivisions(std::numeric_limits<int>::max());
    EXPECT_EQ(graph.horizontalDivisions(), PEQGraph::MaxHorizontalDivisions);
    EXPECT_EQ(changed.count(), 1);
    std::unique_ptr<QSGNode> root(graph.draw());
    EXPECT_GT(root->childCount(), 0);
    graph.setHorizontalDivisions(-5);
    EXPECT_EQ(graph.horizontalDivisions(), 0);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(PEQGraphTest, APressNearZeroDecibelsShowsTheFirstHiddenKnob)
{
    graph.flattenAll();
    EXPECT_EQ(graph.numActiveKnobs(), 0);
    EXPECT_EQ(graph.curBand(), -1);

    EXPECT_EQ(graph.addKnobAtPos(100, graph.graphToScreenY(2.0f)), nullptr);
    QSignalSpy selected(&graph, &PEQGraph::curBandChanged);
    QQuickItem* knob = graph.addKnobAtPos(300, graph.graphToScreenY(1.0f));
    ASSERT_EQ(knob, graph.knobs()[0].data());
    EXPECT_TRUE(knob->isVisible());
    EXPECT_EQ(graph.curBand(), 0);
    EXPECT_EQ(selected.count(), 1);
    // Placed where pressed, although the model moves a flat band it selects to its home.
    EXPECT_NEAR(eq->getBandFreq(0), 0.5, 0.002);
    EXPECT_NEAR(knob->x(), 300, 1.0);
    EXPECT_EQ(knob->y(), 150);

    for (const auto& other : graph.knobs()) {
        other->setVisible(true);
    }
    EXPECT_EQ(graph.addKnobAtPos(100, 150), nullptr);
}

TEST_F(PEQGraphTest, AKnobDragEditsTheSelectedBandAndStopsAtTheStateVariablesLimit)
{
    QSignalSpy edits(eq.get(), &EqModel::eqParameterChanged);
    const QPointF at(graph.knobs()[0]->x(), graph.knobs()[0]->y());
    graph.setInternalParamsFromKnobPos(0, at.x() + 0.2, at.y() - 0.2); // under 0.001 of the axes
    EXPECT_EQ(edits.count(), 0);

    // The top of the graph is +24 dB; the loudspeaker's gain stops at +20 dB.
    graph.setInternalParamsFromKnobPos(0, 900, -50);
    EXPECT_NEAR(eq->getBandGain(0), gainPosition(20), 0.002);
    EXPECT_NEAR(eq->getBandFreq(0), freqPosition(20000), 0.002);
    graph.setInternalParamsFromKnobPos(0, -10, 400);
    EXPECT_NEAR(eq->getBandGain(0), gainPosition(-20), 0.002);
    EXPECT_NEAR(eq->getBandFreq(0), 0.0, 0.002);

    // The knob component's own signals reach the graph: a move edits, a press selects.
    QQuickItem* knob = graph.knobs()[2];
    ASSERT_TRUE(
        QMetaObject::invokeMethod(knob, "knobmove", Q_ARG(int, 2), Q_ARG(double, 300), Q_ARG(double, 150)));
    EXPECT_NEAR(eq->getBandFreq(0), 0.5, 0.002);
    EXPECT_NEAR(eq->getBandGain(0), 0.5, 0.002);
    ASSERT_TRUE(QMetaObject::invokeMethod(knob, "knobSelect", Q_ARG(int, 2)));
    EXPECT_EQ(graph.curBand(), 2);
    EXPECT_TRUE(knob->isVisible());
}

// Knobs do not move themselves: a proposal places the selected knob where the band then is,
// also where the band stops at its state variable's limit.
TEST_F(PEQGraphTest, AProposalPlacesTheSelectedKnobAtTheBandsNewValues)
{
    QQuickItem* knob = graph.knobs()[0];
    graph.setInternalParamsFromKnobPos(0, 450, 100);
    EXPECT_NEAR(knob->x(), 450, 1.0);
    EXPECT_NEAR(knob->y(), 100, 1.0);
    graph.setInternalParamsFromKnobPos(0, 900, -50); // +24 dB and beyond; the band stops at +20 dB
    EXPECT_NEAR(knob->x(), 600, 1.0);
    EXPECT_NEAR(knob->y(), 150 - 150 * 20.0 / 24.0, 1.0);
}

TEST(PEQGraphMixerTest, TheDeEsserKnobMapsTheLowerHalfBetweenTwoAndFifteenKilohertz)
{
    EqModel mixer(EqModel::MixerBlock, nullptr);
    PEQGraph graph;
    graph.setSize({600, 300});
    graph.setEqModel(&mixer);
    mixer.setSelectedBand(5);
    struct Case
    {
        double x, y;
        double threshold, freq;
    };
    const Case cases[] = {
        {300, 300, 0.0, 0.0}, // bottom, left of 2 kHz
        {300, 150, 1.0, 0.0}, // the 0 dB line
        {300, 10, 1.0, 0.0},  // the upper half stops at the 0 dB line
        {599, 225, 0.5, 1.0}, // right of 15 kHz
        {600 * (EqModel::Norm2kHz + EqModel::Norm15kHz) / 2, 225, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        graph.setInternalParamsFromKnobPos(0, c.x, c.y);
        EXPECT_NEAR(mixer.getDSThreshold(), c.threshold, 1e-3);
        EXPECT_NEAR(mixer.getDSFreq(), c.freq, 1e-3);
    }
    graph.setEqModel(nullptr);
}
