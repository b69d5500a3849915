#pragma once

#include "QmlEnums.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QUuid>

#include <functional>

class QObject;

namespace Nestra {

class ApplicationContext;
class GroupModel;
class ISpeakerLink;
class IValueOutlet;
class SpeakerListModel;
class SpeakerModel;
class TraveskInformation;

// The loudspeaker system as its parts reach it: the loudspeakers, the groups, the delay models,
// the matching and the value outlet hold it, the system model (SpeakersModeModel) is it. Through
// it they reach the system's lists, positions, selection and ways out without including the
// system model that holds them. A loudspeaker reaches its groups and the found list only through
// the questions asked of the loudspeakers themselves (groupMembers, isFound ...), as it stands
// below both. GUI thread only.
class ISpeakerSystem
{
public:
    virtual ~ISpeakerSystem() = default;

    // The process's system model; throws Singleton<SpeakersModeModel>::NoSingletonInstance while
    // there is none. Defined with the system model.
    static ISpeakerSystem& processInstance();

    // The system as the object parent of its loudspeakers and groups and as the context of
    // connections to it.
    virtual QObject* object() = 0;

    // --- What the application handed over ------------------------------------------------------
    virtual ApplicationContext* context() const = 0;
    virtual ISpeakerLink* speakerLink() const = 0;
    virtual TraveskInformation* information() const = 0;
    virtual IValueOutlet* valueOutlet() = 0;
    virtual bool editSpeakers() const = 0;
    // While set, a loudspeaker proxy's write stays in the model; returns the previous setting.
    virtual bool holdValues(bool hold) = 0;
    virtual bool holdsValues() const = 0;

    // --- Lists ---------------------------------------------------------------------------------
    virtual SpeakerListModel* venueSpeakers() const = 0;
    virtual SpeakerListModel* foundSpeakers() const = 0;
    virtual SpeakerListModel* firmwareUpdateSpeakers() const = 0;
    // The found loudspeakers as a loudspeaker asks for them: whether it is one, the one with a
    // key, the one whose I/O-device id this is (null for none); slot runs in context at every
    // change of their number.
    virtual bool isFound(SpeakerModel* speaker) const = 0;
    virtual SpeakerModel* foundWithKey(const QUuid& key) const = 0;
    virtual const SpeakerModel* foundWithIoNexaId(const QString& id) const = 0;
    virtual QMetaObject::Connection onFoundCountChanged(QObject* context, std::function<void()> slot) = 0;

    // --- Positions and selection ---------------------------------------------------------------
    virtual QmlEnums::GroupTypes selectedGroupType() const = 0;
    virtual void setSelectedGroupType(int type) = 0;
    virtual SpeakerModel* selectedSpeaker() const = 0;
    virtual void setSelectedSpeaker(SpeakerModel* speaker) = 0;
    virtual GroupModel* getSelectedGroup() const = 0;
    virtual GroupModel* findGroupModel(QmlEnums::GroupTypes type) const = 0;
    virtual GroupModel* findAnyGroupModel(QmlEnums::GroupTypes type) const = 0;
    virtual const QList<GroupModel*>& dropGroups() const = 0;
    virtual SpeakerModel* controllingSpeaker() const = 0;
    virtual SpeakerModel* findControllingSpeaker(QmlEnums::GroupTypes type, SpeakerModel* speaker) const = 0;
    virtual void updateControllingSpeakerSignals() = 0;
    virtual void clearSpeakerGainEdits() = 0;
    // The positions as a loudspeaker asks for them: the members of the drop group of a position
    // in slot order and its capacity (empty and 0 for a position without one); the loudspeakers
    // the selected group reaches (GroupModel::linkedSpeakers; none without a selected group).
    virtual QList<SpeakerModel*> groupMembers(QmlEnums::GroupTypes type) const = 0;
    virtual int groupCapacity(QmlEnums::GroupTypes type) const = 0;
    virtual QList<SpeakerModel*> selectedGroupSpeakers() const = 0;
    // A loudspeaker of the position changed its mute: the selected group, when the position lies
    // in it, tells that its mute changed.
    virtual void memberMuteChanged(QmlEnums::GroupTypes position) = 0;

    // --- Placing and matching ------------------------------------------------------------------
    virtual SpeakerModel* addToVenue(SpeakerModel* speaker, GroupModel* group, int targSlot,
                                     bool fromSerialization) = 0;
    virtual SpeakerModel* dropFoundSpeaker(SpeakerModel* speaker, GroupModel* group, int targSlot) = 0;
    virtual SpeakerModel* newDesignModeSpeaker(SpeakerModel* product, GroupModel* group, int targSlot) = 0;
    virtual void removeDeviceFromDropGroups(const QString& devId) = 0;
    virtual void replaceVenueDevice(SpeakerModel* old, SpeakerModel* replacement) = 0;
    virtual SpeakerModel* duplicateSpeaker(SpeakerModel* speaker) = 0;
    virtual void matchOnlineSpeaker(SpeakerModel* venue, SpeakerModel* found) = 0;
    virtual void redoMatchableSpeaker(const QUuid& key) = 0;
    virtual void recheckAutomatch() = 0;
    virtual void clearLocates() = 0;

    // --- What the parts tell ---------------------------------------------------------------------
    virtual void deleteSpeaker(SpeakerModel* speaker) = 0;
    virtual void deletedSpeakerFromGroup(SpeakerModel* speaker) = 0;
    virtual void deviceWentOffline(SpeakerModel* speaker) = 0;
    virtual void sendOnRunShow(SpeakerModel* speaker) = 0;
    virtual void receiveOnRunShow(SpeakerModel* speaker) = 0;
    // A loudspeaker left a group: the device view drops it and the counts of placed
    // loudspeakers are told again.
    virtual void speakerLeftGroup(SpeakerModel& speaker) = 0;
    // A loudspeaker's I/O device feeds it from a mixer output (ioNexaSpeakerValueChanged).
    virtual void announceIoNexaSpeaker(const QString& name, bool status, int auxPort, const QString& image,
                                       const QString& uid) = 0;
};

} // namespace Nestra
