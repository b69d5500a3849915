#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QMap>

namespace Nestra {

class MixerChModel;
class ISavedGroupings;
class MixerModel;

// One of the mixer model's six view groups: up to five input channels under one group
// fader, with a group mute and solo. The group lives only in the application; moving its
// fader moves each member's own fader (which the member sends as its own level), keeping
// each member's distance below the group fader. The group fader sits at the loudest
// member; a member moved on its own moves the group fader and resets every distance.
//
// The rows are the members in channel-index order; every role gives the member's channel
// model. The group does not own its channels. GUI thread only.
class ViewGroupModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int groupId READ groupId CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY channelsChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY muteChanged)
    Q_PROPERTY(bool solo READ solo WRITE setSolo NOTIFY soloChanged)
    Q_PROPERTY(double vuVCAmeter READ vuVCAmeter WRITE setVuVCAmeter NOTIFY vuVCAmeterChanged)
    Q_PROPERTY(double vcaFader READ vcaFader WRITE setVcaFader NOTIFY vcaFaderChanged)
    Q_PROPERTY(bool vcaPressed READ vcaPressed WRITE setVcaPressed NOTIFY vcaPressedChanged)

public:
    enum Roles
    {
        GroupModelRole = 0,
        MixerChannelRole = 1
    };

    // Group fader moves smaller than this are ignored.
    static constexpr double FaderResolution = 0.001;

    ViewGroupModel(MixerModel* model, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The group's slot, 0-5; set once by the mixer model. Members take it as their group.
    void setGroupId(int id);
    int groupId() const { return m_groupId; }

    // Adds a channel at its row by channel index and gives it this group; a channel already
    // in the group is ignored. The group fader is recomputed.
    void addChannel(MixerChModel* channel, bool fromDevice);
    // Takes one channel out (it is then in no group); the group fader is recomputed.
    void removeChannel(MixerChModel* channel);
    // Empties the group: mute and solo off, fader 0 (not announced). Returns the members.
    QList<MixerChModel*> removeAll();
    bool needsToBeDestroyed() const { return m_channels.size() < 2; }
    // Empties the member list only.
    void clearViewGroup();
    Q_INVOKABLE void sortChannels();
    QList<int> channelIndices() const { return m_indices; }
    const QList<MixerChModel*>& channels() const { return m_channels; }
    MixerChModel* getChModel(int channelIndex) const;
    int count() const { return m_channels.size(); }

    // The group fader becomes the loudest member's gain (-1 without members) and every
    // member's distance below it is taken afresh; vcaFaderChanged is emitted in any case.
    // Asked while the group fader is moving the members, it does nothing: the distances are
    // what the move keeps.
    Q_INVOKABLE void recalculateGRatio();

    bool mute() const { return m_mute; }
    // Switches every member's own mute (each sends it); fromCache forces an unchanged value.
    Q_INVOKABLE void setMute(bool mute, bool fromDevice = false, bool fromCache = false);
    bool solo() const { return m_solo; }
    // Switches every member's own solo; an unchanged value does nothing.
    Q_INVOKABLE void setSolo(bool solo, bool fromDevice = false, bool fromCache = false);
    double vuVCAmeter() const { return m_vuVCAmeter; }
    void setVuVCAmeter(double level);
    double vcaFader() const { return m_vcaFader; }
    // Moves every member to the fader less its distance, limited to 0..1. A value that is no
    // number is ignored.
    void setVcaFader(double vcaFader);
    bool vcaPressed() const { return m_vcaPressed; }
    // While the user holds the group fader, members' level changes leave it alone.
    void setVcaPressed(bool pressed);

    // The saved record: "mute", "solo", "indices", "vcaFader".
    QJsonObject toJsonObject() const;
    // Recreates a saved group by selecting its channels and grouping them in the group the
    // channels' own files name; null when no group results. The fader is recomputed from
    // the members, not read.
    static ViewGroupModel* fromJsonObject(ISavedGroupings* model, const QJsonObject& json);

public slots:
    // A member's level changed: unless the group fader is held (or is moving the members),
    // the fader and the distances are recomputed.
    void channelGainChanged(double val, bool fromDevice);

signals:
    void channelsChanged();
    void muteChanged(bool mute);
    void soloChanged(bool solo);
    void vuVCAmeterChanged(double level);
    void vcaFaderChanged(double vcaFader);
    void vcaPressedChanged(bool pressed);

private:
    void disconnectMember(MixerChModel* channel);

    MixerModel* m_model;
    int m_groupId = -1;
    QList<MixerChModel*> m_channels;
    QList<int> m_indices;
    QMap<int, double> m_gains;
    QMap<int, double> m_gainRatios;
    bool m_mute = false;
    bool m_solo = false;
    double m_vuVCAmeter = 0.0;
    double m_vcaFader = 0.0;
    bool m_vcaPressed = false;
    bool m_movingMembers = false;
};

} // namespace Nestra
