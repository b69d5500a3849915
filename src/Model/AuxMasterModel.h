#pragma once

#include <QObject>

namespace Nestra {

// The master of one mixer aux bus ("a.<aux index>" on the mixer). Setters take (value,
// fromDevice, fromCache): unless fromDevice the value is sent; an unchanged value is
// ignored unless fromCache.
class AuxMasterModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int auxIndex READ auxIndex NOTIFY auxIndexChanged)
    Q_PROPERTY(double gain READ gain NOTIFY gainChanged)
    Q_PROPERTY(bool mute READ mute NOTIFY muteChanged)
    Q_PROPERTY(bool solo READ solo NOTIFY soloChanged)

public:
    explicit AuxMasterModel(QObject* parent = nullptr);

    void setAuxIndex(int index);
    int auxIndex() const { return m_auxIndex; }

    void setGain(double val, bool fromDevice = false, bool fromCache = false);
    double gain() const { return m_gain; }
    void setMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool mute() const { return m_mute; }
    void setSolo(bool val, bool fromDevice = false, bool fromCache = false);
    bool solo() const { return m_solo; }

signals:
    void auxIndexChanged();
    void gainChanged(double gain, bool fromDevice);
    void muteChanged(bool mute);
    void soloChanged(bool solo);

private:
    void send(const QByteArray& word, double value);

    int m_auxIndex = 0;
    double m_gain = 0.0;
    bool m_mute = false;
    bool m_solo = false;
};

} // namespace Nestra
