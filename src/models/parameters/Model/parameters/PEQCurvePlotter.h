#pragma once

#include "Model/parameters/CurveCalculator.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimer>

// Turns the equaliser values a mixer channel reports into curves to draw: one per band and the
// resultant of all bands, each a map from horizontal pixel to the pixel offset above the 0 dB
// line, on a logarithmic 20 Hz..22 kHz axis and a -20..+20 dB axis. It also turns a dragged
// touch point back into a normalised frequency and gain for the screen.
//
// The plotting area's width is the number of pixels across; its height is the distance from the
// 0 dB line to the +-20 dB lines (half the graph's height).
class PEQCurvePlotter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRectF boundRectangle READ boundRectangle WRITE setBoundRectangle NOTIFY boundRectangleChanged)

public:
    using Curve = QMap<float, float>;

    // The band records hold 20 bands; the last curve is the resultant.
    static constexpr int MaxBands = CurveCalculator::MaxBands - 1;
    static constexpr int TouchTimerMs = 10;
    // Curves are computed at most this many pixels across.
    static constexpr int MaxWidth = 16384;

    // step: the horizontal step of the curves; every refresh computes at every pixel.
    explicit PEQCurvePlotter(QObject* parent = nullptr, int step = 1);

    // Sets up bandCount bands (at most MaxBands): Q 1, 0 dB, 22 kHz, peaking, slope 6, and
    // appends an empty curve for each and one for the resultant.
    void init(const QString& name, int bandCount);
    // Stops the timer and drops the curves.
    void clearData();

    int bandCount() const { return m_bandCount; }
    int currentBand() const { return m_currentBand; }
    void setCurrentBand(int band) { m_currentBand = band; }
    const QList<Curve>& curves() const { return m_curves; }
    const CurveCalculator& calculator() const { return m_calculator; }

    QRectF boundRectangle() const { return m_boundRectangle; }
    void setBoundRectangle(const QRectF& rect);

    // Recomputes the curve of band and the resultant, and announces them.
    void refreshBandPoints(int band);
    // The band's touch point from the last reported frequency and gain (or the last drag).
    QPointF controlPoint(int band) const;
    // A drag of band's touch point to pixel (x, y): announces the normalised frequency and gain
    // 10 ms after the first move of a burst.
    Q_INVOKABLE void setControlPoint(int band, int x, int y);
    // The drag has ended: an announcement still waiting goes out now, so that it cannot follow
    // a value set afterwards by other means (a slider, the mixer) and put the dragged one back.
    void finishDrag();
    // Pixel column of f Hz, and pixel height above the -20 dB line of g dB.
    float xForFreq(float hertz) const;
    float yForGain(float decibels) const;
    // The prepared band's response at pixel x: the pixel offset and the gain in dB, clamped.
    QPair<float, float> gainPointForLogFreq(int x) const;

public slots:
    // A value the mixer reports for band: "freq", "gain", "q" (normalised), "slope", "type".
    // Values not from the device are ignored.
    void onValueChanged(int band, const QString& param, double val, bool fromDevice);
    void timerTick();
    void onBoundRectangleChanged(const QRectF& rect);

signals:
    void curvesChanged(const QList<QMap<float, float>>& curves);
    void boundRectangleChanged(const QRectF& rect);
    void newFrequency(double value);
    void newGain(double value);

private:
    double value(int band, const QString& param) const { return m_values.value({band, param}, 0.0); }
    bool validBand(int band) const { return band >= 0 && band < m_bandCount; }
    void rebuildResultant();
    // The pixels x = 0, 1, ... below the width.
    int pixelColumns() const;

    int m_bandCount = 0;
    int m_currentBand = -1;
    int m_step = 1;
    float m_decades = 0.0f;
    float m_logLow = 0.0f;
    QTimer m_timer;
    QRectF m_boundRectangle;
    CurveCalculator m_calculator{1};
    QList<Curve> m_curves;
    QHash<QPair<int, QString>, double> m_values;
    float m_lastNormFreq = 0.0f;
    float m_lastNormGain = 0.0f;
};
