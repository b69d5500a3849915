#pragma once

#include "Model/mixer/MixerChModel.h"

namespace Nestra {

class IStripHost;

// The master of one mixer aux output (a monitor mix), "a.<aux index>" on the mixer: its
// level, mute and solo, its post-fader meter and the loudspeaker assigned to the output.
// Setters take (value, fromDevice, fromCache); an unchanged value is ignored unless
// fromCache. Mute and solo are sent unless fromDevice and stored at once; a level is only
// sent, and taken when the link brings the sent line back as the mixer's (so a level the
// link drops does not take). Nothing goes to the channel files: the mixer model keeps the
// aux masters' values in the system's aux-and-master file.
class AuxMasterModel : public MixerChModel
{
    Q_OBJECT
    Q_PROPERTY(int auxIndex READ auxIndex WRITE setAuxIndex NOTIFY auxIndexChanged)
    Q_PROPERTY(
        bool speakerConnected READ speakerConnected WRITE setSpeakerConnected NOTIFY speakerConnectedChanged)
    Q_PROPERTY(QString connectedSpeakerName READ connectedSpeakerName WRITE setConnectedSpeakerName NOTIFY
                   connectedSpeakerNameChanged)
    Q_PROPERTY(QString connectedSpeakerImage READ connectedSpeakerImage WRITE setConnectedSpeakerImage NOTIFY
                   connectedSpeakerImageChanged)
    Q_PROPERTY(QString connectedSpeakerUID READ connectedSpeakerUID WRITE setConnectedSpeakerUID NOTIFY
                   connectedSpeakerUIDChanged)

public:
    explicit AuxMasterModel(IStripHost& host);

    // The aux output, 0-based; its creator sets it at once.
    void setAuxIndex(int auxIndex);
    int auxIndex() const { return m_auxIndex; }

    Q_INVOKABLE void setGain(double val, bool fromDevice = false, bool fromCache = false) override;
    Q_INVOKABLE void setMute(bool val, bool fromDevice = false, bool fromCache = false) override;
    bool mute() const override { return m_mute; }
    Q_INVOKABLE void setSolo(bool val, bool fromDevice = false, bool fromCache = false) override;
    bool solo() const override { return m_solo; }

    // The loudspeaker on this output; each setter announces a change only.
    void setSpeakerConnected(bool speakerConnected);
    bool speakerConnected() const { return m_speakerConnected; }
    void setConnectedSpeakerName(const QString& connectedSpeakerName);
    QString connectedSpeakerName() const { return m_connectedSpeakerName; }
    void setConnectedSpeakerImage(const QString& connectedSpeakerImage);
    QString connectedSpeakerImage() const { return m_connectedSpeakerImage; }
    void setConnectedSpeakerUID(const QString& connectedSpeakerUID);
    QString connectedSpeakerUID() const { return m_connectedSpeakerUID; }

    // The snapshot of every writable property, the aux master's own included (no strip
    // keys), and its restore through the setters.
    QVariant serialize() const override { return ChModel::serialize(); }
    void deserialize(const QVariant& value) override { ChModel::deserialize(value); }

signals:
    void auxIndexChanged(int auxIndex);
    void speakerConnectedChanged(bool speakerConnected);
    void connectedSpeakerNameChanged(const QString& connectedSpeakerName);
    void connectedSpeakerImageChanged(const QString& connectedSpeakerImage);
    void connectedSpeakerUIDChanged(const QString& connectedSpeakerUID);

protected:
    QByteArray pathPrefix() const override;

private:
    // Test, send and store of mute or solo; true when stored.
    bool changeSwitch(bool& stored, bool val, bool fromDevice, bool fromCache, const char* word);

    int m_auxIndex = 0;
    bool m_mute = false;
    bool m_solo = false;
    bool m_speakerConnected = false;
    QString m_connectedSpeakerName;
    QString m_connectedSpeakerImage;
    QString m_connectedSpeakerUID;
};

} // namespace Nestra
