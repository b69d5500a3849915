#pragma once

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>

#include <array>

class PEQCurvePlotter;

// The painted equaliser graph of a mixer channel: one filled curve per band, the resultant of
// all bands and, when the screen gives measurement data, a room curve, a target curve and the
// predicted final response (room plus equaliser). It publishes one touch point per band for the
// screen's draggable controls and turns a dragged touch point into a normalised frequency and
// gain (newFrequency, newGain). The curves come from its own PEQCurvePlotter.
//
// Room and target data are texts of space-separated decibel values, one per point of the
// measurement grid (measurementFrequency); the graph draws 20 Hz to 20 kHz of them.
class PEQGraphItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QList<int> filters READ filters WRITE setFilters)
    Q_PROPERTY(QStringList bandColors READ bandColors WRITE setBandColors)
    Q_PROPERTY(int bandCount READ bandCount WRITE setBandCount NOTIFY bandCountChanged)
    Q_PROPERTY(
        int currentBandIndex READ currentBandIndex WRITE setCurrentBandIndex NOTIFY currentBandIndexChanged)
    Q_PROPERTY(QVariantList controlPoints READ controlPoints NOTIFY controlPointsChanged)
    Q_PROPERTY(bool showRoomCurve READ showRoomCurve WRITE setShowRoomCurve)
    Q_PROPERTY(QString roomCurveString READ roomCurveString WRITE setRoomCurveString)
    Q_PROPERTY(QString targetCurveString READ targetCurveString WRITE setTargetCurveString)
    Q_PROPERTY(bool finalResultantVisible READ finalResultantVisible WRITE setFinalResultantVisible)

public:
    enum FilterType
    {
        Peaking = 0,
        LowShlef = 1,
        HighShelf = 2,
        LowPass2 = 3,
        HighPass2 = 4
    };
    Q_ENUM(FilterType)

    // The measurement grid: 0.0 to 7.7 Hz by 0.1 Hz, then 48 points an octave up to 40 kHz.
    static constexpr int GridPoints = 672;
    static constexpr int GridFirstDrawn = 143; // 20 Hz
    static constexpr int GridLastDrawn = 623;  // 20 kHz
    static float measurementFrequency(int index);
    static constexpr int MaxCurves = 20;

    explicit PEQGraphItem(QQuickItem* parent = nullptr);

    QList<int> filters() const { return m_filters; }
    QStringList bandColors() const { return m_bandColors; }
    void setBandColors(const QStringList& colors) { m_bandColors = colors; }
    int bandCount() const { return m_bandCount; }
    void setBandCount(int count);
    int currentBandIndex() const { return m_currentBandIndex; }
    void setCurrentBandIndex(int index);
    QVariantList controlPoints() const { return m_controlPoints; }
    bool showRoomCurve() const { return m_showRoomCurve; }
    void setShowRoomCurve(bool show);
    QString roomCurveString() const { return m_roomCurveString; }
    void setRoomCurveString(const QString& text);
    QString targetCurveString() const { return m_targetCurveString; }
    void setTargetCurveString(const QString& text);
    bool finalResultantVisible() const { return m_finalResultantVisible; }
    void setFinalResultantVisible(bool visible);
    bool isCompleted() const { return m_completed; }
    PEQCurvePlotter* plotter() const { return m_plotter; }
    const QList<QMap<float, float>>& curves() const { return m_curves; }

    // The measurement paths painting draws in an item of the given height; empty when not drawn.
    QPainterPath roomPath(qreal height) const;
    QPainterPath targetPath(qreal height) const;
    QPainterPath finalResponsePath(qreal height) const;

    void paint(QPainter* painter) override;

    Q_INVOKABLE void setControlPoint(int pointID, int x, int y);
    // The touch point was let go: the last drag is announced now if it is still waiting.
    Q_INVOKABLE void finishDrag();

public slots:
    // Sets up the plotter for bandCount bands with the types of filters, then the curves.
    void componentCompleted();
    void setTouchPointsVisible(bool visible) { m_touchPointsVisible = visible; }
    void dimensionsChanged();
    void onCurvesChanged(const QList<QMap<float, float>>& curves);
    void boundingRectChanged();
    // A value the mixer reports; bands outside 0..bandCount - 1 are ignored.
    void setValue(int band, const QString& param, double val, bool fromDevice);
    void setFilters(const QList<int>& filters) { m_filters = filters; }

signals:
    void currentBandIndexChanged(int newIndex);
    void controlPointsChanged(const QVariantList& points);
    void bandCountChanged(int count);
    void newFrequency(double value);
    void newGain(double value);

private:
    // The values of a measurement text; empty unless it has a value for every drawn point.
    static QStringList measurement(const QString& text);
    void announceRectangle();
    void refreshControlPoints();

    QStringList m_bandColors;
    QList<int> m_filters;
    PEQCurvePlotter* m_plotter;
    QList<QMap<float, float>> m_curves;
    int m_currentBandIndex = -1;
    int m_bandCount = 0;
    bool m_completed = false;
    bool m_showRoomCurve = true;
    bool m_finalResultantVisible = true;
    QString m_roomCurveString;
    QString m_targetCurveString;
    bool m_touchPointsVisible = true;
    QVariantList m_controlPoints;
    bool m_controlPointsChanged = false;
};
