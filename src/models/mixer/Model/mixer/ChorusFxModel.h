/*
 * Gives the base effect model's numbered parameters their chorus names. Each setter hands its
 * number to setParam and emits its own signal only when that returns true, so a value the base
 * refuses as unchanged stays silent.
 */
#pragma once

#include "Model/mixer/FxModel.h"

namespace Nestra {

// A chorus engine: detune, density and low-pass filter ("par1".."par3"), normalised 0..1
// as the mixer takes them, sent with six significant figures. A change below 0.00001 is
// no change.
class ChorusFxModel : public FxModel
{
    Q_OBJECT
    Q_PROPERTY(double chorusDetune READ chorusDetune WRITE setChorusDetune NOTIFY chorusDetuneChanged)
    Q_PROPERTY(double chorusDensity READ chorusDensity WRITE setChorusDensity NOTIFY chorusDensityChanged)
    Q_PROPERTY(double chorusLPF READ chorusLPF WRITE setChorusLPF NOTIFY chorusLPFChanged)

public:
    // The final 3 matches the parameter numbers 1 to 3 used below, which start at one. The
    // absolute comparison treats a step from 0.5 to 0.500005 as no change, whatever the size of
    // the stored value.
    explicit ChorusFxModel(IStripHost* host, IEffectsEngines& engines)
        : FxModel(host, engines, {Format::Equality::Absolute, Format::Text::SixFigures}, 3)
    {}

    double chorusDetune() const { return param(1); }
    double chorusDensity() const { return param(2); }
    double chorusLPF() const { return param(3); }

public slots:
    void setChorusDetune(double val, bool fromDevice = false)
    {
        if (setParam(1, val, fromDevice)) {
            emit chorusDetuneChanged(val);
        }
    }
    void setChorusDensity(double val, bool fromDevice = false)
    {
        if (setParam(2, val, fromDevice)) {
            emit chorusDensityChanged(val);
        }
    }
    void setChorusLPF(double val, bool fromDevice = false)
    {
        if (setParam(3, val, fromDevice)) {
            emit chorusLPFChanged(val);
        }
    }

signals:
    // The signals carry the value given to the setter, not one read back through param.
    void chorusDetuneChanged(double chorusDetune);
    void chorusDensityChanged(double chorusDensity);
    void chorusLPFChanged(double chorusLPF);
};

} // namespace Nestra
