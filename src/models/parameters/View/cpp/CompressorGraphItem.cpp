/*
 * Draws a compressor's transfer curve with the area above it shaded. The setters store a value and
 * emit its signal only on a change, and the constructor ties those signals to update(), so a new
 * value leads to a repaint; paint then builds the path afresh from the stored values through
 * curve.
 */
#include "View/cpp/CompressorGraphItem.h"

#include "View/cpp/GraphLog.h"

#include <QPainter>

const QColor CompressorGraphItem::LineColor = QColor::fromRgbF(50 / 255.0, 181 / 255.0, 228 / 255.0, 1.0);
const QColor CompressorGraphItem::ShadeColor = QColor::fromRgbF(28 / 255.0, 53 / 255.0, 59 / 255.0, 0.8);

CompressorGraphItem::CompressorGraphItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // One lambda serves the double and the bool signals alike, since it ignores their arguments.
    const auto repaint = [this] { update(); };
    connect(this, &CompressorGraphItem::thresholdChanged, this, repaint);
    connect(this, &CompressorGraphItem::ratioChanged, this, repaint);
    connect(this, &CompressorGraphItem::softKneeChanged, this, repaint);
    connect(this, &CompressorGraphItem::gateThresholdChanged, this, repaint);
    connect(this, &CompressorGraphItem::kneeWidthChanged, this, repaint);
    connect(this, &CompressorGraphItem::ratioSlopeChanged, this, repaint);
}

// The comparison is relative, so a stored 0 counts as equal to 0 only and even a tiny step away
// from it is a change. The value is stored before the signal goes out, so that a handler reading
// the property sees the new one.
void CompressorGraphItem::change(double& stored, double value, Signal signal)
{
    if (qFuzzyCompare(stored, value)) {
        return;
    }
    stored = value;
    emit(this->*signal)(value);
}

void CompressorGraphItem::setThreshold(double value)
{
    change(m_threshold, value, &CompressorGraphItem::thresholdChanged);
}

void CompressorGraphItem::setRatio(double value)
{
    change(m_ratio, value, &CompressorGraphItem::ratioChanged);
}

void CompressorGraphItem::setGateThreshold(double value)
{
    change(m_gateThreshold, value, &CompressorGraphItem::gateThresholdChanged);
}

void CompressorGraphItem::setKneeWidth(double value)
{
    change(m_kneeWidth, value, &CompressorGraphItem::kneeWidthChanged);
}

void CompressorGraphItem::setRatioSlope(double value)
{
    change(m_ratioSlope, value, &CompressorGraphItem::ratioSlopeChanged);
}

void CompressorGraphItem::setSoftKnee(bool value)
{
    if (value != m_softKnee) {
        m_softKnee = value;
        emit softKneeChanged(value);
    }
}

// With w = 200, h = 100, threshold 0.5, knee width 0.2 and slope 0.25, the line runs from (0, 0)
// to (80, 40), the soft knee bends around (100, 50) to (120, 60), and the last line ends at (200,
// 50 + 0.25 * 100) = (200, 75). The ratio itself does not enter.
QPainterPath CompressorGraphItem::curve(qreal w, qreal h) const
{
    const qreal t = m_threshold;
    const qreal k = m_kneeWidth;
    QPainterPath path(QPointF(0, 0));
    path.lineTo(t * w - 0.5 * k * w, t * h - 0.5 * k * h);
    if (m_softKnee) {
        path.quadTo(QPointF(t * w, t * h), QPointF(t * w + 0.5 * k * w, t * h + 0.5 * k * h));
    }
    path.lineTo(w, t * h + m_ratioSlope * (w - t * w));
    return path;
}

void CompressorGraphItem::paint(QPainter* painter)
{
    qCDebug(lcGraphs) << m_threshold << m_ratio << m_kneeWidth;
    const qreal w = width();
    const qreal h = height();
    QPainterPath path = curve(w, h);
    painter->setRenderHint(QPainter::Antialiasing);

    // Works on a copy, so that the edges added to close the area are not stroked with the curve.
    // The fill comes first and the line lies over it.
    QPainterPath shade = path;
    shade.lineTo(w, 0);
    shade.closeSubpath();
    painter->fillPath(shade, ShadeColor);

    QPen pen(LineColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->strokePath(path, pen);
}
