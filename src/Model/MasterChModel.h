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

signals:
    void muteChanged(bool mute);

private:
    quint64 m_muteAll = 0;
};

} // namespace Nestra
