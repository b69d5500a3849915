#pragma once

#include "View/cpp/Graph.h"

#include <QPointer>

class QSGGeometry;

namespace Nestra {

class CompressorModel;

// The plot of a compressor: a threshold knob and a ratio knob mapped to the normalised
// threshold and ratio of a CompressorModel, and a dot marking the input level on the
// transfer line. The transfer line itself is the screen's; the item draws only the base's
// background and grid (a line at every quarter), and nothing until showAxes is set.
//
// On the normalised transfer graph (input across, output up, both 0..1) the line runs along
// the diagonal up to the threshold t and from (t, t) to (1, n) above it; the ratio is
// (1 - t) / (n - t), kept between MinRatio and MaxRatio, and the normalised ratio maps that
// range to 0..1.
//
// The item keeps the model, the knobs and the dot it is given (guarded), so they may be
// deleted before it. Knob 0 is the ratio knob, knob 1 the threshold knob (their "index").
class DynamicController : public Graph
{
    Q_OBJECT
    Q_PROPERTY(Nestra::CompressorModel* compModel READ compModel WRITE setCompModel NOTIFY compModelChanged)
    Q_PROPERTY(QColor curveColor READ curveColor WRITE setCurveColor NOTIFY curveColorChanged)
    Q_PROPERTY(double normThreshold READ normThreshold WRITE setNormThreshold NOTIFY normThresholdChanged)
    Q_PROPERTY(double normRatio READ normRatio WRITE setNormRatio NOTIFY normRatioChanged)
    Q_PROPERTY(double inputSignalLevel READ inputSignalLevel WRITE setInputSignalLevel NOTIFY
                   inputSignalLevelChanged)
    // Kept for the screens; they change no drawing and announce nothing.
    Q_PROPERTY(float mindb READ mindb WRITE setMindb NOTIFY mindbChanged)
    Q_PROPERTY(float maxdb READ maxdb WRITE setMaxdb NOTIFY maxdbChanged)
    Q_PROPERTY(float minRatio READ minRatio WRITE setMinRatio NOTIFY minRatioChanged)
    Q_PROPERTY(float maxRatio READ maxRatio WRITE setMaxRatio NOTIFY maxRatioChanged)
    Q_PROPERTY(bool enableSigLvl READ enableSigLvl WRITE setEnableSigLvl NOTIFY enableSigLvlChanged)
    Q_PROPERTY(bool isBypassed READ isBypassed WRITE setIsBypassed NOTIFY isBypassedChanged)

public:
    static constexpr int MinRatio = 2;
    static constexpr int MaxRatio = 32;

    explicit DynamicController(QQuickItem* parent = nullptr);

    double normThreshold() const;
    double normRatio() const;
    double inputSignalLevel() const { return m_inputSignalLevel; }
    void setInputSignalLevel(double level);
    bool isBypassed() const { return m_isBypassed; }
    void setIsBypassed(bool bypassed);
    QColor curveColor() const { return m_curveColor; }
    void setCurveColor(const QColor& color) { m_curveColor = color; }
    float mindb() const { return m_mindb; }
    void setMindb(float value) { m_mindb = value; }
    float maxdb() const { return m_maxdb; }
    void setMaxdb(float value) { m_maxdb = value; }
    float minRatio() const { return m_minRatioShown; }
    void setMinRatio(float value) { m_minRatioShown = value; }
    float maxRatio() const { return m_maxRatioShown; }
    void setMaxRatio(float value) { m_maxRatioShown = value; }
    bool enableSigLvl() const { return m_enableSigLvl; }
    void setEnableSigLvl(bool value) { m_enableSigLvl = value; }

    // Stores the flag, then shows both knobs.
    void setShowKnobs(bool show) override;

    // A knob moved to (x, y) in the item: knob 0 sets the ratio from y, knob 1 the threshold
    // from x.
    Q_INVOKABLE void setKnobGraphPosition(int n, double x, double y);
    void setThresholdFromKnobPosition(double x);
    void setRatioFromKnobPosition(double y);
    // Places the dot at the input level and its output on the transfer line.
    void graphToSigDotXY();
    void updateSigLvl();
    void updateKnob(int) { update(); }
    void setKnobVisibility();
    // Appends a line-strip node of count points in curveColor to node and returns its
    // geometry for the caller to fill.
    QSGGeometry* getLineGeometry(QSGNode* node, int count) const;

    QQuickItem* thresholdKnob() const { return m_thresholdKnob; }
    QQuickItem* ratioKnob() const { return m_ratioKnob; }

public slots:
    CompressorModel* compModel() const { return m_model; }
    // Keeps the model, makes the background transparent and the border grey.
    void setCompModel(Nestra::CompressorModel* model);
    void setNormThreshold(double t);
    void setNormRatio(double r);
    void deletingCompModel() {}
    void redoThresholdKnob() { update(); }
    void redoRatioKnob() { update(); }
    // Takes a knob made by the screen: parented to the item, its knobmove wired here.
    void appendKnob(QQuickItem* knob);
    // Takes the input-level dot made by the screen.
    void createSigLevelDot(QQuickItem* sigdot);

signals:
    void typeChanged();
    void curveColorChanged();
    void normThresholdChanged(double val);
    void normRatioChanged(double val);
    void inputSignalLevelChanged(double val);
    void mindbChanged();
    void maxdbChanged();
    void minRatioChanged();
    void maxRatioChanged();
    void enableSigLvlChanged();
    void isBypassedChanged();
    void compModelChanged();

private:
    QPointer<CompressorModel> m_model;
    QPointer<QQuickItem> m_thresholdKnob;
    QPointer<QQuickItem> m_ratioKnob;
    QPointer<QQuickItem> m_sigDot;
    QColor m_curveColor;
    double m_inputSignalLevel = 0.0;
    float m_mindb = -80.0f;
    float m_maxdb = 0.0f;
    float m_minRatioShown = MinRatio;
    float m_maxRatioShown = MaxRatio;
    bool m_enableSigLvl = false;
    bool m_isBypassed = false;
};

} // namespace Nestra
