#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>

namespace Nestra {

class MixerChModel;
class MixerModel;

// One of the mixer model's six view groups: its member channels, kept in channel-index
// order, and the group's own mute, solo and fader. The group does not own its channels.
class ViewGroupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int groupId READ groupId CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY channelsChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(bool solo READ solo WRITE setSolo NOTIFY soloChanged)
    Q_PROPERTY(double vcaFader READ vcaFader WRITE setVcaFader NOTIFY vcaFaderChanged)

public:
    ViewGroupModel(MixerModel* model, QObject* parent);

    void setGroupId(int id) { m_groupId = id; }
    int groupId() const { return m_groupId; }

    // Adds a channel in channel-index order and gives it this group (sent unless
    // fromDevice); a channel already in the group is ignored.
    void addChannel(MixerChModel* channel, bool fromDevice);
    // Takes one channel out; it is then in no group.
    void removeChannel(MixerChModel* channel);
    // Empties the group and switches its mute, solo and fader off; returns the channels.
    QList<MixerChModel*> removeAll();
    bool needsToBeDestroyed() const { return m_channels.size() < 2; }
    QList<int> channelIndices() const;
    const QList<MixerChModel*>& channels() const { return m_channels; }
    int count() const { return m_channels.size(); }

    bool mute() const { return m_mute; }
    void setMute(bool mute);
    bool solo() const { return m_solo; }
    void setSolo(bool solo);
    double vcaFader() const { return m_vcaFader; }
    void setVcaFader(double vcaFader);

    // The saved record: "mute", "solo", "indices", "vcaFader".
    QJsonObject toJsonObject() const;
    // Recreates a saved group by selecting its channels and grouping them; null when no
    // group results.
    static ViewGroupModel* fromJsonObject(MixerModel* model, const QJsonObject& json);

signals:
    void channelsChanged();
    void muteChanged(bool mute);
    void soloChanged(bool solo);
    void vcaFaderChanged(double vcaFader);

private:
    MixerModel* m_model;
    int m_groupId = -1;
    QList<MixerChModel*> m_channels;
    bool m_mute = false;
    bool m_solo = false;
    double m_vcaFader = 0.0;
};

} // namespace Nestra
