#pragma once

#include "Model/MeterId.h"

#include <QObject>

namespace Nestra {

class MeterStore;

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
    Q_PROPERTY(double vuGateIn READ vuGateIn NOTIFY vuGateInChanged)
    Q_PROPERTY(double vuCompOut READ vuCompOut NOTIFY vuCompOutChanged)
    Q_PROPERTY(double vuCompMeter READ vuCompMeter NOTIFY vuCompMeterChanged)
    Q_PROPERTY(bool gated READ gated NOTIFY gatedChanged)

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

    // Meters of the dynamics section, kept in the strip's meter store: the gate's input
    // level, the compressor's output level, its gain-reduction meter (1 for none) and
    // whether the gate is closed. The strip binds them and announces their changes.
    void bindMeters(const MeterStore* store, MeterId strip)
    {
        m_meters = store;
        m_meterId = strip;
    }
    double vuGateIn() const { return meter(MeterId::GateIn); }
    double vuCompOut() const { return meter(MeterId::CompOut); }
    double vuCompMeter() const { return meter(MeterId::GainReduction); }
    bool gated() const { return meter(MeterId::Gated) != 0.0; }
    // Emits the change signal of the meter.
    void announceMeter(MeterId::Reading reading, double value);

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
    double meter(MeterId::Reading reading) const;

    bool m_bypassed = false;
    double m_threshold = 0.75;
    double m_normRatio = 0.33;
    double m_gateLvl = 0.0;
    double m_attack = 0.0;
    double m_release = 0.0;
    double m_gain = 0.0;
    bool m_softKnee = false;
    const MeterStore* m_meters = nullptr;
    MeterId m_meterId;
};

} // namespace Nestra
