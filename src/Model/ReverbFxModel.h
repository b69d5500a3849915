/*
 * Gives names to parameter slots 1 to 5 of FxModel, which does the storing and sending through
 * setParam() and param(). The class has no state of its own.
 */
#pragma once

#include "Model/FxModel.h"

namespace Nestra {

// A reverb engine: time, high-frequency damping, bass, low-pass and high-pass filters.
class ReverbFxModel : public FxModel
{
    Q_OBJECT

public:
    explicit ReverbFxModel(MixerModel* model)
        : FxModel(model)
    {}

    // Setter and getter of a parameter must use the same slot: setReverbLPF() writes slot 4 and
    // reverbLPF() reads slot 4.
    void setReverbTime(double val, bool fromDevice = false) { setParam(1, val, fromDevice); }
    double reverbTime() const { return param(1); }
    void setReverbHF(double val, bool fromDevice = false) { setParam(2, val, fromDevice); }
    double reverbHF() const { return param(2); }
    void setReverbBass(double val, bool fromDevice = false) { setParam(3, val, fromDevice); }
    double reverbBass() const { return param(3); }
    void setReverbLPF(double val, bool fromDevice = false) { setParam(4, val, fromDevice); }
    double reverbLPF() const { return param(4); }
    void setReverbHPF(double val, bool fromDevice = false) { setParam(5, val, fromDevice); }
    double reverbHPF() const { return param(5); }
};

} // namespace Nestra
