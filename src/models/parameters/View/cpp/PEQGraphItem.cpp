/*
 * Draws the equaliser graph from curves that its plotter computes. componentCompleted hands the
 * plotter the band count, the filter types and the plotting rectangle; values and drags also go to
 * the plotter, and its curvesChanged signal brings back curves in pixels, which are stored and
 * repainted. For the final response the stored resultant is converted back from pixels to decibels
 * and added to the room values. The plotter's rectangle is the upper half of the item, so the 0 dB
 * line lies at mid-height in the paths built here.
 */
#include "View/cpp/PEQGraphItem.h"

#include "Model/parameters/PEQCurvePlotter.h"

#include <QPainter>

#include <cmath>

namespace {

// Octave points of the measurement grid from index 47 (5 Hz, below the grid's linear start) on,
// every 48 indices.
constexpr std::array<float, 14> OctavePoints = {5,   10,   20,   40,   80,    160,   315,
                                                630, 1250, 2500, 5000, 10000, 20000, 40000};
// Step 0 of table entry k sits at index 47 + 48 * k: 20 Hz is entry 2, so index 143, and 20 kHz is
// entry 12, so index 623, the two ends of the drawn range.
constexpr int FirstOctaveIndex = 47;
constexpr int PointsPerOctave = 48;
// Indices 47 to 77 would fit both rules and take the linear one, so the 5 Hz entry only serves as
// the base of indices 78 to 94.
constexpr int LinearPoints = 78; // 0.0 to 7.7 Hz

// v rounded to three significant figures.
float shortNumber(double v)
{
    // The scale leaves three digits before the decimal point: 7.8235 gives 0.01, 782.35 rounds to
    // 782 and the result is 7.82. The value must be above zero, since log10 of 0 is not finite.
    const double scale = std::pow(10.0, std::floor(std::log10(v)) - 2.0);
    return float(std::round(v / scale) * scale);
}

const std::array<float, PEQGraphItem::GridPoints>& grid()
{
    // Built on the first call and kept; the language runs the initialiser of a local static once,
    // even when threads meet here.
    static const std::array<float, PEQGraphItem::GridPoints> table = [] {
        std::array<float, PEQGraphItem::GridPoints> frequencies{};
        for (int i = 0; i < PEQGraphItem::GridPoints; ++i) {
            if (i < LinearPoints) {
                frequencies[size_t(i)] = float(i) / 10.0f;
                continue;
            }
            const int octave = (i - FirstOctaveIndex) / PointsPerOctave;
            const int step = (i - FirstOctaveIndex) % PointsPerOctave;
            const double low = OctavePoints[size_t(octave)];
            // The table's own points are taken unrounded. This also ends the grid: index 671 is
            // step 0 of entry 13, the last one, and must not read an entry 14.
            if (step == 0) {
                frequencies[size_t(i)] = float(low);
                continue;
            }
            // The ratio comes from the table because neighbours are not all exactly double: step
            // 24 between 160 and 315 is 224.499, stored as 224.
            const double high = OctavePoints[size_t(octave) + 1];
            frequencies[size_t(i)] = shortNumber(low * std::pow(high / low, double(step) / PointsPerOctave));
        }
        return frequencies;
    }();
    return table;
}

// The colour channels run from 0 to 1, but alpha runs from 0 to 255.
QColor fraction(double r, double g, double b, int alpha = 255)
{
    QColor color = QColor::fromRgbF(r, g, b);
    color.setAlpha(alpha);
    return color;
}

QPen curvePen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

float PEQGraphItem::measurementFrequency(int index)
{
    // An index outside the grid gives 0, which is also the frequency of index 0.
    return index >= 0 && index < GridPoints ? grid()[size_t(index)] : 0.0f;
}

PEQGraphItem::PEQGraphItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_plotter(new PEQCurvePlotter(this, 10))
{
    setPerformanceHint(QQuickPaintedItem::FastFBOResizing);
    // Connected before componentCompleted feeds the plotter, so curves announced during that
    // set-up are stored too.
    connect(m_plotter, &PEQCurvePlotter::curvesChanged, this, &PEQGraphItem::onCurvesChanged);
    connect(m_plotter, &PEQCurvePlotter::newFrequency, this, &PEQGraphItem::newFrequency);
    connect(m_plotter, &PEQCurvePlotter::newGain, this, &PEQGraphItem::newGain);
    connect(this, &QQuickItem::widthChanged, this, &PEQGraphItem::dimensionsChanged);
    connect(this, &QQuickItem::heightChanged, this, &PEQGraphItem::dimensionsChanged);
}

void PEQGraphItem::setBandCount(int count)
{
    if (count != m_bandCount) {
        // Only the stored count changes here; the plotter gets it in componentCompleted, so it has
        // to be set before that.
        m_bandCount = count;
        emit bandCountChanged(count);
    }
}

void PEQGraphItem::setCurrentBandIndex(int index)
{
    if (index != m_currentBandIndex) {
        m_currentBandIndex = index;
        // Directly connected handlers run while the plotter still has the previous band.
        emit currentBandIndexChanged(index);
        m_plotter->setCurrentBand(index);
    }
}

void PEQGraphItem::setShowRoomCurve(bool show)
{
    m_showRoomCurve = show;
    update();
}

void PEQGraphItem::setRoomCurveString(const QString& text)
{
    m_roomCurveString = text;
    update();
}

void PEQGraphItem::setTargetCurveString(const QString& text)
{
    m_targetCurveString = text;
    update();
}

void PEQGraphItem::setFinalResultantVisible(bool visible)
{
    m_finalResultantVisible = visible;
    update();
}

void PEQGraphItem::announceRectangle()
{
    // In an item 400 pixels high the plotter gets 200 pixels, with the 0 dB line along their lower
    // edge.
    m_plotter->setBoundRectangle(QRectF(0, 0, width(), height() / 2));
}

void PEQGraphItem::componentCompleted()
{
    m_plotter->init(QString(), m_bandCount);
    // A filter list of another length than the band count is ignored as a whole, so a band's type
    // is never taken from a list that does not match.
    if (m_filters.size() == m_bandCount) {
        for (int i = 0; i < m_bandCount; ++i) {
            m_plotter->onValueChanged(i, QStringLiteral("type"), m_filters[i], true);
            if (m_filters[i] == LowPass2 || m_filters[i] == HighPass2) {
                m_plotter->onValueChanged(i, QStringLiteral("gain"), 0.501, true);
            }
        }
    }
    announceRectangle();
    // Set last, because paint draws nothing until then.
    m_completed = true;
}

void PEQGraphItem::dimensionsChanged()
{
    announceRectangle();
}

void PEQGraphItem::boundingRectChanged()
{
    // Unlike dimensionsChanged, this leaves the plotter's rectangle alone while the item has no
    // area.
    if (width() > 0 && height() > 0) {
        announceRectangle();
    }
}

void PEQGraphItem::setValue(int band, const QString& param, double val, bool fromDevice)
{
    if (band >= 0 && band < m_bandCount) {
        m_plotter->onValueChanged(band, param, val, fromDevice);
    }
}

void PEQGraphItem::onCurvesChanged(const QList<QMap<float, float>>& curves)
{
    m_curves = curves;
    update();
}

void PEQGraphItem::setControlPoint(int pointID, int x, int y)
{
    m_plotter->setControlPoint(pointID, x, y);
}

void PEQGraphItem::finishDrag()
{
    m_plotter->finishDrag();
}

QStringList PEQGraphItem::measurement(const QString& text)
{
    if (text.isEmpty()) {
        return {};
    }
    // Doubled or trailing spaces produce empty pieces, which count as values and read as 0. At
    // least 625 pieces are needed, so callers can index up to GridLastDrawn unchecked.
    QStringList values = text.split(QLatin1Char(' '));
    return values.size() > GridLastDrawn + 1 ? values : QStringList();
}

QPainterPath PEQGraphItem::roomPath(qreal height) const
{
    // The switch hides this path only; the final response still uses the room text.
    const QStringList room = m_showRoomCurve ? measurement(m_roomCurveString) : QStringList();
    if (room.isEmpty()) {
        return {};
    }
    QPainterPath path(QPointF(0, height / 2));
    for (int i = GridFirstDrawn; i <= GridLastDrawn; ++i) {
        // Decibels are negated before yForGain here and in the other two measurement paths; a new
        // path has to follow the same sign.
        path.lineTo(m_plotter->xForFreq(measurementFrequency(i)), m_plotter->yForGain(-room[i].toFloat()));
    }
    // Returning to the 0 dB line before closing makes the brush fill the area between curve and
    // line.
    path.lineTo(m_plotter->xForFreq(20000.0f), height / 2);
    path.closeSubpath();
    return path;
}

QPainterPath PEQGraphItem::targetPath(qreal height) const
{
    const QStringList target = measurement(m_targetCurveString);
    if (target.isEmpty()) {
        return {};
    }
    // 20 Hz is the grid's value at GridFirstDrawn, so the loop starts one point later.
    QPainterPath path(
        QPointF(m_plotter->xForFreq(20.0f), m_plotter->yForGain(-target[GridFirstDrawn].toFloat())));
    for (int i = GridFirstDrawn + 1; i <= GridLastDrawn; ++i) {
        path.lineTo(m_plotter->xForFreq(measurementFrequency(i)), m_plotter->yForGain(-target[i].toFloat()));
    }
    path.lineTo(m_plotter->xForFreq(20000.0f), height / 2);
    return path;
}

QPainterPath PEQGraphItem::finalResponsePath(qreal height) const
{
    const QStringList room = measurement(m_roomCurveString);
    // The check for no curves must stand before last(), which needs a non-empty list.
    if (room.isEmpty() || m_curves.isEmpty() || !m_finalResultantVisible || m_curves.last().isEmpty()) {
        return {};
    }
    const QMap<float, float>& resultant = m_curves.last();
    // The resultant holds pixels above the 0 dB line; 20 dB are the plotting area's height.
    const qreal halfHeight = m_plotter->boundRectangle().height();
    // With a half height of 200 pixels this is 0.1 dB a pixel: a resultant of 30 pixels is 3 dB,
    // and with a room value of 2 dB yForGain gets -5.
    const float decibelsPerPixel = halfHeight > 0 ? float(20.0 / halfHeight) : 0.0f;
    QPainterPath path(QPointF(0, height / 2));
    for (int i = GridFirstDrawn; i <= GridLastDrawn; ++i) {
        const float x = m_plotter->xForFreq(measurementFrequency(i));
        // On a narrow graph the last grid points lie at or right of the resultant's last pixel,
        // which has nothing right of it: the last value stands for them.
        auto next = resultant.upperBound(x);
        const float equaliser =
            (next != resultant.end() ? next.value() : resultant.last()) * decibelsPerPixel;
        path.lineTo(x, m_plotter->yForGain(-room[i].toFloat() - equaliser));
    }
    path.lineTo(resultant.lastKey(), height / 2);
    return path;
}

void PEQGraphItem::refreshControlPoints()
{
    bool changed = false;
    for (int b = 0; b < m_bandCount; ++b) {
        const QPointF point = m_plotter->controlPoint(b);
        if (b >= m_controlPoints.size()) {
            m_controlPoints.append(point);
            changed = true;
            continue;
        }
        const QPointF old = m_controlPoints[b].toPointF();
        // Unmoved points stay silent; otherwise each repaint would announce the whole list again.
        if (std::abs(old.x() - point.x()) > 1e-12 || std::abs(old.y() - point.y()) > 1e-12) {
            m_controlPoints[b] = point;
            changed = true;
        }
    }
    if (changed) {
        emit controlPointsChanged(QVariantList(m_controlPoints));
    }
}

void PEQGraphItem::paint(QPainter* painter)
{
    if (!m_completed || m_curves.isEmpty()) {
        return;
    }
    const qreal h = height();
    const qreal mid = h / 2;
    // New curves lead to a repaint, so refreshing here keeps the touch points in step with them.
    if (m_touchPointsVisible) {
        refreshControlPoints();
    }

    painter->setBrush(QColor(0, 0, 0, 0));
    painter->setRenderHint(QPainter::Antialiasing);
    const int drawn = std::min(int(m_curves.size()), MaxCurves);
    for (int c = 0; c < drawn; ++c) {
        const QMap<float, float>& curve = m_curves[c];
        // An empty curve has no first key and no element before its end, both of which are read
        // below.
        if (curve.isEmpty()) {
            continue;
        }
        const bool resultant = c == m_curves.size() - 1;
        QPainterPath path;
        auto last = std::prev(curve.end());
        if (resultant) {
            path.moveTo(curve.firstKey(), mid - curve.first());
        } else {
            path.moveTo(0, mid);
        }
        // Stored values are pixels above the line while y grows downwards, hence the subtraction.
        // The loop stops before the last point: a band curve drops to the 0 dB line at that key,
        // which closes its fill.
        for (auto it = curve.begin(); it != last; ++it) {
            path.lineTo(it.key(), mid - it.value());
        }
        painter->setPen(curvePen(QColor(0x33, 0xB5, 0xE5), resultant ? 2 : 1));
        if (resultant) {
            painter->drawPath(path);
        } else {
            path.lineTo(last.key(), mid);
            path.closeSubpath();
            painter->fillPath(path, QColor(0x11, 0x49, 0x66, 127));
            painter->drawPath(path);
        }
    }

    const QPainterPath room = roomPath(h);
    if (!room.isEmpty()) {
        painter->setBrush(fraction(0.69, 0.69, 0.69, 147));
        painter->setPen(curvePen(fraction(0.6, 0.6, 0.6), 2));
        painter->drawPath(room);
    }
    // The target and the final response are lines: nothing under them is filled.
    painter->setBrush(Qt::NoBrush);
    const QPainterPath target = targetPath(h);
    if (!target.isEmpty()) {
        painter->setPen(curvePen(fraction(0.85, 0.72, 0.11), 3));
        painter->drawPath(target);
    }
    const QPainterPath final = finalResponsePath(h);
    if (!final.isEmpty()) {
        painter->setPen(curvePen(fraction(0.56, 0.79, 0.23), 3));
        painter->drawPath(final);
    }
}
