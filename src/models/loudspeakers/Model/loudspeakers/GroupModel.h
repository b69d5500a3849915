#pragma once

#include "Model/loudspeakers/PlaceSettings.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "QmlEnums.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUuid>
#include <QVector>

namespace Nestra {

class SpeakerModel;
class ISpeakerSystem;

// One position of the loudspeaker layout: the left or right mains or subwoofers, a monitor, or
// the whole system. It lists the loudspeakers placed there (held, not owned), derives the
// group's mute, meter and controlling loudspeaker from them, and carries a group gain that moves
// every member relative to the others. A linked group (the right mains of the left mains) adds
// its members to the loudspeakers the group's gain, mute, meter and control reach.
//
// The group never holds more than maxDevices loudspeakers, and its gain table (a relative gain
// per linked loudspeaker plus the master reference) is never read or written past its end, even
// when a linked group holds more loudspeakers than this one's capacity allows for.
class GroupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Nestra::QmlEnums::GroupTypes group READ group CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int maxDevices READ maxDevices CONSTANT)
    Q_PROPERTY(bool isSpeaker READ isSpeaker CONSTANT)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(bool isInSystemGroup READ isInSystemGroup CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool isClipped READ isClipped NOTIFY isClippedChanged)
    Q_PROPERTY(bool mute READ mute WRITE setMute NOTIFY grpMuteChanged)
    Q_PROPERTY(bool allMuted READ allMuted NOTIFY grpMuteChanged)
    Q_PROPERTY(double rmsMeter READ rmsMeter NOTIFY rmsMeterChanged)
    Q_PROPERTY(bool isMoving READ isMoving WRITE setIsMoving NOTIFY isMovingChanged)
    Q_PROPERTY(bool isMatchable READ isMatchable NOTIFY isMatchableChanged)
    Q_PROPERTY(Nestra::SpeakerListModel* speakers READ speakers CONSTANT)

public:
    // The system model is the group's parent and must outlive it.
    explicit GroupModel(ISpeakerSystem* system);
    // Emits deletingModel() first.
    ~GroupModel() override;

    // Set once by the system model right after construction: the position, the capacity (which
    // sizes the gain table to 2 x maxDevices + 1 entries) and the linked groups.
    void setGroup(QmlEnums::GroupTypes group) { m_group = group; }
    QmlEnums::GroupTypes group() const { return m_group; }
    void setMaxDevices(int maxDevices);
    int maxDevices() const { return m_maxDevices; }
    // Adds a group whose members follow this one's in linkedSpeakers(); nothing for null, this
    // group or a group already linked.
    void linkGroup(GroupModel* group);
    const QList<GroupModel*>& linkedGroups() const { return m_linked; }
    const QUuid& id() const { return m_id; }
    // The members in slot order.
    const QList<SpeakerModel*>& members() const { return m_speakers.speakers(); }
    SpeakerListModel* speakers() { return &m_speakers; }
    const SpeakerListModel* speakers() const { return &m_speakers; }

    bool isMoving() const { return m_isMoving; }
    void setIsMoving(bool moving);
    bool isMatchable() const { return m_isMatchable; }
    // Set by the system model when it computes the possible matches; emits isMatchableChanged()
    // on a change.
    void setIsMatchable(bool matchable);

    // Puts the loudspeaker at the slot (the end for a slot outside the list) and tells it its
    // position. Refused (false) for null, a member, or a full group: the group never holds more
    // than maxDevices loudspeakers.
    bool insert(int targSlot, SpeakerModel* dev);

    // The group gain to 0 (no signal), then unmuted.
    void ResetToDefault();
    // Mutes or unmutes every linked loudspeaker; the loudspeakers report the change.
    void setMute(bool mute);
    // Resets the group's gain and mute to the loudspeaker's: gain 0, unmuted, then muted when
    // the loudspeaker is. Returns true.
    bool ClearGroupParamsIfEmptyExcept(SpeakerModel* model);
    // True when at least one linked loudspeaker is muted.
    bool mute() const;
    // True when no linked loudspeaker is unmuted (so true for none).
    bool allMuted() const;
    // The members in slot order, then the members of each linked group in link and slot order.
    QList<SpeakerModel*> linkedSpeakers() const;
    // The first of linkedSpeakers(), whose equaliser and settings stand for the group; null
    // when there is none.
    SpeakerModel* controllingSpeaker() const;
    // The slots a found loudspeaker could be matched to: ("Match to LEFT MAIN 2 (name)", the
    // member's braced id) for each member that is the loudspeaker itself or is not matched yet,
    // in slot order; linked groups are not listed.
    QList<QPair<QString, QString>> unmatchedSpeakers(SpeakerModel* speaker) const;
    // The positions of the system group and its four parts: left and right mains and subwoofers,
    // then the system.
    static QList<QmlEnums::GroupTypes> AllGroups();

    // The relative gain entries and the master reference, as the gain base last recorded them.
    const QVector<double>& gainTable() const { return m_gainTable; }

    // What this group's pair (the mains or the subwoofers) keeps while it stands empty, but for
    // the loudspeaker `joining` when one is given: the level, equaliser and delay of the
    // loudspeaker whose removal emptied it (PlaceSettings). Nothing for the monitors and the
    // system, and nothing while another loudspeaker stands there.
    PlaceSettings keptSettings(const SpeakerModel* joining = nullptr) const;
    // Gives the pair, while it stands empty, settings to keep (a venue document's); false, and
    // nothing kept, for a group without a pair or a pair with a loudspeaker in it.
    bool keepSettings(const PlaceSettings& settings);
    // The pair keeps nothing any more.
    void forgetKeptSettings();

