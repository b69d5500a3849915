#pragma once

#include "Model/mixer/FxModel.h"

namespace Nestra {

// A delay engine: length, division, feedback and low-pass filter ("par1".."par4"),
// normalised 0..1 as the mixer takes them and sent with six significant figures, and its
// tempo in whole beats per minute ("bpm").
class DelayFxModel : public FxModel
{
    Q_OBJECT
    Q_PROPERTY(double delayLength READ delayLength WRITE setDelayLength NOTIFY delayLengthChanged)
    Q_PROPERTY(double delayDiv READ delayDiv WRITE setDelayDiv NOTIFY delayDivChanged)
    Q_PROPERTY(double delayFback READ delayFback WRITE setDelayFback NOTIFY delayFbackChanged)
    Q_PROPERTY(double delayLPF READ delayLPF WRITE setDelayLPF NOTIFY delayLPFChanged)
    Q_PROPERTY(int delayBPM READ delayBPM WRITE setDelayBPM NOTIFY delayBPMChanged)

public:
    explicit DelayFxModel(IStripHost* host, IEffectsEngines& engines)
        : FxModel(host, engines, {Format::Equality::Relative, Format::Text::SixFigures}, 4)
    {}

    double delayLength() const { return param(1); }
    double delayDiv() const { return param(2); }
    double delayFback() const { return param(3); }
    double delayLPF() const { return param(4); }
    int delayBPM() const { return m_bpm; }

public slots:
    void setDelayLength(double val, bool fromDevice = false)
    {
        if (setParam(1, val, fromDevice)) {
            emit delayLengthChanged();
        }
    }
    void setDelayDiv(double val, bool fromDevice = false)
    {
        if (setParam(2, val, fromDevice)) {
            emit delayDivChanged();
        }
    }
    void setDelayFback(double val, bool fromDevice = false)
    {
        if (setParam(3, val, fromDevice)) {
            emit delayFbackChanged();
        }
    }
    void setDelayLPF(double val, bool fromDevice = false)
    {
        if (setParam(4, val, fromDevice)) {
            emit delayLPFChanged();
        }
    }
    // The tap-tempo button's tempo; the mixer's reports come truncated to whole beats.
    void setDelayBPM(int val, bool fromDevice = false)
    {
        if (val == m_bpm) {
            return;
        }
        if (!fromDevice) {
            send("bpm", QByteArray::number(val));
        }
        m_bpm = val;
        emit delayBPMChanged();
    }

signals:
    void delayLengthChanged();
    void delayDivChanged();
    void delayFbackChanged();
    void delayLPFChanged();
    void delayBPMChanged();

private:
    int m_bpm = 0;
};

} // namespace Nestra
