#include "Model/parameters/PEQCurvePlotter.h"

#include <QSignalSpy>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// A plotter of three bands on a 200 x (2 x 100) pixel graph.
class PEQCurvePlotterTest : public ::testing::Test
{
protected:
    void SetUp() override { m_plotter.init(QString(), 3); }

    void place() { m_plotter.setBoundRectangle(QRectF(0, 0, 200, 100)); }

    const CurveCalculator::Band& band(int i) const { return m_plotter.calculator().band(i); }

    PEQCurvePlotter m_plotter;
};

// Normalised positions of 1 kHz on the 20 Hz..22 kHz axis.
const double Norm1k = std::log(1000.0 / 20.0) / std::log(1100.0);

} // namespace

TEST_F(PEQCurvePlotterTest, ReportedValuesBecomeBandParameters)
{
    struct Case
    {
        const char* param;
        double val;
        double expected;
        double CurveCalculator::Band::*field;
    };
    const Case cases[] = {
        {"freq", 0.5, 663.32, &CurveCalculator::Band::freq},
        {"freq", 0.0, 20.0, &CurveCalculator::Band::freq},
        {"freq", 1.0, 22000.0, &CurveCalculator::Band::freq},
        {"q", 0.5, 0.86603, &CurveCalculator::Band::q},
        {"q", 0.0, 0.05, &CurveCalculator::Band::q},
        {"q", 1.0, 15.0, &CurveCalculator::Band::q},
        {"gain", 0.8, 12.0, &CurveCalculator::Band::gain},
        {"gain", 0.0, -20.0, &CurveCalculator::Band::gain},
        {"slope", 0.25, 0.25, &CurveCalculator::Band::slope},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.param) + " " + std::to_string(c.val));
        m_plotter.onValueChanged(1, QString::fromLatin1(c.param), c.val, true);
        EXPECT_NEAR(band(1).*c.field, c.expected, std::fabs(c.expected) * 1e-5);
    }

    // A low- or high-pass band keeps a token gain, so that its curve is drawn.
    m_plotter.onValueChanged(2, QStringLiteral("type"), 4.0, true);
    m_plotter.onValueChanged(2, QStringLiteral("gain"), 0.7, true);
    EXPECT_EQ(band(2).type, CurveCalculator::HighPass);
    EXPECT_DOUBLE_EQ(band(2).gain, 0.03999999999999915);

    // A shelf that no slope was reported for is still drawn as a shelf.
    place();
    m_plotter.onValueChanged(0, QStringLiteral("type"), CurveCalculator::LowShelf, true);
    m_plotter.onValueChanged(0, QStringLiteral("freq"), Norm1k, true);
    m_plotter.onValueChanged(0, QStringLiteral("gain"), 0.65, true); // +6 dB
    EXPECT_NEAR(m_plotter.curves().at(0).first(), 30.0, 1.0);
    EXPECT_NEAR(m_plotter.curves().at(0).last(), 0.0, 1.0);

    // Only values from the device count; unknown names and bands, and non-numbers, are ignored.
    m_plotter.onValueChanged(0, QStringLiteral("gain"), 0.9, false);
    m_plotter.onValueChanged(0, QStringLiteral("Gain"), 0.9, true);
    m_plotter.onValueChanged(7, QStringLiteral("gain"), 0.9, true);
    m_plotter.onValueChanged(0, QStringLiteral("gain"), std::nan(""), true);
    EXPECT_NEAR(band(0).gain, 6.0, 1e-9);
}

TEST_F(PEQCurvePlotterTest, CurvesFollowTheGeometryAndTheValues)
{
    QSignalSpy changed(&m_plotter, &PEQCurvePlotter::curvesChanged);
    m_plotter.onValueChanged(1, QStringLiteral("gain"), 0.8, true);
    EXPECT_EQ(changed.count(), 0); // no width yet: nothing computed

    place();
    EXPECT_EQ(changed.count(), 3); // every band
    ASSERT_EQ(m_plotter.curves().size(), 4);
    for (const auto& curve : m_plotter.curves()) {
        EXPECT_EQ(curve.size(), 200);
    }
    // Bands at 0 dB are flat whatever their type and frequency.
    const auto& flat = m_plotter.curves().at(0);
    EXPECT_TRUE(std::all_of(flat.cbegin(), flat.cend(), [](float y) { return y == 0.0f; }));

    // +12 dB at 1 kHz: a peak of 12 / 20 of the half height at the pixel of 1 kHz.
    m_plotter.onValueChanged(1, QStringLiteral("freq"), Norm1k, true);
    m_plotter.onValueChanged(1, QStringLiteral("q"), 0.5, true);
    const auto& peak = m_plotter.curves().at(1);
    const auto top = std::max_element(peak.cbegin(), peak.cend());
    EXPECT_NEAR(top.key(), 200 * Norm1k, 1.0);
    EXPECT_NEAR(*top, 60.0, 0.5);
    EXPECT_NEAR(peak.first(), 0.0, 0.5);

    // The resultant sums the bands, averaged between a pixel and the next; its last point is 0.
    const auto& resultant = m_plotter.curves().last();
    EXPECT_NEAR(resultant.value(100), (peak.value(100) + peak.value(101)) / 2, 1e-4);
    EXPECT_EQ(resultant.last(), 0.0f);

    // A geometry no screen has is computed at a bounded number of pixels.
    m_plotter.setBoundRectangle(QRectF(0, 0, 1e9, 100));
    EXPECT_EQ(m_plotter.curves().at(1).size(), PEQCurvePlotter::MaxWidth);

    m_plotter.clearData();
    EXPECT_TRUE(m_plotter.curves().isEmpty());
    m_plotter.refreshBandPoints(1); // no curves: nothing to refresh
    EXPECT_TRUE(m_plotter.curves().isEmpty());
}