public slots:
    // "LEFT MAIN", "RIGHT SUBS", "MONITOR 3", "SYSTEM" ...; empty for any other position.
    QString name() const;
    // The name follows the position; writing it has no effect.
    void setName(const QString& name);
    Nestra::SpeakerModel* findId(const QString& id) const;
    int count() const { return m_speakers.count(); }
    Nestra::SpeakerModel* groupDeviceAt(int ind) const { return m_speakers.deviceAt(ind); }
    // Records the current gains of the linked loudspeakers as the base of the group gain: the
    // greatest one is the reference (and the group gain, at most 1), each loudspeaker keeps its
    // ratio to it (1 when within 5/224 of it).
    void setInitialGainVals();
    double gain() const { return m_gain; }
    // Moves every linked loudspeaker to its recorded ratio of val (at most 1; not a number
    // reads as 1). An unchanged value does nothing.
    void setGain(double val);
    // Whether a member has the loudspeaker's id (by id, not pointer; a null id never matches).
    bool includesDevice(Nestra::SpeakerModel* pmodel) const;
    bool isSpeaker() const { return false; }
    void adaptOutputMuted() {}
    // Brings a loudspeaker joining the group in line with what the screens show for its place:
    // its settings reset; for the mains and subwoofers the system's equaliser (the one the pair
    // kept when the system has no other loudspeaker), and the level and delay of its pair: the
    // loudest level of the others there and their delay, or, when the pair stands empty, what
    // it kept (keptSettings), or else the loudest level of the others in the system. The
    // loudspeaker is then sent all its settings (held for the show while the layout is edited).
    void pushGroupData(Nestra::SpeakerModel* dev);
    // The other way round, for a loudspeaker that came back: the settings a member shares with
    // other loudspeakers (the system's equaliser for the mains and subwoofers, the mains' delay
    // for the mains) go from it to the others that share them, held where their values are
    // (SpeakerModel::holdSettingsOf), not sent. Returns those whose settings it wrote.
    QList<SpeakerModel*> shareGroupData(SpeakerModel* dev);
    // The same for a loudspeaker placed here that keeps its own settings: the system's equaliser,
    // and its pair's level and delay, the ones pushGroupData would have given it, go from it to
    // the others of the system and of its pair. Returns those whose settings it wrote.
    QList<SpeakerModel*> sharePlaceData(SpeakerModel* dev);
    // Places a loudspeaker dropped from the products or the found list at the group's end.
    Nestra::SpeakerModel* addNewSpeaker(Nestra::SpeakerModel* pmodel);
    void moveSpeaker(Nestra::SpeakerModel* foundSpeaker, int targSlot);
    // Takes the loudspeaker out of the group and back to its default position, and tells the
    // system model.
    void removeSpeaker(Nestra::SpeakerModel* pmodel);
    double getMasterGain() const { return m_gainTable.back(); }
    void setMasterGain(double reference) { m_gainTable.back() = reference; }
    // The greatest amplifier output meter among the linked loudspeakers; 0 for none.
    double rmsMeter() const;
    bool isInSystemGroup() const;
    bool isInMainsGroup() const;
    bool isClipped() const { return false; }
    int indexOfItem(Nestra::SpeakerModel* devModel) const;

signals:
    void gainChanged();
    void grpMuteChanged();
    void NotifyDeleteModel(Nestra::SpeakerModel* devmdl);
    void countChanged();
    void countOnlineChanged();
    void rmsMeterChanged();
    void nameChanged();
    void isClippedChanged();
    void isDelayBypassedChanged();
    void deletingModel();
    void isMovingChanged();
    void deviceListChanged();
    void isMatchableChanged();

private:
    void onDeviceListChanged();
    // The position whose loudspeakers share this one's level and delay: the mains or the
    // subwoofer pair; None for the others.
    QmlEnums::GroupTypes pair() const;
    // pushGroupData's writes, all held in the model.
    void takeGroupData(SpeakerModel& dev);
    // The greatest gain among the linked loudspeakers of the position but dev; NaN for none.
    double loudestBut(QmlEnums::GroupTypes type, const SpeakerModel* dev) const;
    // The group that holds what this group's pair keeps (its left side); null without a pair.
    GroupModel* pairHolder() const;
    // Whether the pair holds no loudspeaker but dev (which may be null).
    bool pairEmptyBut(const SpeakerModel* dev) const;
    // The settings under the console path prefix go from dev to the other loudspeakers of the
    // position, which are added to written.
    void shareFrom(SpeakerModel* dev, QmlEnums::GroupTypes type, const QString& prefix,
                   QList<SpeakerModel*>& written) const;
    // The relative-gain entries of the table: 2 x maxDevices.
    int relativeEntries() const { return int(m_gainTable.size()) - 1; }

    SpeakerListModel m_speakers;
    QList<GroupModel*> m_linked;
    QUuid m_id;
    QmlEnums::GroupTypes m_group = QmlEnums::None;
    int m_maxDevices = 0;
    double m_gain = 0.0;
    // Entries 0 to 2 x maxDevices - 1: the relative gain of each linked loudspeaker; the last
    // entry: the master-gain reference.
    QVector<double> m_gainTable;
    bool m_isMoving = false;
    bool m_isMatchable = false;
    // Held by the left side of a pair: what the pair keeps while it stands empty.
    PlaceSettings m_kept;
    // Of the system group: the ratio of each kept level (by the pair's holder) to the reference
    // of the gain table, so that the system's fader moves the levels of the empty pairs as well.
    QList<QPair<GroupModel*, double>> m_keptRatios;
    ISpeakerSystem& m_system;
};

} // namespace Nestra
