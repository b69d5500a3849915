/*
 * Gives names to parameters 1 to 3 of the FxModel base and keeps no values of its own. Each setter
 * goes through setParam, which sends the value unless fromDevice is set, then stores it and
 * signals, even when unchanged.
 */
#pragma once

#include "Model/FxModel.h"

namespace Nestra {

// A chorus engine: detune, density and low-pass filter.
class ChorusFxModel : public FxModel
{
    Q_OBJECT

public:
    explicit ChorusFxModel(MixerModel* model)
        : FxModel(model)
    {}

    void setChorusDetune(double val, bool fromDevice = false) { setParam(1, val, fromDevice); }
    double chorusDetune() const { return param(1); }
    void setChorusDensity(double val, bool fromDevice = false) { setParam(2, val, fromDevice); }
    double chorusDensity() const { return param(2); }
    void setChorusLPF(double val, bool fromDevice = false) { setParam(3, val, fromDevice); }
    double chorusLPF() const { return param(3); }
};

} // namespace Nestra
