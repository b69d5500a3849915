#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>

namespace Nestra {

class MixerChModel;
class MixerModel;

// A stereo pair of two neighbouring input channels. Its id is 100 times the second
// channel's index plus the first's. The pair does not own its channels.
class PairModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pairId READ pairId NOTIFY pairIdChanged)

public:
    PairModel(MixerModel* model, QObject* parent);

    void setPairId(int pairId, bool fromDevice = false, bool fromCache = false);
    int pairId() const { return m_pairId; }

    // Links the two channels: stereo sides 0 and 1, the pair id, pans hard left and
    // right, and the first's fader, mute, solo, preamp, input name and preset on the
    // second.
    void pairChannels(MixerChModel* first, MixerChModel* second, bool fromCache);
    // Lets the channels go (unpaired again) and returns them, first side first.
    QList<MixerChModel*> unPairChannels(bool fromDevice, bool fromCache);
    // The two channel indices, lower first.
    QList<int> channelIndices() const;
    MixerChModel* first() const { return m_first; }

    // The saved record: "mute", "solo", "phantom", "pan", "inputGain", "inputName",
    // "presetText", "inputGainInDB", "indices".
    QJsonObject toJsonObject() const;
    // Recreates a saved pair by selecting its channels and pairing them; null (and a
    // warning) when no pair results.
    static PairModel* fromJsonObject(MixerModel* model, const QJsonObject& json);

signals:
    void pairIdChanged(int pairId);

private:
    MixerModel* m_model;
    int m_pairId = -1;
    MixerChModel* m_first = nullptr;
    MixerChModel* m_second = nullptr;
};

} // namespace Nestra
