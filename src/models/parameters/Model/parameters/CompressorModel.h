#pragma once

#include "Model/parameters/DeviceDeletionSink.h"
#include "Model/parameters/MeterId.h"
#include "Model/parameters/Serializable.h"

#include <QObject>
#include <QUuid>
#include <QVariant>

namespace Sarn {
class SVBase;
}

namespace Nestra {

class MeterStore;

// The dynamics section of a mixer strip: compressor settings and gate level as the normalised
// values the screens and the mixer protocol use, the bypass, and the section's meters.
//
// A real setting that moves by less than Knee is taken as unchanged. A change stored with
// fromDevice false announces itself through the plain change signal (the strip forwards those
// to the mixer); one from the mixer through the dev... signal, which the dynamics panel follows.
// The model holds no state variables; the framework hooks (device, SV slots) do nothing.
class CompressorModel : public QObject, public Serializable, public DeviceDeletionSink
{
    Q_OBJECT
    Q_PROPERTY(bool isBypassed READ isBypassed WRITE setIsBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(double rmsMeter READ rmsMeter WRITE setRmsMeter NOTIFY rmsInputMeterChanged)
    Q_PROPERTY(double attack READ attack WRITE setAttack NOTIFY attackChanged)
    Q_PROPERTY(double release READ release WRITE setRelease NOTIFY releaseChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(double gainReduction READ gainReduction WRITE setGainReduction NOTIFY gainReductionChanged)
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(double normRatio READ normRatio WRITE setNormRatio NOTIFY normRatioChanged)
    Q_PROPERTY(double vuGateIn READ vuGateIn WRITE setVuGateIn NOTIFY vuGateInChanged)
    Q_PROPERTY(double vuCompOut READ vuCompOut WRITE setVuCompOut NOTIFY vuCompOutChanged)
    Q_PROPERTY(double vuCompMeter READ vuCompMeter WRITE setVuCompMeter NOTIFY vuCompMeterChanged)
    Q_PROPERTY(bool gated READ gated WRITE setGated NOTIFY gatedChanged)
    Q_PROPERTY(bool softKnee READ softKnee WRITE setSoftKnee NOTIFY softKneeChanged)
    Q_PROPERTY(double gateLvl READ gateLvl WRITE setGateLvl NOTIFY gateLvlChanged)

public:
    static constexpr double Knee = 0.0001;

    // The values a reset to default moves to (they differ from a new model's).
    static constexpr double defaultThreshold() { return 0.0; }
    static constexpr double defaultRatio() { return 2.0; }
    static constexpr double defaultGain() { return 1.0; }
    static constexpr double defaultAttack() { return 0.0; }
    static constexpr double defaultRelease() { return 0.0; }
    static constexpr bool defaultBypassed() { return false; }
    static constexpr double defaultWidth() { return 0.0; }

    explicit CompressorModel(QObject* parent = nullptr);

    // Stores and signals on every call, changed or not.
    Q_INVOKABLE void setIsBypassed(bool val, bool fromDevice = false);
    bool isBypassed() const { return m_bypassed; }
    Q_INVOKABLE void setGateLvl(double val, bool fromDevice = false);
    double gateLvl() const { return m_gateLvl; }
    Q_INVOKABLE void setSoftKnee(bool val, bool fromDevice = false);
    bool softKnee() const { return m_softKnee; }

    // Back to a new model's values, without signals.
    Q_INVOKABLE void clear();
    // Moves threshold, ratio, gain, attack and release to their defaults, announcing each
    // one that changes through its plain change signal.
    Q_INVOKABLE void ResetToDefault();

    // Meters of the dynamics section: the gate's input level, the compressor's output level,
    // its gain-reduction meter (1 for none) and whether the gate is closed. A strip keeps them
    // in its meter store (bindMeters) and announces their changes; an unbound model keeps its
    // own. Writing one stores it and announces it every time.
    void bindMeters(MeterStore* store, MeterId strip);
    double vuGateIn() const { return meter(MeterId::GateIn); }
    double vuCompOut() const { return meter(MeterId::CompOut); }
    double vuCompMeter() const { return meter(MeterId::GainReduction); }
    bool gated() const { return meter(MeterId::Gated) != 0.0; }
    void setVuGateIn(double val) { writeMeter(MeterId::GateIn, val); }
    void setVuCompOut(double val) { writeMeter(MeterId::CompOut, val); }
    void setVuCompMeter(double val) { writeMeter(MeterId::GainReduction, val); }
    void setGated(bool val) { writeMeter(MeterId::Gated, val ? 1.0 : 0.0); }
    // Emits the change signal of the meter.
    void announceMeter(MeterId::Reading reading, double value);

    QUuid parentModel() const { return m_parentModel; }
    Sarn::Device* device() const { return m_device; }

    void onDeviceDeleting(Sarn::Device* device) override;
    // Every stored setting and meter but the level meters (rmsMeter, gainReduction).
    QVariant serialize() const override;
    // Applies a snapshot through the property writes, so changed values announce themselves.
    void deserialize(const QVariant& value) override;

public slots:
    double threshold() const { return m_threshold; }
    void setThreshold(double val, bool fromDevice = false);
    double normRatio() const { return m_normRatio; }
    void setNormRatio(double val, bool fromDevice = false);
    double gain() const { return m_gain; }
    void setGain(double val, bool fromDevice = false);
    double attack() const { return m_attack; }
    void setAttack(double val, bool fromDevice = false);
    double release() const { return m_release; }
    void setRelease(double val, bool fromDevice = false);
    double rmsMeter() const { return m_rmsMeter; }
    // Stores without a signal.
    void setRmsMeter(double val) { m_rmsMeter = val; }
    double gainReduction() const { return m_gainReduction; }
    // Stores and signals on every call.
    void setGainReduction(double val);
    // The section computes no output meter of its own: always 0.
    double getCalculatedOutputMeter() const { return 0.0; }
    void setParentModel(QUuid parentModelKey) { m_parentModel = parentModelKey; }
    void onShownChanged(bool) {}
    void subscribeToNewDevices() { m_device = nullptr; }
    void onCompressorSvChanged(Sarn::SVBase&) {}
    void onInputSvChanged(Sarn::SVBase&) {}

signals:
    void thresholdChanged(double val);
    void bypassedChanged(bool val);
    void normRatioChanged(double val);
    void gainChanged(double val);
    void attackChanged(double val);
    void releaseChanged(double val);
    void rmsInputMeterChanged();
    void gainReductionChanged();
    void calculatedOutputMeterChanged();
    void softKneeChanged(bool val);
    void gateLvlChanged(double val);
    void devThresholdChanged(double val);
    void devNormRatioChanged(double val);
    void devGateLvlChanged(double val);
    void devSoftKneeChanged(bool val);
    void devDynBypassedChanged(bool val);
    void devAttackChanged(double val);
    void devReleaseChanged(double val);
    void devGainChanged(double val);
    void vuGateInChanged(double vuGateIn);
    void vuCompOutChanged(double vuCompOut);
    void vuCompMeterChanged(double vuCompMeter);
    void gatedChanged();

private:
    using RealSignal = void (CompressorModel::*)(double);
    // Stores val unless it is within Knee of the stored value; true when stored.
    bool storeReal(double& stored, double val, bool fromDevice, RealSignal plain, RealSignal dev);
    // Moves a setting to its default when it is Knee or more away, with the plain signal.
    void resetReal(double& stored, double val, RealSignal plain);
    double meter(MeterId::Reading reading) const;
    void writeMeter(MeterId::Reading reading, double value);
    static QStringList snapshotNames(const QObject* object);

    QUuid m_parentModel;
    double m_threshold = 0.75;
    double m_normRatio = 0.33;
    double m_rmsMeter = 0.0;
    double m_gainReduction = 0.0;
    bool m_bypassed = false;
    bool m_softKnee = false;
    double m_gateLvl = 0.0;
    double m_attack = 0.0;
    double m_release = 0.0;
    double m_gain = 0.0;
    Sarn::Device* m_device = nullptr;
    // The section's meters while no store is bound, by reading.
    double m_ownMeters[4] = {};
    MeterStore* m_meters = nullptr;
    MeterId m_meterId;
};

} // namespace Nestra
