#pragma once

#include "Model/FxModel.h"

namespace Nestra {

// A delay engine: length, division, feedback and low-pass filter, and its tempo.
class DelayFxModel : public FxModel
{
    Q_OBJECT

public:
    explicit DelayFxModel(MixerModel* model)
        : FxModel(model)
    {}

    void setDelayLength(double val, bool fromDevice = false) { setParam(1, val, fromDevice); }
    double delayLength() const { return param(1); }
    void setDelayDiv(double val, bool fromDevice = false) { setParam(2, val, fromDevice); }
    double delayDiv() const { return param(2); }
    void setDelayFback(double val, bool fromDevice = false) { setParam(3, val, fromDevice); }
    double delayFback() const { return param(3); }
    void setDelayLPF(double val, bool fromDevice = false) { setParam(4, val, fromDevice); }
    double delayLPF() const { return param(4); }
    // The tempo in whole beats per minute; a change of the user's is sent as "bpm".
    void setDelayBPM(int val, bool fromDevice = false)
    {
        if (!fromDevice) {
            send("bpm", val);
        }
        m_bpm = val;
        emit bpmChanged(val);
    }
    int delayBPM() const { return m_bpm; }

signals:
    void bpmChanged(int bpm);

private:
    int m_bpm = 120;
};

} // namespace Nestra
