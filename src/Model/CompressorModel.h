#pragma once

#include <QObject>

namespace Nestra {

// The compressor of a mixer channel.
class CompressorModel : public QObject
{
    Q_OBJECT

public:
    explicit CompressorModel(QObject* parent = nullptr);

    // Meters of the dynamics section, written for every meter frame: the gate's input
    // level, the compressor's output level, its gain-reduction meter (1 for none) and
    // whether the gate is closed.
    void setVuGateIn(double vuGateIn)
    {
        m_vuGateIn = vuGateIn;
        emit vuGateInChanged();
    }
    double vuGateIn() const { return m_vuGateIn; }
    void setVuCompOut(double vuCompOut)
    {
        m_vuCompOut = vuCompOut;
        emit vuCompOutChanged();
    }
    double vuCompOut() const { return m_vuCompOut; }
    void setVuCompMeter(double vuCompMeter)
    {
        m_vuCompMeter = vuCompMeter;
        emit vuCompMeterChanged();
    }
    double vuCompMeter() const { return m_vuCompMeter; }
    void setGated(bool gated)
    {
        m_gated = gated;
        emit gatedChanged();
    }
    bool gated() const { return m_gated; }

signals:
    void vuGateInChanged();
    void vuCompOutChanged();
    void vuCompMeterChanged();
    void gatedChanged();

private:
    double m_vuGateIn = 0.0;
    double m_vuCompOut = 0.0;
    double m_vuCompMeter = 1.0;
    bool m_gated = false;
};

} // namespace Nestra
