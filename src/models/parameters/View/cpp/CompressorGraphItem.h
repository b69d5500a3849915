#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>

// The static transfer curve of a compressor, painted from six plain values: a straight line
// from the top-left corner to the start of the knee, an optional soft-knee bend, and the line
// above the threshold with its slope. The threshold and the knee width are fractions of the
// item's size; the slope is in vertical pixels per horizontal pixel. The region between the
// curve and the top edge is shaded.
class CompressorGraphItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(bool softKnee READ softKnee WRITE setSoftKnee NOTIFY softKneeChanged)
    Q_PROPERTY(double gateThreshold READ gateThreshold WRITE setGateThreshold NOTIFY gateThresholdChanged)
    Q_PROPERTY(double kneeWidth READ kneeWidth WRITE setKneeWidth NOTIFY kneeWidthChanged)
    Q_PROPERTY(double ratioSlope READ ratioSlope WRITE setRatioSlope NOTIFY ratioSlopeChanged)

public:
    static const QColor LineColor;
    static const QColor ShadeColor;

    explicit CompressorGraphItem(QQuickItem* parent = nullptr);

    double threshold() const { return m_threshold; }
    double ratio() const { return m_ratio; }
    bool softKnee() const { return m_softKnee; }
    double gateThreshold() const { return m_gateThreshold; }
    double kneeWidth() const { return m_kneeWidth; }
    double ratioSlope() const { return m_ratioSlope; }

    // The curve in an area of the given size.
    QPainterPath curve(qreal width, qreal height) const;

    void paint(QPainter* painter) override;

public slots:
    // A value fuzzily equal to the stored one (a part in 10^12) is no change.
    void setThreshold(double value);
    void setRatio(double value);
    void setSoftKnee(bool value);
    void setGateThreshold(double value);
    void setKneeWidth(double value);
    void setRatioSlope(double value);

signals:
    void thresholdChanged(double threshold);
    void ratioChanged(double ratio);
    void softKneeChanged(bool softKnee);
    void gateThresholdChanged(double gateThreshold);
    void kneeWidthChanged(double kneeWidth);
    void ratioSlopeChanged(double ratioSlope);

private:
    using Signal = void (CompressorGraphItem::*)(double);
    void change(double& stored, double value, Signal signal);

    double m_threshold = 0.5;
    double m_ratio = 1.0;
    bool m_softKnee = false;
    double m_gateThreshold = 0.0;
    double m_kneeWidth = 0.0;
    double m_ratioSlope = 1.0;
};
