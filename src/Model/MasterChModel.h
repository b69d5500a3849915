#pragma once

#include "Model/ChModel.h"

namespace Nestra {

// The model of the mixer's main master.
class MasterChModel : public ChModel
{
    Q_OBJECT

public:
    explicit MasterChModel(QObject* parent = nullptr);

    // The strip's own compressor (its dynModel), whose meters the meter frames write.
    CompressorModel* compressorModel() const { return dynModel(); }

    // The mute-group mask: bit n mutes mute group n.
    void setMuteAll(quint64 mask, bool fromDevice = false);
    quint64 muteAll() const { return m_muteAll; }

    // Fader level, sent as "m.mix" unless fromDevice.
    void setGain(double val, bool fromDevice = false, bool fromCache = false) override;
    // The main mute: bit MainMuteBit of the mute-group mask; the other bits are kept.
    static constexpr quint64 MainMuteBit = 0x800000;
    void setMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool mute() const { return (m_muteAll & MainMuteBit) != 0; }

    // Meters of the left and right sides, written for every meter frame.
    void setVuPostL(double val)
    {
        m_vuPostL = val;
        emit vuPostLChanged();
    }
    double vuPostL() const { return m_vuPostL; }
    void setVuPostFaderL(double val)
    {
        m_vuPostFaderL = val;
        emit vuPostFaderLChanged();
    }
    double vuPostFaderL() const { return m_vuPostFaderL; }
    void setVuPostR(double val)
    {
        m_vuPostR = val;
        emit vuPostRChanged();
    }
    double vuPostR() const { return m_vuPostR; }
    void setVuPostFaderR(double val)
    {
        m_vuPostFaderR = val;
        emit vuPostFaderRChanged();
    }
    double vuPostFaderR() const { return m_vuPostFaderR; }

signals:
    void muteChanged(bool mute);
    void vuPostLChanged();
    void vuPostFaderLChanged();
    void vuPostRChanged();
    void vuPostFaderRChanged();

private:
    quint64 m_muteAll = 0;
    double m_vuPostL = 0.0;
    double m_vuPostFaderL = 0.0;
    double m_vuPostR = 0.0;
    double m_vuPostFaderR = 0.0;
};

} // namespace Nestra
