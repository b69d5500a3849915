#pragma once

#include "Model/mixer/ChModel.h"
#include "Model/mixer/SentNumbers.h"

#include <QVariant>

namespace Nestra {

class MeterStore;
class IStripHost;

// The model of the mixer's main master: the master fader ("m.mix"), the main mute, which is
// one bit of the mixer's mute-group mask ("mgmask"), the master meters and compressor, the
// family preset the screens step through and the screens' flags.
class MasterChModel : public ChModel
{
    Q_OBJECT
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(QString presetName READ presetName NOTIFY presetNameChanged)
    Q_PROPERTY(bool showPrePost READ showPrePost WRITE setShowPrePost NOTIFY showPrePostChanged)
    Q_PROPERTY(bool link READ link WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(bool showControls READ showControls WRITE setShowControls NOTIFY showControlsChanged)
    Q_PROPERTY(bool showMenu READ showMenu WRITE setShowMenu NOTIFY showMenuChanged)
    Q_PROPERTY(Nestra::CompressorModel* compModel READ compressorModel CONSTANT)

public:
    // Without meters and without a mixer model: sends nothing.
    explicit MasterChModel(QObject* parent = nullptr);
    // The master of host's mixer model (its child): reads its meters from meters and sends its
    // commands as the other strips do.
    MasterChModel(MeterStore* meters, IStripHost& host);

    // The strip's own compressor (its dynModel), whose meters the meter frames write.
    CompressorModel* compressorModel() const { return dynModel(); }

    // The mute-group mask: bit n mutes mute group n. A new mask is sent unless fromDevice;
    // the same mask again does nothing.
    Q_INVOKABLE void setMuteAll(quint64 mask, bool fromDevice = false);
    quint64 muteAll() const { return m_muteAll; }

    // Fader level, sent as "m.mix" unless fromDevice.
    Q_INVOKABLE void setGain(double val, bool fromDevice = false, bool fromCache = false) override;
    // The main mute: bit MainMuteBit of the mute-group mask; the other bits are kept. The
    // mixer reports it only through the mask, so a value fromDevice is ignored.
    static constexpr quint64 MainMuteBit = 0x800000;
    Q_INVOKABLE void setMute(bool val, bool fromDevice = false, bool fromCache = false);
    bool mute() const { return (m_muteAll & MainMuteBit) != 0; }

    // The family presets, "ROCK" and "COUNTRY", stepped round; nothing is sent.
    QString presetName() const;
    Q_INVOKABLE void setNextPreset();
    Q_INVOKABLE void setPrevPreset();

    // The screens' flags; every write announces itself.
    Q_INVOKABLE void setShowPrePost(bool val);
    bool showPrePost() const { return m_showPrePost; }
    Q_INVOKABLE void setLink(bool val);
    bool link() const { return m_link; }
    Q_INVOKABLE void setShowControls(bool val);
    bool showControls() const { return m_showControls; }
    Q_INVOKABLE void setShowMenu(bool val);
    bool showMenu() const { return m_showMenu; }

    // The snapshot: the fader, mute and flags by property name, and "presetName".
    // Restoring writes them through the properties (a changed fader or mute is sent); a
    // preset name that is not a family preset leaves the preset as it is.
    QVariant serialize() const override;
    void deserialize(const QVariant& value) override;

signals:
    void muteChanged(bool mute);
    void presetNameChanged();
    void showPrePostChanged();
    void linkChanged();
    void showControlsChanged();
    void showMenuChanged();

private:
    void send(const QByteArray& command) const;

    void stepPreset(int step);

    // The model deletes its strips before anything of its own goes: while the strip is, its
    // model is whole.
    IStripHost* m_host = nullptr;

    quint64 m_muteAll = 0;
    SentNumbers m_sent;
    int m_preset = 0;
    bool m_showPrePost = false;
    bool m_link = false;
    bool m_showControls = false;
    bool m_showMenu = false;
};

} // namespace Nestra
