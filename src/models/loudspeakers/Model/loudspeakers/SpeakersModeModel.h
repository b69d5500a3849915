#pragma once

#include "Model/ApplicationContext.h"
#include "Model/Singleton.h"
#include "Model/loudspeakers/GroupDelayModel.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/ISpeakerLink.h"
#include "Model/loudspeakers/ISpeakerSystem.h"
#include "Model/loudspeakers/LatencyDiagnostics.h"
#include "Model/loudspeakers/Matching.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakerReturn.h"
#include "Model/loudspeakers/SpeakerValueOutlet.h"
#include "Model/loudspeakers/StringPairList.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/Serializable.h"
#include "QmlEnums.h"
#include "SpeakerDiagnostics.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQmlListProperty>
#include <QSet>
#include <QSignalMapper>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/uuid/uuid.hpp>

namespace Sarn {
class Device;
}

namespace Nestra {

class ApplicationContext;
class TraveskInformation;

// The loudspeaker system: every loudspeaker the application deals with and where each one
// stands. It keeps the product templates, the loudspeakers found on the network, the ones placed
// in the venue layout and the firmware page's list; the thirteen positions of the layout (the
// system group, left and right mains and subwoofers, monitors 1 to 8); the user's selection;
// whether the layout is being built or the show runs; the matching of saved and found
// loudspeakers; meter and parameter subscriptions; latency diagnostics; and the loudspeakers'
// I/O-device inputs.
//
// One instance lives for the whole run (Singleton). Everything runs on the GUI thread.
class SpeakersModeModel : public QObject,
                          public Singleton<SpeakersModeModel>,
                          public Serializable,
                          public ISpeakerSystem
{
    Q_OBJECT
    Q_PROPERTY(int droppedDevicesCount READ droppedDevicesCount NOTIFY droppedDevicesCountChanged)
    Q_PROPERTY(int fullSystemDevicesCount READ fullSystemDevicesCount NOTIFY fullSystemDevicesCountChanged)
    Q_PROPERTY(bool editSpeakers READ editSpeakers WRITE setEditSpeakers NOTIFY editSpeakersChanged)
    Q_PROPERTY(Nestra::QmlEnums::GroupTypes selectedGroupType READ selectedGroupType WRITE
                   setSelectedGroupType NOTIFY selectedGroupTypeChanged)
    Q_PROPERTY(Nestra::SpeakerModel* selectedSpeaker READ selectedSpeaker WRITE setSelectedSpeaker NOTIFY
                   selectedSpeakerChanged)
    Q_PROPERTY(Nestra::GroupModel* selectedGroup READ getSelectedGroup NOTIFY selectedGroupChanged)
    Q_PROPERTY(Nestra::EqModel* eqModel READ eqModel NOTIFY eqModelChanged)
    Q_PROPERTY(Nestra::StringPairList* potentialMatches READ potentialMatches NOTIFY potentialMatchesChanged)
    Q_PROPERTY(
        Nestra::StringPairList* possiblePositions READ possiblePositions NOTIFY possiblePositionsChanged)
    Q_PROPERTY(bool canAutomatch READ canAutomatch WRITE setCanAutomatch NOTIFY canAutomatchChanged)
    Q_PROPERTY(bool hasMainSpeakers READ hasMainSpeakers NOTIFY hasMainSpeakersChanged)
    Q_PROPERTY(bool hasSubSpeakers READ hasSubSpeakers NOTIFY hasSubSpeakersChanged)
    Q_PROPERTY(QQmlListProperty<Nestra::SpeakerDiagnostics> diagMsgs READ diagMsgs NOTIFY diagMsgsChanged)
    Q_PROPERTY(bool inDiag READ inDiag NOTIFY inDiagChanged)
    Q_PROPERTY(QString diagNotice READ diagNotice NOTIFY diagNoticeChanged)
    Q_PROPERTY(
        Nestra::SpeakerDiagnostics* systemDiagnostics READ systemDiagnostics NOTIFY systemDiagnosticsChanged)
    Q_PROPERTY(QSet<QUuid> matchableSpeakers READ matchableSpeakers NOTIFY matchableSpeakersChanged)
    Q_PROPERTY(MatchMode matchMode READ matchMode WRITE setMatchMode NOTIFY matchModeChanged)
    Q_PROPERTY(int waitingReturns READ waitingReturns NOTIFY waitingReturnsChanged)

public:
    // How the screens chose to match saved and found loudspeakers.
    enum MatchMode
    {
        Unknown = 0,
        None = 1,
        Push = 2,
        Pull = 3
    };
    Q_ENUM(MatchMode)

    // A run-show mark: what the show start does with a placed loudspeaker.
    enum RunShowMark
    {
        SendOnRunShow = 0,   // send the layout's settings to the loudspeaker
        ReceiveOnRunShow = 1 // take the loudspeaker's own settings
    };

    // Subscription sets of a loudspeaker: nothing, or its meters and its parameter folders.
    static constexpr int NoSubscriptions = 0;
    static constexpr int AllSubscriptions = 0x11;

    // Capacities of the positions.
    static constexpr int SystemGroupCapacity = 12;
    static constexpr int MainGroupCapacity = 4;
    static constexpr int SubsGroupCapacity = 2;
    static constexpr int MonitorGroupCapacity = 2;

    // Text pairs of the screens' menus (menu entry, value).
    using TextPairs = QList<QPair<QString, QString>>;

    explicit SpeakersModeModel(TraveskInformation* information = nullptr);
    // Unsubscribes the loudspeakers it subscribed; the loudspeaker models themselves stay.
    ~SpeakersModeModel() override;

    // The one loudspeaker system model of the process: instance() is null before it exists,
    // getInstance() throws then.
    using Singleton<SpeakersModeModel>::instance;

    // Gives the groups their positions, capacities and links and makes the six product
    // templates. Called once, before any loudspeaker arrives.
    void initialize();

    // --- Lists, groups and members the other models reach -----------------------------------
    TraveskInformation* information() const override { return m_information; }
    SpeakerListModel* products() const { return m_products; }
    SpeakerListModel* venueSpeakers() const override { return m_venueSpeakers; }
    SpeakerListModel* foundSpeakers() const override { return m_foundSpeakers; }
    // The found loudspeakers and the placeholders of those that left during a firmware update.
    SpeakerListModel* firmwareUpdateSpeakers() const override { return m_firmwareSpeakers; }
    GroupModel* systemGroup() const { return m_systemGroup; }
    GroupModel* mainsLeftGroup() const { return m_mainsLeft; }
    GroupModel* mainsRightGroup() const { return m_mainsRight; }
    GroupModel* subsLeftGroup() const { return m_subsLeft; }
    GroupModel* subsRightGroup() const { return m_subsRight; }
    // Monitor 1 to 8 by number; null outside.
    GroupModel* monitorGroup(int number) const;
    // The twelve positions a loudspeaker can be placed in: left and right main, left and right
    // subwoofers, monitors 1 to 8. Every search over the positions runs in this order.
    const QList<GroupModel*>& dropGroups() const override { return m_dropGroups; }
    // Left and right main, left and right subwoofers.
    const QList<GroupModel*>& mainGroups() const { return m_mainGroups; }
    GroupDelayModel* mainsDelayModel() const { return m_mainsDelay; }
    GroupDelayModel* subsDelayModel() const { return m_subsDelay; }
    // The loudspeakers this model subscribed for the current selection.
    const QList<SpeakerModel*>& subscribedSpeakers() const { return m_subscribed; }
    // The run-show mark of a loudspeaker, or -1 when it has none.
    int runShowMark(SpeakerModel* speaker) const;

    // --- Found loudspeakers ------------------------------------------------------------------
    // A loudspeaker not seen before was found: a new loudspeaker model of that model name (null
    // gives "Unnamed") and key, bound to the device and entered in the found list. Returns it.
    SpeakerModel* onDeviceCreated(Sarn::Device* device, const char* model, const boost::uuids::uuid* key);
    // Enters a newly found loudspeaker in the found and firmware lists, numbered by model when
    // it has no name, and subscribes it.
    void addSpeaker(SpeakerModel* speaker);
    // The connection to a found loudspeaker was lost: it leaves the found list. A placed one
    // stays in the layout, offline; any other one removes itself. Nothing for null or a
    // loudspeaker that is not found.
    void deviceWentOffline(SpeakerModel* speaker) override;
    // The connection to a found loudspeaker closed (it went away from the network, its keep-alive
    // timed out): as deviceWentOffline, and the going of a placed one is said in the log once, and its return
    // once more when it is found again, with how long it was away.
    void connectionLost(SpeakerModel* speaker);
    // The clock that times those absences, for those that begin from now on (tests).
    void setAbsenceClock(Ombrel::RepeatedConditionReport::Clock clock) { m_absenceClock = std::move(clock); }
    // The placed loudspeakers that came back holding other settings than the system holds for
    // them: until the user answers (settleReturns) each keeps the system's settings, and nothing
    // is sent to it.
    int waitingReturns() const;
    // An offline copy of a loudspeaker with its settings, on an offline device of its own, in no
    // list and no group.
    SpeakerModel* duplicateSpeaker(SpeakerModel* speaker) override;
    // name when n is 0, else name, "(", n + 1 and ")": TarnF1(2) for the second TarnF1.
    static QString numberedName(const QString& name, int n);
    // The uuid of a connection as a loudspeaker's key.
    static QUuid keyOf(const boost::uuids::uuid& uuid);
    // Whether a product, found or placed loudspeaker still refers to this model.
    bool hasReference(SpeakerModel* speaker) const;
    // Empties the layout (clearSpeakers).
    void clearProject();
    // Whether a change of the state variable at the console path may go to the loudspeakers
    // now: any non-empty path outside editing; while the layout is being edited only I/O-device
    // ("IoNexa") and locate-sweep ("LocateSweep") paths.
    bool canSendSV(const std::string& path) const;

    // What the system and its loudspeakers read of the application, and the loudspeakers'
    // outbound link; both handed over by the application (not owned; null without one).
    ApplicationContext* context() const override { return m_context; }
    void setContext(ApplicationContext* context) { m_context = context; }
    ISpeakerLink* speakerLink() const override { return m_link; }
    void setSpeakerLink(ISpeakerLink* link) { m_link = link; }
    // A whole report of a loudspeaker's values (its answer to a request for all of them) has been
    // written into its device: a return or automatic match waiting for it goes on. The bridge
    // tells; a value the loudspeaker pushes on its own is no such report.
    void reportWritten(Sarn::Device* device);
    // How long a return or an automatic match waits for the loudspeaker's report before asking
    // again (SpeakerReturn); for those that start from now on.
    void setReturnAnswerBound(std::chrono::milliseconds bound) { m_returnAnswerBound = bound; }

    // Where the system's state-variable proxies send their changes (SpeakerValueOutlet).
    IValueOutlet* valueOutlet() override { return &m_valueOutlet; }
    // Every subscribed loudspeaker gets no subscriptions; the subscribed list empties.
    void disconnectSubscribedSpeakers();
    // Takes every venue loudspeaker out of the groups and announces it again.
    void refreshSpeakerView();

    // --- What the loudspeakers and groups ask and tell (ISpeakerSystem) ------------------------
    QObject* object() override { return this; }
    bool isFound(SpeakerModel* speaker) const override;
    SpeakerModel* foundWithKey(const QUuid& key) const override;
    const SpeakerModel* foundWithIoNexaId(const QString& id) const override;
    QMetaObject::Connection onFoundCountChanged(QObject* context, std::function<void()> slot) override;
    QList<SpeakerModel*> groupMembers(QmlEnums::GroupTypes type) const override;
    int groupCapacity(QmlEnums::GroupTypes type) const override;
    QList<SpeakerModel*> selectedGroupSpeakers() const override;
    void memberMuteChanged(QmlEnums::GroupTypes position) override;
    void speakerLeftGroup(SpeakerModel& speaker) override;
    void announceIoNexaSpeaker(const QString& name, bool status, int auxPort, const QString& image,
                               const QString& uid) override;

    // --- Groups and selection ----------------------------------------------------------------
    int droppedDevicesCount() const;
    int fullSystemDevicesCount() const;
    bool editSpeakers() const override { return m_editSpeakers; }
    // While set, a loudspeaker proxy's write stays in the model, also one that would go to the
    // loudspeaker at once: several writes that make up one state are then sent as a whole.
    // Returns the previous setting.
    bool holdValues(bool hold) override
    {
        const bool was = m_holdsValues;
        m_holdsValues = hold;
        return was;
    }
    bool holdsValues() const override { return m_holdsValues; }
    QmlEnums::GroupTypes selectedGroupType() const override { return m_selectedGroupType; }
    // The selected loudspeaker; null once it is destroyed.
    SpeakerModel* selectedSpeaker() const override { return m_selectedSpeaker.data(); }
    // The drop group of a position; null for positions that are not drop groups.
    GroupModel* findGroupModel(QmlEnums::GroupTypes type) const override;
    // The group of a type: the drop groups, the system group, and the left main and left
    // subwoofer groups for the pairs (MainsLR, SubsLR); null otherwise.
    GroupModel* findAnyGroupModel(QmlEnums::GroupTypes type) const override;
    // Whether the position inner lies in the selection outer.
    static bool groupInGroup(QmlEnums::GroupTypes outer, QmlEnums::GroupTypes inner);
    // Whether the group of the type holds the loudspeaker; for a type without a group, whether
    // the loudspeaker is in no drop group.
    bool groupHasSpeaker(QmlEnums::GroupTypes type, SpeakerModel* speaker) const;
    // The first loudspeaker of the type's group (with its links) other than speaker, or null.
    SpeakerModel* findControllingSpeaker(QmlEnums::GroupTypes type, SpeakerModel* speaker) const override;
    // The controlling loudspeaker of a selected system, mains or subwoofer pair; null otherwise.
    SpeakerModel* controllingSpeaker() const override;
    // The group of the selected type; null for None and DevicePool.
    GroupModel* getSelectedGroup() const override;
    // The delay model of the selected type, or null.
    GroupDelayModel* getSelectedDelayGroup() const;
    // The delay model of a type: the mains' for RightMain, LeftMain and MainsLR, the
    // subwoofers' for LeftSubs, RightSubs and SubsLR; null for any other type.
    GroupDelayModel* delayModelOf(QmlEnums::GroupTypes type) const;
    // The equaliser the screens edit for the selection, or null.
    EqModel* eqModel() const;
    // Puts a loudspeaker into a group's slot (-1 or past the end: the end). Refuses, returning
    // false, a group that is full or a null loudspeaker or group.
    bool addDevToGroup(SpeakerModel* speaker, GroupModel* group, int targSlot, bool fromSerialization);
    // In the venue list and in the group of old's position, replacement takes old's place and
    // position; old goes back to the pool.
    void replaceVenueDevice(SpeakerModel* old, SpeakerModel* replacement) override;
    // The base gains of the system, mains or subwoofer selection are taken afresh.
    void setInitialGainValues(QmlEnums::GroupTypes type);
    // Follows the equaliser of the selected pair's controlling loudspeaker.
    void updateControllingSpeakerSignals() override;
    // Gain bases to recompute when the selection moves: a selected main or subwoofer loudspeaker's
    // gain, or a pair's group gain, was changed through this model.
    bool mainsGainEdited() const { return m_mainsGainEdited; }
    bool subsGainEdited() const { return m_subsGainEdited; }
    bool groupGainEdited() const { return m_groupGainEdited; }
    // Forgets the mains and subwoofer gain edits (the groups recomputed their bases).
    void clearSpeakerGainEdits() override;

    // --- Matching ----------------------------------------------------------------------------
    bool canAutomatch() const { return m_canAutomatch; }
    MatchMode matchMode() const { return m_matchMode; }
    // The user's answer to the venue matching prompt. None (the loudspeakers were moved) leaves
    // the matching of the venue read to the user: the loudspeakers matched automatically since it
    // was read go back to the pool, each slot keeping the settings saved for it, and none is
    // matched automatically until another answer is written or another venue is read.
    void setMatchMode(MatchMode mode);
    // A copy of the keys that can be matched automatically.
    QSet<QUuid> matchableSpeakers() const;
    StringPairList* potentialMatches() const { return m_potentialMatches; }
    // Rebuilt on each read.
    StringPairList* possiblePositions();
    // The first loudspeaker of the list with venue's (non-null) key and model name, whatever its
    // device or matched mark; null when venue is itself listed.
    SpeakerModel* isSpeakerAutoMatch(SpeakerModel* venue, SpeakerListModel& list) const;
    // The automatic pull: found takes venue's slot; venue leaves the lists but stays alive. It
    // happens once the loudspeaker has told all its settings, and only when they are the ones
    // saved for it: otherwise the pair stays matchable, and the user answers the venue matching
    // prompt. Without a link or a device it happens at once.
    void matchOnlineSpeaker(SpeakerModel* venue, SpeakerModel* found) override;
    // A newly found loudspeaker takes the first unmatched slot that holds its key and model.
    void checkAutoMatch(SpeakerModel* found);
    // Every venue slot, from the last, takes a found loudspeaker with its key and model.
    void doAutomatchSpeakers();
    // Recomputes whether one key can be matched automatically (and canAutomatch).
    void redoMatchableSpeaker(const QUuid& key) override;
    // The keys of the unmatched venue loudspeakers that have an automatic partner.
    QSet<QUuid> automatchableSpeakers() const;
    // The "Match to " menu of a loudspeaker: (entry, braced id of the slot's model).
    TextPairs possibleMatches(SpeakerModel* speaker);

    // --- Diagnostics -------------------------------------------------------------------------
    // The records of the last run, for the screens to read.
    QQmlListProperty<SpeakerDiagnostics> diagMsgs();
    bool inDiag() const { return m_diagnostics.inDiag(); }
    // Why the last latency run ended without measuring; empty otherwise.
    QString diagNotice() const { return m_diagnostics.notice(); }
    SpeakerDiagnostics* systemDiagnostics() { return m_diagnostics.systemDiagnostics(); }
    // The run itself: its period (5000 ms) and its latency tester can be replaced.
    LatencyDiagnostics& diagnostics() { return m_diagnostics; }
    void stopLatencyTesting();
    // Do nothing: the run measures the loudspeakers itself.
    void startReportingLatency(SpeakerModel* speaker);
    void stopReportingLatency();

    // --- Venue document and system data file -------------------------------------------------
    QVariant serialize() const override;
    void deserialize(const QVariant& variant) override;
    QString systemPath() const { return m_systemPath; }
    // Restores one loudspeaker of a venue document into its group; null (and nothing kept) for
    // a record that is no map or names no drop group with room left.
    SpeakerModel* placeVenueRecord(const QVariant& record);

public slots:
    bool matches(Nestra::SpeakerModel* discoveredDevice, Nestra::SpeakerModel* droppedDevice);
    // A found loudspeaker dropped into a position: matched, tuned for the position and placed.
    // Null (nothing changes) for no loudspeaker, no group or a full group.
    Nestra::SpeakerModel* dropFoundSpeaker(Nestra::SpeakerModel* devmdl, Nestra::GroupModel* group,
                                           int targSlot) override;
    // A product dropped into a position: a new offline loudspeaker of that product, placed.
    Nestra::SpeakerModel* newDesignModeSpeaker(Nestra::SpeakerModel* devmdl, Nestra::GroupModel* group,
                                               int targSlot) override;
    // Enters a loudspeaker in the venue and a group's slot. Returns it, or null when there is no
    // loudspeaker or group or the group is full (nothing then changes).
    Nestra::SpeakerModel* addToVenue(Nestra::SpeakerModel* speakerModel, Nestra::GroupModel* group,
                                     int targSlot, bool fromSerialization) override;
    Nestra::SpeakerModel* addToVenue(Nestra::SpeakerModel* speakerModel, Nestra::GroupModel* group,
                                     int targSlot);
    // False when a found or placed loudspeaker already has this name (letter case counts).
    bool isUniqueName(const QString& name) const;
    // Takes the loudspeaker with this id (braced text) out of every drop group; it stays placed
    // in the venue list.
    void removeDeviceFromDropGroups(const QString& devId) override;
    // Enters (true) or leaves (false: the show starts) editing.
    void setEditSpeakers(bool val);
    void setSelectedGroupType(int val) override;
    void setSelectedSpeaker(Nestra::SpeakerModel* val) override;
    void setCanAutomatch(bool canAutomatch);
    void setGroupMute(int type, bool val);
    void setSpeakerMute(Nestra::SpeakerModel* speaker, bool val);
    void setGroupGain(int type, double val);
    void setSpeakerGain(Nestra::SpeakerModel* speaker, double val);
    bool mute(int grp) const;
    Nestra::GroupModel* findGroup(int grp) const;
    void updatePotentialMatches();
    void matchPushSpeaker(Nestra::SpeakerModel* foundSpeaker, const QString& venueId);
    void matchPullSpeaker(Nestra::SpeakerModel* foundSpeaker, const QString& venueId);
    void matchSpeaker(Nestra::SpeakerModel* foundSpeaker, const QString& venueId, bool doPush);
    void toggleAllDeviceSubscriptions();
    void changeSubscriptions(bool doSubscribe);
    void unmatch(Nestra::SpeakerModel* speaker, Nestra::GroupModel* group);
    // Moves a placed loudspeaker to the slot named by destString within its group.
    void moveSpeaker(Nestra::SpeakerModel* foundSpeaker, const QString& destString);
    // A matched loudspeaker of the venue came back with a new device: found again, and asked for
    // everything it holds while its model keeps the system's settings. When they agree it is
    // bound to the device at once; otherwise it waits for the user's answer (waitingReturns).
    void refoundSpeaker(Nestra::SpeakerModel* speaker, Sarn::Device* device);
    // The user's answer for every loudspeaker waiting: the system's settings are sent to it
    // (doPush), or its own are taken into the system, the settings it shares with others in its
    // groups (the system's equaliser, the mains' delay) going to those as well. Either way it is
    // then bound to its device.
    void settleReturns(bool doPush);
    // The answer "LEAVE CURRENT SETTINGS" about a loudspeaker placed in the group: it keeps its
    // own settings, taken when the show runs (receiveOnRunShow, or at once in the show). Once its
    // report of them is in, the settings it shares with others there (the system's equaliser, its
    // pair's level and delay) go to those as well, sent at once, so that what the screens show
    // for the group is what each plays.
    void keepPlacedSettings(Nestra::GroupModel* group, Nestra::SpeakerModel* speaker);
    void turnOffLocates();
    void updateSubscriptions();
    bool hasMainSpeakers() const;
    bool hasSubSpeakers() const;
    void doAutomatch(bool doPush);
    void deletedSpeakerFromGroup(Nestra::SpeakerModel* speaker) override;
    void unselectSpeaker();
    void clearLocates() override;
    // A loudspeaker model that removes itself: unsubscribed and forgotten.
    void deleteSpeaker(Nestra::SpeakerModel* speaker) override;
    void sendOnRunShow(Nestra::SpeakerModel* speaker) override;
    void receiveOnRunShow(Nestra::SpeakerModel* speaker) override;
    void clearDiagMsgs();
    void runDiags();
    void stopDiags();
    void recheckAutomatch() override;
    void onIoNexaSvValuesChanged(QObject* sender);
    void updateFromIoNexa();
    void assignAllIoNexaInputs();
    // Empties the layout; found loudspeakers stay found.
    void clearSpeakers();
    void clearAllIoNexaSVs();
    void updateSpeakerView(const QString& rivoType);
    void finishLoading(const QString& systemPath);
    void loadSystemData(const QString& systemPath);
    void saveSystemData(const QString& systemPath);
    // The layout file it could not write, by path, with the reason (also logged); empty when it
    // was saved or there was nothing to save.
    QMap<QString, QString> saveSystemData();

public:
    // The monitor group of aux output 1 to 8; null for any other index.
    Q_INVOKABLE Nestra::GroupModel* monsAtAux(int n_index) const;
    // Every placed loudspeaker refreshes its gain.
    Q_INVOKABLE void refreshFullSystemGrpModel();
    // Stores the editing flag and sends the layout's settings to every placed loudspeaker marked
    // for sending; the marks stay.
    Q_INVOKABLE void refreshSpeakerSetting(bool val);

signals:
    void droppedDevicesCountChanged();
    void removeDeviceFromDeviceView(const QString& speakerName, bool status, int auxPort, const QString& img,
                                    const QString& speakerUID);
    void SpeakerModelsChanged(const QString& name, bool added);
    void speakerValueChanged(const QString& speakerName, bool status, int auxPort, const QString& spkImage,
                             const QString& speakerUID);
    void ioNexaSpeakerValueChanged(const QString& speakerName, bool status, int auxPort,
                                   const QString& spkImage, const QString& speakerUID);
    void createdDevice(Nestra::SpeakerModel* devModel);
    void changedList();
    void editSpeakersChanged();
    void selectedGroupTypeChanged();
    void selectedGroupChanged();
    void selectedSpeakerChanged();
    void eqModelChanged();
    void potentialMatchesChanged();
    void possiblePositionsChanged();
    void canAutomatchChanged(bool canAutomatch);
    // A loudspeaker joined a group: the screens ask whether it takes the group's settings
    // (justClearingSpeaker false) or has its settings cleared (true).
    void pushGroupSpeaker(Nestra::GroupModel* group, Nestra::SpeakerModel* speaker, bool justClearingSpeaker);
    void diagMsgsChanged();
    void inDiagChanged();
    void diagNoticeChanged();
    void systemDiagnosticsChanged();
    void matchableSpeakersChanged();
    void matchModeChanged();
    void checkCountChanged(int checkCount);
    void fullSystemDevicesCountChanged();
    // A change of the number of loudspeakers in the left or right main (subwoofer) group, which
    // may change hasMainSpeakers (hasSubSpeakers).
    void hasMainSpeakersChanged();
    void hasSubSpeakersChanged();
    void waitingReturnsChanged();

private:
    // Positions, capacities, links and the drop and main group lists.
    void setUpGroups();
    // The service locator's application state; null without one.
    // A new loudspeaker model of this system.
    SpeakerModel* makeSpeaker();
    // A copy of a loudspeaker (its settings, not its device, key or group).
    SpeakerModel* copyOf(const SpeakerModel& other);
    // Binds the loudspeaker to a new offline device of its model (it owns the device), with
    // keepValue carrying its values over. False without system information.
    bool bindOfflineDevice(SpeakerModel* speaker, const QString& name, bool keepValue);
    // The loudspeaker with that key is on the network again: the end of its absence is said,
    // when one was.
    void endAbsence(const QUuid& key);
    // Whether the group can take the loudspeaker: it is a member already, or the group has a free
    // slot. A full group is reported and refused.
    bool hasRoomFor(SpeakerModel* speaker, GroupModel* group) const;
    // Connects a loudspeaker's I/O-device changes to the mapper (once) and maps it to itself.
    void mapIoNexaSignals(SpeakerModel* speaker);
    // Announces a loudspeaker's I/O-device state with speakerValueChanged.
    void announceIoNexaState(SpeakerModel* speaker, bool online);
    // The found loudspeakers as they are now; one deleted meanwhile reads as null.
    QList<QPointer<SpeakerModel>> foundSnapshot() const;
    // Gives a loudspeaker a subscription set.
    static void subscribe(SpeakerModel* speaker, int subscriptions);
    // Removes the firmware list's entries of the loudspeaker's key and model (only the
    // placeholders when placeholdersOnly) and enters the loudspeaker there.
    void enterFirmwareList(SpeakerModel* speaker, bool placeholdersOnly);
    // Follows a returning loudspeaker until its values have arrived (SpeakerReturn); without a
    // link, or when the request cannot be sent, it is bound to its device at once.
    void beginReturn(SpeakerModel* speaker, Sarn::Device* device);
    // A return or automatic match asking for the loudspeaker's values; drawn: the model that
    // stands for the loudspeaker in the found list, drawn inactive while it does not answer.
    SpeakerReturn* follow(std::vector<std::unique_ptr<SpeakerReturn>>& list, SpeakerModel& speaker,
                          Sarn::Device& device, SpeakerModel* drawn);
    void returnArrived(SpeakerReturn* speakerReturn);
    // Binds the loudspeaker of a return to its device, sending or taking. Taken as the user's
    // answer (share), the settings it shares with other loudspeakers (the system's equaliser, the
    // mains' delay) become theirs as well, so that what the group shows is what each of them
    // plays; nothing else of theirs changes.
    void finishReturn(SpeakerReturn& speakerReturn, bool push, bool share);
    // Sends the loudspeakers that took settings of another all their settings now (and again at
    // the show's start while the layout is edited).
    void sendShared(const QList<SpeakerModel*>& others);
    // A loudspeaker placed keeping its own settings has reported them: the screens hear of them,
    // and the others of its system and pair take those they share with it.
    void sharePlacedSettings(SpeakerModel& speaker);
    // Gives the empty pairs what a venue document's "EmptyPlaces" says they keep; an entry that
    // is not whole, names no pair or a pair with loudspeakers is logged and passed over.
    void keepEmptyPlaces(const QVariant& places);
    // A loudspeaker whose return is not settled is matched or unmatched by the user: it is bound
    // to its device first, with its own settings, which the match then sends or takes.
    void takeOverReturn(SpeakerModel* speaker);
    // Forgets the return of a loudspeaker, unsettled (it went away again, or is gone).
    void dropReturn(SpeakerModel* speaker);
    // The settings of a loudspeaker to be matched automatically have arrived (matchOnlineSpeaker).
    void automaticMatchArrived(SpeakerReturn* check, SpeakerModel* found);
    // Forgets the automatic matches waiting for the loudspeaker or its device.
    void dropAutomaticMatches(const SpeakerModel* speaker);
    // The automatic pull itself, remembered until the next venue is read.
    void pullAutomatically(SpeakerModel* venue, SpeakerModel* found);
    // The rematch answer: undoes the automatic matches of the venue read and stops them.
    void leaveMatchingToUser();
    // Connects or disconnects the group's loudspeakers to the group's meter and to the type's
    // delay model.
    void relaySelectedGroup(QmlEnums::GroupTypes type, bool on);

    QString m_systemPath;
    QSignalMapper m_ioNexaMapper;
    SpeakerListModel* m_products;
    SpeakerListModel* m_venueSpeakers;
    SpeakerListModel* m_foundSpeakers;
    SpeakerListModel* m_firmwareSpeakers;
    GroupModel* m_systemGroup;
    GroupModel* m_mainsLeft;
    GroupModel* m_mainsRight;
    GroupModel* m_subsLeft;
    GroupModel* m_subsRight;
    GroupModel* m_monitors[8];
    QList<GroupModel*> m_dropGroups;
    QList<GroupModel*> m_mainGroups;
    bool m_editSpeakers = true;
    bool m_holdsValues = false;
    QmlEnums::GroupTypes m_selectedGroupType = QmlEnums::None;
    QPointer<SpeakerModel> m_selectedSpeaker;
    GroupDelayModel* m_subsDelay;
    GroupDelayModel* m_mainsDelay;
    TraveskInformation* m_information;
    StringPairList* m_potentialMatches;
    StringPairList* m_possiblePositions;
    QList<SpeakerModel*> m_subscribed;
    QMap<SpeakerModel*, int> m_runShowMarks;
    // The loudspeaker whose equaliser signals were connected last (updateControllingSpeakerSignals).
    QUuid m_eqSignalsSpeakerId;

    LatencyDiagnostics m_diagnostics;
    QPointer<ApplicationContext> m_context;
    SpeakerValueOutlet m_valueOutlet{*this};
    ISpeakerLink* m_link = nullptr;

    bool m_mainsGainEdited = false;
    bool m_subsGainEdited = false;
    bool m_groupGainEdited = false;

    // Matching.
    Matching m_matcher;
    QSet<QUuid> m_matchable;
    std::mutex m_matchableLock;
    MatchMode m_matchMode = Unknown;
    bool m_canAutomatch = false;
    // The user matches the loudspeakers of the venue read (the rematch answer).
    bool m_matchingLeftToUser = false;
    // The found loudspeakers matched automatically since the venue was read.
    QList<QPointer<SpeakerModel>> m_automaticallyMatched;

    // Loudspeakers placed keeping their own settings, until their report of them is in.
    QList<QPointer<SpeakerModel>> m_sharingOnReport;
    // Placed loudspeakers found again whose settings are not settled yet.
    std::vector<std::unique_ptr<SpeakerReturn>> m_returns;
    // Saved loudspeakers waiting for the settings of the found one they are to be matched with.
    std::vector<std::unique_ptr<SpeakerReturn>> m_automaticMatches;
    std::chrono::milliseconds m_returnAnswerBound = SpeakerReturn::DefaultAnswerBound;

    // Placed loudspeakers gone from the network and not found again, by key.
    std::map<QUuid, std::unique_ptr<Ombrel::RepeatedConditionReport>> m_absences;
    Ombrel::RepeatedConditionReport::Clock m_absenceClock;
};

} // namespace Nestra
