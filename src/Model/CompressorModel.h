#pragma once

#include <QObject>

namespace Nestra {

// The compressor of a mixer strip: its settings, as normalised values, and its meters.
// A real setting that moves by less than Knee is taken as unchanged. A change stored
// with fromDevice false announces itself through the plain change signal (the strip
// forwards those to the mixer); one from the mixer through the dev... signal.
class CompressorModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBypassed READ isBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(double threshold READ threshold NOTIFY thresholdChanged)
    Q_PROPERTY(double normRatio READ normRatio NOTIFY normRatioChanged)
    Q_PROPERTY(double gateLvl READ gateLvl NOTIFY gateLvlChanged)
    Q_PROPERTY(double attack READ attack NOTIFY attackChanged)
    Q_PROPERTY(double release READ release NOTIFY releaseChanged)
    Q_PROPERTY(double gain READ gain NOTIFY gainChanged)
    Q_PROPERTY(bool softKnee READ softKnee NOTIFY softKneeChanged)

public:
    static constexpr double Knee = 0.0001;

    explicit CompressorModel(QObject* parent = nullptr);

    // Stores and signals on every call, changed or not.
    Q_INVOKABLE void setIsBypassed(bool val, bool fromDevice = false);
    bool isBypassed() const { return m_bypassed; }
    Q_INVOKABLE void setThreshold(double val, bool fromDevice = false);
    double threshold() const { return m_threshold; }
    Q_INVOKABLE void setNormRatio(double val, bool fromDevice = false);
    double normRatio() const { return m_normRatio; }
    Q_INVOKABLE void setGateLvl(double val, bool fromDevice = false);
    double gateLvl() const { return m_gateLvl; }
    Q_INVOKABLE void setAttack(double val, bool fromDevice = false);
    double attack() const { return m_attack; }
    Q_INVOKABLE void setRelease(double val, bool fromDevice = false);
    double release() const { return m_release; }
    Q_INVOKABLE void setGain(double val, bool fromDevice = false);
    double gain() const { return m_gain; }
    Q_INVOKABLE void setSoftKnee(bool val, bool fromDevice = false);
    bool softKnee() const { return m_softKnee; }

    // Meters of the dynamics section, written for every meter frame: the gate's input
    // level, the compressor's output level, its gain-reduction meter (1 for none) and
    // whether the gate is closed.
    void setVuGateIn(double vuGateIn)
    {
        m_vuGateIn = vuGateIn;
        emit vuGateInChanged(vuGateIn);
    }
    double vuGateIn() const { return m_vuGateIn; }
    void setVuCompOut(double vuCompOut)
    {
        m_vuCompOut = vuCompOut;
        emit vuCompOutChanged(vuCompOut);
    }
    double vuCompOut() const { return m_vuCompOut; }
    void setVuCompMeter(double vuCompMeter)
    {
        m_vuCompMeter = vuCompMeter;
        emit vuCompMeterChanged(vuCompMeter);
    }
    double vuCompMeter() const { return m_vuCompMeter; }
    void setGated(bool gated)
    {
        m_gated = gated;
        emit gatedChanged();
    }
    bool gated() const { return m_gated; }

signals:
    void bypassedChanged(bool val);
    void thresholdChanged(double val);
    void normRatioChanged(double val);
    void gateLvlChanged(double val);
    void attackChanged(double val);
    void releaseChanged(double val);
    void gainChanged(double val);
    void softKneeChanged(bool val);
    void devBypassedChanged(bool val);
    void devThresholdChanged(double val);
    void devNormRatioChanged(double val);
    void devGateLvlChanged(double val);
    void devAttackChanged(double val);
    void devReleaseChanged(double val);
    void devGainChanged(double val);
    void devSoftKneeChanged(bool val);
    void vuGateInChanged(double vuGateIn);
    void vuCompOutChanged(double vuCompOut);
    void vuCompMeterChanged(double vuCompMeter);
    void gatedChanged();

private:
    using RealSignal = void (CompressorModel::*)(double);
    // Stores val unless it is within Knee of the stored value; true when stored.
    bool storeReal(double& stored, double val, bool fromDevice, RealSignal plain, RealSignal dev);

    bool m_bypassed = false;
    double m_threshold = 0.75;
    double m_normRatio = 0.33;
    double m_gateLvl = 0.0;
    double m_attack = 0.0;
    double m_release = 0.0;
    double m_gain = 0.0;
    bool m_softKnee = false;
    double m_vuGateIn = 0.0;
    double m_vuCompOut = 0.0;
    double m_vuCompMeter = 1.0;
    bool m_gated = false;
};

} // namespace Nestra
