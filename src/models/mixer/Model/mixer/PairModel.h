#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace Nestra {

class MixerChModel;
class ISavedGroupings;
class MixerModel;

// A stereo pair of two neighbouring input channels shown as one strip. Forming the pair
// tells the mixer the channels' stereo sides (0 left, 1 right), pans them hard left and
// right and copies the first channel's settings onto the second; afterwards every change
// of the pair goes to both channels, and the pair's pan is a balance between the sides.
// Its id is the first channel's index plus 100 times the second's. The rows are the two
// channels (every role gives the channel model); the pair does not own them. GUI thread.
//
// Setters take (value, fromDevice, fromCache): an unchanged value does nothing unless
// fromCache, a level that is no number nothing at all; a value from the mixer is stored and announced without
// reaching the channels (the level excepted, which passes the flags on).
class PairModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(bool solo READ solo WRITE setSolo NOTIFY soloChanged)
    Q_PROPERTY(bool phantom READ phantom WRITE setPhantom NOTIFY phantomChanged)
    Q_PROPERTY(int pairId READ pairId WRITE setPairId NOTIFY pairIdChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(double inputGain READ inputGain WRITE setInputGain NOTIFY inputGainChanged)
    Q_PROPERTY(double pan READ pan WRITE setPan NOTIFY panChanged)
    Q_PROPERTY(QString inputGainInDB READ inputGainInDB WRITE setInputGainInDB NOTIFY inputGainInDBChanged)
    Q_PROPERTY(QString inputName READ inputName WRITE setInputName NOTIFY inputNameChanged)
    Q_PROPERTY(QString presetText READ presetText WRITE setPresetText NOTIFY presetTextChanged)

public:
    enum Roles
    {
        PairedModelRole = 0,
        MixerChannelRole = 1
    };

    PairModel(MixerModel* model, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Forms the pair of first (left) and second (right); both must be given.
    Q_INVOKABLE void pairChannels(Nestra::MixerChModel* first, Nestra::MixerChModel* second, bool fromCache);
    // Tells both channels they are unpaired (sent unless fromDevice) and returns them; the
    // channels keep their pans and levels.
    Q_INVOKABLE QList<Nestra::MixerChModel*> unPairChannels(bool fromDevice, bool fromCache);
    // Loads a channel preset on both channels; nothing without two channels.
    Q_INVOKABLE void loadPreset(const QString& presetName, bool fromCache = false);

    // The two channel indices, lower first.
    QList<int> channelIndices() const { return m_indices; }
    MixerChModel* getChModel(int channelIndex) const;
    MixerChModel* first() const { return m_channels.value(0); }

    bool mute() const { return m_mute; }
    bool solo() const { return m_solo; }
    bool phantom() const { return m_phantom; }
    int pairId() const { return m_pairId; }
    double gain() const { return m_gain; }
    double inputGain() const { return m_inputGain; }
    double pan() const { return m_pan; }
    QString inputGainInDB() const { return m_inputGainInDB; }
    QString inputName() const { return m_inputName; }
    QString presetText() const { return m_presetText; }

    void setGain(double gain, bool fromDevice = false, bool fromCache = false);
    void setMute(bool mute, bool fromDevice = false, bool fromCache = false);
    void setSolo(bool solo, bool fromDevice = false, bool fromCache = false);
    void setPhantom(bool phantom, bool fromDevice = false, bool fromCache = false);
    void setInputGain(double inputGain, bool fromDevice = false, bool fromCache = false);
    // x >= 0.5 turns the left side towards the right ((x - 0.5) * 2, right stays 1);
    // x <= 0.5 turns the right side towards the left (left stays 0, right x * 2).
    void setPan(double pan, bool fromDevice = false, bool fromCache = false);
    // Without two channels the name is only stored; from the saved file (fromCache) the
    // channels store and record it without sending.
    void setInputName(const QString& name, bool fromDevice = false, bool fromCache = false);
    void setInputGainInDB(const QString& text, bool fromDevice = false, bool fromCache = false);
    // Announced every time, also unchanged.
    void setPresetText(const QString& text, bool fromDevice = false, bool fromCache = false);
    void setPairId(int pairId, bool fromDevice = false, bool fromCache = false);

    // The saved record: "mute", "solo", "phantom", "pan", "inputGain", "inputName",
    // "presetText", "inputGainInDB", "indices". The level is in the channels' own files.
    QJsonObject toJsonObject() const;
    // Recreates a saved pair by selecting its channels and pairing them, then applies the
    // saved values; null (and a warning) when no pair results.
    static PairModel* fromJsonObject(ISavedGroupings* model, const QJsonObject& json);

signals:
    void muteChanged(bool mute);
    void soloChanged(bool solo);
    void phantomChanged(bool phantom);
    void pairIdChanged(int pairId);
    void gainChanged(double gain);
    void inputGainChanged(double inputGain);
    void panChanged(double pan);
    void inputGainInDBChanged(const QString& text);
    void inputNameChanged(const QString& name);
    void presetTextChanged(const QString& text);

private:
    bool hasBoth() const { return m_channels.size() >= 2; }

    MixerModel* m_model;
    QList<MixerChModel*> m_channels;
    QList<int> m_indices;
    bool m_mute = false;
    bool m_solo = false;
    bool m_phantom = false;
    int m_pairId = 0;
    double m_gain = 0.0;
    double m_inputGain = 0.0;
    double m_pan = 0.0;
    QString m_inputGainInDB;
    QString m_inputName;
    QString m_presetText;
};

} // namespace Nestra