TEST_F(PEQCurvePlotterTest, PixelPositions)
{
    EXPECT_EQ(m_plotter.xForFreq(1000.0f), 0.0f); // no geometry yet
    place();
    struct Case
    {
        float hertz;
        float x;
    };
    for (const Case& c : {Case{20.0f, 0.0f}, Case{10.0f, 0.0f}, Case{22000.0f, 200.0f},
                          Case{40000.0f, 200.0f}, Case{1000.0f, float(200 * Norm1k)}}) {
        EXPECT_NEAR(m_plotter.xForFreq(c.hertz), c.x, 1e-3) << c.hertz;
    }
    EXPECT_NEAR(m_plotter.yForGain(-20.0f), 0.0f, 1e-4);
    EXPECT_NEAR(m_plotter.yForGain(0.0f), 100.0f, 1e-4);
    EXPECT_NEAR(m_plotter.yForGain(30.0f), 200.0f, 1e-4);

    m_plotter.onValueChanged(0, QStringLiteral("freq"), Norm1k, true);
    m_plotter.onValueChanged(0, QStringLiteral("gain"), 0.75, true); // +10 dB
    const QPointF point = m_plotter.controlPoint(0);
    EXPECT_NEAR(point.x(), 200 * Norm1k, 1e-3);
    EXPECT_NEAR(point.y(), 50.0, 1e-6);
    EXPECT_EQ(m_plotter.controlPoint(2), QPointF(0, 0)); // nothing reported yet
}

TEST_F(PEQCurvePlotterTest, DraggedTouchPointsAnnounceNormalisedValues)
{
    place();
    QSignalSpy frequency(&m_plotter, &PEQCurvePlotter::newFrequency);
    QSignalSpy gain(&m_plotter, &PEQCurvePlotter::newGain);

    m_plotter.setControlPoint(0, 50, 40);
    m_plotter.setControlPoint(0, 100, 50); // same burst: one announcement, of the last move
    EXPECT_EQ(frequency.count(), 0);
    ASSERT_TRUE(frequency.wait(1000));
    EXPECT_NEAR(frequency.takeFirst().at(0).toDouble(), 0.5, 1e-6);
    ASSERT_EQ(gain.count(), 1);
    EXPECT_NEAR(gain.takeFirst().at(0).toDouble(), 0.75, 1e-6);
    EXPECT_NEAR(m_plotter.controlPoint(0).y(), 50.0 * 20.0 / 20.0, 1e-4); // 10 dB
    EXPECT_NEAR(m_plotter.controlPoint(0).x(), 100.0, 1e-3);

    // A drag that ends with its announcement still waiting announces it at once, and never
    // again later, where it would follow (and undo) a value set after the drag.
    m_plotter.setControlPoint(0, 150, 30);
    m_plotter.finishDrag();
    ASSERT_EQ(frequency.count(), 1);
    EXPECT_NEAR(frequency.takeFirst().at(0).toDouble(), 0.75, 1e-6);
    EXPECT_NEAR(gain.takeFirst().at(0).toDouble(), 0.85, 1e-6);
    EXPECT_FALSE(frequency.wait(100));
    m_plotter.finishDrag(); // nothing waiting: nothing announced
    EXPECT_EQ(frequency.count(), 0);

    // A low-pass stays right of about 1 kHz and a high-pass left of it, both at a fixed gain.
    struct Case
    {
        int type;
        int x;
        double freq;
    };
    for (const Case& c : {Case{3, 0, 0.5588}, Case{3, 180, 0.9}, Case{4, 180, 0.5588}, Case{4, 20, 0.1}}) {
        SCOPED_TRACE(c.type);
        m_plotter.onValueChanged(1, QStringLiteral("type"), c.type, true);
        m_plotter.setControlPoint(1, c.x, 10);
        ASSERT_TRUE(frequency.wait(1000));
        EXPECT_NEAR(frequency.takeFirst().at(0).toDouble(), c.freq, 1e-6);
        EXPECT_NEAR(gain.takeFirst().at(0).toDouble(), 0.6, 1e-6);
    }
}
