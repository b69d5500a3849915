/*
 * Gives the five numbered parameters of an effects engine names that QML can bind to. The values
 * are kept by FxModel: a getter reads one by its number, and a setter passes the new value with
 * its origin to setParam and emits the change signal only when that returns true. No state is held
 * here, so getter and setter of a property have to use the same number.
 */
#pragma once

#include "Model/mixer/FxModel.h"

namespace Nestra {

// A reverb engine: time, high-frequency damping, bass, low-pass and high-pass filter
// ("par1".."par5"), normalised 0..1 as the mixer takes them, sent with ten decimals.
class ReverbFxModel : public FxModel
{
    Q_OBJECT
    Q_PROPERTY(double reverbTime READ reverbTime WRITE setReverbTime NOTIFY reverbTimeChanged)
    Q_PROPERTY(double reverbHF READ reverbHF WRITE setReverbHF NOTIFY reverbHFChanged)
    Q_PROPERTY(double reverbBass READ reverbBass WRITE setReverbBass NOTIFY reverbBassChanged)
    Q_PROPERTY(double reverbLPF READ reverbLPF WRITE setReverbLPF NOTIFY reverbLPFChanged)
    Q_PROPERTY(double reverbHPF READ reverbHPF WRITE setReverbHPF NOTIFY reverbHPFChanged)

public:
    // The 5 matches the highest parameter number used below; numbering starts at 1, not 0.
    explicit ReverbFxModel(IStripHost* host, IEffectsEngines& engines)
        : FxModel(host, engines, {Format::Equality::Relative, Format::Text::TenDecimals}, 5)
    {}

    double reverbTime() const { return param(1); }
    double reverbHF() const { return param(2); }
    double reverbBass() const { return param(3); }
    double reverbLPF() const { return param(4); }
    double reverbHPF() const { return param(5); }

public slots:
    // A property write from QML leaves fromDevice false, so setReverbTime(0.4) becomes setParam(1,
    // 0.4, false); code passing on a mixer's value has to give true.
    void setReverbTime(double val, bool fromDevice = false)
    {
        if (setParam(1, val, fromDevice)) {
            emit reverbTimeChanged();
        }
    }
    void setReverbHF(double val, bool fromDevice = false)
    {
        if (setParam(2, val, fromDevice)) {
            emit reverbHFChanged();
        }
    }
    void setReverbBass(double val, bool fromDevice = false)
    {
        if (setParam(3, val, fromDevice)) {
            emit reverbBassChanged();
        }
    }
    void setReverbLPF(double val, bool fromDevice = false)
    {
        if (setParam(4, val, fromDevice)) {
            emit reverbLPFChanged();
        }
    }
    void setReverbHPF(double val, bool fromDevice = false)
    {
        if (setParam(5, val, fromDevice)) {
            emit reverbHPFChanged();
        }
    }

signals:
    // These signals carry no value; a handler reads the getter.
    void reverbTimeChanged();
    void reverbHFChanged();
    void reverbBassChanged();
    void reverbLPFChanged();
    void reverbHPFChanged();
};

} // namespace Nestra
