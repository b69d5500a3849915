/*
 * Manages the loudspeaker system from discovery to saving. A reported device becomes a loudspeaker
 * in the found list; placing one puts it into a drop group and the venue list. Selecting a group
 * routes the delay signals of its loudspeakers to a shared delay model. Matching of saved and
 * found loudspeakers and latency diagnostics are delegated to two members built on this object's
 * data. Saving walks the drop groups into a list of records; loading places the records again and
 * then looks for a found loudspeaker to match each saved one.
 */
#include "Model/loudspeakers/SpeakersModeModel.h"

#include "ApplicationState.h"
#include "Bridge/Ostrel3GuiApplication.h"
#include "Model/ServiceLocator.h"
#include "Model/loudspeakers/VenueDocument.h"
#include "NetworkLatencyTester.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "sarn/core/Device.h"

#include <QByteArray>

namespace Nestra {

// Lists, groups and delay models are children and are deleted with this object. The diagnostics
// take the found list by reference, so m_foundSpeakers must be initialised earlier; the
// declaration order in the class decides this, not the order written here. The matcher receives
// this object while it is still under construction.
SpeakersModeModel::SpeakersModeModel(TraveskInformation* information)
    : QObject(nullptr)
    , Singleton<SpeakersModeModel>(this)
    , m_products(new SpeakerListModel(this))
    , m_venueSpeakers(new SpeakerListModel(this))
    , m_foundSpeakers(new SpeakerListModel(this))
    , m_firmwareSpeakers(new SpeakerListModel(this))
    , m_systemGroup(new GroupModel(this))
    , m_mainsLeft(new GroupModel(this))
    , m_mainsRight(new GroupModel(this))
    , m_subsLeft(new GroupModel(this))
    , m_subsRight(new GroupModel(this))
    , m_subsDelay(new GroupDelayModel(this, this))
    , m_mainsDelay(new GroupDelayModel(this, this))
    , m_information(information)
    , m_potentialMatches(new StringPairList(this))
    , m_possiblePositions(new StringPairList(this))
    , m_diagnostics(*m_foundSpeakers)
    , m_matcher(*this)
{
    // The loop variable is a reference to the pointer, so the assignment fills the array and not a
    // copy.
    for (GroupModel*& monitor : m_monitors) {
        monitor = new GroupModel(this);
    }
    // The drop groups start with the four main groups and continue with the monitors. serialize
    // walks them in this order, so it is also the order of the saved records.
    m_mainGroups = {m_mainsLeft, m_mainsRight, m_subsLeft, m_subsRight};
    m_dropGroups = m_mainGroups;
    for (GroupModel* monitor : m_monitors) {
        m_dropGroups.append(monitor);
    }
    // The link runs one way: the left group reaches the loudspeakers of both sides, the right
    // group its own. findAnyGroupModel relies on this when it answers a left and right pair with
    // the left group.
    m_mainsLeft->linkGroup(m_mainsRight);
    m_subsLeft->linkGroup(m_subsRight);
    connect(&m_diagnostics, &LatencyDiagnostics::diagMsgsChanged, this, &SpeakersModeModel::diagMsgsChanged);
    connect(&m_diagnostics, &LatencyDiagnostics::inDiagChanged, this, &SpeakersModeModel::inDiagChanged);
    connect(&m_diagnostics, &LatencyDiagnostics::systemDiagnosticsChanged, this,
            &SpeakersModeModel::systemDiagnosticsChanged);
    connect(&m_ioNexaMapper, &QSignalMapper::mappedObject, this, &SpeakersModeModel::onIoNexaSvValuesChanged);
}

SpeakersModeModel::~SpeakersModeModel()
{
    disconnectSubscribedSpeakers();
}

void SpeakersModeModel::initialize() {}

GroupModel* SpeakersModeModel::monitorGroup(int number) const
{
    // Monitor numbers count from 1 and the array from 0: number 1 reads entry 0, number 8 reads
    // entry 7, and 0 or 9 give null.
    return number >= 1 && number <= 8 ? m_monitors[number - 1] : nullptr;
}

int SpeakersModeModel::runShowMark(SpeakerModel* speaker) const
{
    // The result is -1 for a loudspeaker without a mark, and asking does not add an entry.
    return m_runShowMarks.value(speaker, -1);
}

bool SpeakersModeModel::canSendSV(const std::string& path) const
{
    // While loudspeakers are being edited, a path passes if it contains "IoNexa" or "LocateSweep"
    // anywhere, in that exact case. A delay path is therefore held back in that mode and passes
    // outside it. An empty path is refused in both.
    return !path.empty() && (!m_editSpeakers || path.find("IoNexa") != std::string::npos ||
                             path.find("LocateSweep") != std::string::npos);
}

SpeakerModel* SpeakersModeModel::onDeviceCreated(Sarn::Device* device, const char* model,
                                                 const boost::uuids::uuid* key)
{
    // The model, key, device and name are set before the loudspeaker joins the found list, so
    // whoever reacts to the list signals finds it complete. A null model is named "Unnamed", and a
    // null key leaves the key null.
    auto* speaker = new SpeakerModel(this);
    speaker->setModel(model ? QString::fromUtf8(model) : QStringLiteral("Unnamed"));
    if (key) {
        speaker->setKey(keyOf(*key));
    }
    speaker->setDevice(device, false);
    QString name = device ? QString::fromStdString(device->getName()) : QString();
    if (name.isEmpty()) {
        // The count is taken before this loudspeaker is listed. With two "TarnF1" already found, n
        // is 2 and the new one is called "TarnF1(3)".
        name = numberedName(speaker->modelName(), m_foundSpeakers->numDevicesOfModel(speaker->modelName()));
    }
    speaker->setName(name);
    if (m_editSpeakers && device) {
        ServiceLocator* locator = ServiceLocator::instance();
        Ostrel3::Ostrel3GuiApplication* application = locator ? locator->getAppSink() : nullptr;
        Ostrel3::IOstrelCommandResponse* producer = application ? application->GetCommandResponse() : nullptr;
        // Each step may come back null, and the send below needs both the producer and the
        // connection.
        const Ostrel3::ConnectionHandle connection =
            application ? application->getConnectionHandleByDeviceId(device->getDeviceId()) : nullptr;
        if (producer && connection) {
            producer->SendJSONSync(connection, nullptr);
        }
    }
    m_foundSpeakers->add(speaker);
    emit changedList();
    return speaker;
}

void SpeakersModeModel::addSpeaker(SpeakerModel*) {}

void SpeakersModeModel::refoundSpeaker(SpeakerModel* speaker, Sarn::Device* device)
{
    if (!speaker) {
        return;
    }
    // The device is bound before the loudspeaker is listed, so listeners of the list meet it with
    // its device. Listing it twice has no effect, as add ignores a known loudspeaker.
    speaker->setDevice(device, false);
    m_foundSpeakers->add(speaker);
    speaker->setWasMatched(true);
    emit changedList();
}

void SpeakersModeModel::deviceWentOffline(SpeakerModel* speaker)
{
    // A second offline report for the same loudspeaker ends here, because the first one took it
    // off the found list.
    if (!speaker || !m_foundSpeakers->contains(speaker)) {
        return;
    }
    m_foundSpeakers->remove(speaker);
    speaker->setDevice(nullptr, false);
    // A loudspeaker of the venue outlives its device and stays in its place without one. Another
    // has no further use and is deleted, but through the event loop, so code further up the call
    // chain can still finish with the pointer.
    if (!m_venueSpeakers->contains(speaker)) {
        speaker->deleteLater();
    }
    emit changedList();
}

void SpeakersModeModel::deleteSpeaker(SpeakerModel*) {}

SpeakerModel* SpeakersModeModel::duplicateSpeaker(SpeakerModel*)
{
    return nullptr;
}

QString SpeakersModeModel::numberedName(const QString& name, int n)
{
    // The number n says how many already carry the name: 0 gives "Hall", 1 gives "Hall(2)".
    return n == 0 ? name : name + QLatin1Char('(') + QString::number(n + 1) + QLatin1Char(')');
}

QUuid SpeakersModeModel::keyOf(const boost::uuids::uuid& uuid)
{
    // Both types hold the sixteen bytes in the same RFC 4122 order, so they carry over without
    // swapping.
    return QUuid::fromRfc4122(QByteArray(reinterpret_cast<const char*>(uuid.data), 16));
}

bool SpeakersModeModel::isUniqueName(const QString&) const
{
    return true;
}

bool SpeakersModeModel::hasReference(SpeakerModel*) const
{
    return false;
}

void SpeakersModeModel::clearSpeakers() {}

void SpeakersModeModel::clearProject()
{
    clearSpeakers();
}

void SpeakersModeModel::disconnectSubscribedSpeakers()
{
    m_subscribed.clear();
}

void SpeakersModeModel::updateSubscriptions() {}

void SpeakersModeModel::toggleAllDeviceSubscriptions() {}

void SpeakersModeModel::changeSubscriptions(bool) {}

void SpeakersModeModel::setEditSpeakers(bool val)
{
    // canSendSV reads this flag, so it is set before the signal. The signal goes out even when the
    // value stays the same.
    m_editSpeakers = val;
    emit editSpeakersChanged();
}

void SpeakersModeModel::refreshSpeakerView() {}

void SpeakersModeModel::updateSpeakerView(const QString&) {}

void SpeakersModeModel::subscribe(SpeakerModel*, int) {}

void SpeakersModeModel::enterFirmwareList(SpeakerModel*, bool) {}

// --- Groups, placement and selection ----------------------------------------------------------

int SpeakersModeModel::droppedDevicesCount() const
{
    int count = 0;
    // The drop groups include the main groups. Two loudspeakers in the mains and one in a monitor
    // count as 3 here and as 2 in fullSystemDevicesCount, so the two results must not be added.
    for (const GroupModel* group : m_dropGroups) {
        count += group->members().size();
    }
    return count;
}

int SpeakersModeModel::fullSystemDevicesCount() const
{
    int count = 0;
    for (const GroupModel* group : m_mainGroups) {
        count += group->members().size();
    }
    return count;
}

GroupModel* SpeakersModeModel::findGroupModel(QmlEnums::GroupTypes type) const
{
    switch (type) {
    case QmlEnums::RightMain:
        return m_mainsRight;
    case QmlEnums::LeftMain:
        return m_mainsLeft;
    case QmlEnums::LeftSubs:
        return m_subsLeft;
    case QmlEnums::RightSubs:
        return m_subsRight;
    default:
        // Monitor1 itself becomes number 1 and the type after it number 2. Other types fall
        // outside 1 to 8 and give null through the range test in monitorGroup.
        return monitorGroup(type - QmlEnums::Monitor1 + 1);
    }
}

GroupModel* SpeakersModeModel::findAnyGroupModel(QmlEnums::GroupTypes type) const
{
    // The pair types are answered with the left group, whose linkedSpeakers also covers the right
    // side. Single groups fall through to findGroupModel.
    switch (type) {
    case QmlEnums::SystemGroup:
        return m_systemGroup;
    case QmlEnums::MainsLR:
        return m_mainsLeft;
    case QmlEnums::SubsLR:
        return m_subsLeft;
    default:
        return findGroupModel(type);
    }
}

GroupModel* SpeakersModeModel::findGroup(int grp) const
{
    return findGroupModel(static_cast<QmlEnums::GroupTypes>(grp));
}

bool SpeakersModeModel::groupInGroup(QmlEnums::GroupTypes outer, QmlEnums::GroupTypes inner)
{
    // The three collective types contain single groups, not each other or themselves: SystemGroup
    // contains LeftMain but not MainsLR. Outside them a type contains just itself.
    switch (outer) {
    case QmlEnums::SystemGroup:
        return inner == QmlEnums::RightMain || inner == QmlEnums::LeftMain || inner == QmlEnums::LeftSubs ||
               inner == QmlEnums::RightSubs;
    case QmlEnums::MainsLR:
        return inner == QmlEnums::RightMain || inner == QmlEnums::LeftMain;
    case QmlEnums::SubsLR:
        return inner == QmlEnums::LeftSubs || inner == QmlEnums::RightSubs;
    default:
        return outer == inner;
    }
}

bool SpeakersModeModel::groupHasSpeaker(QmlEnums::GroupTypes, SpeakerModel*) const
{
    return false;
}

SpeakerModel* SpeakersModeModel::findControllingSpeaker(QmlEnums::GroupTypes, SpeakerModel*) const
{
    return nullptr;
}

SpeakerModel* SpeakersModeModel::controllingSpeaker() const
{
    const bool pair = m_selectedGroupType == QmlEnums::SystemGroup ||
                      m_selectedGroupType == QmlEnums::MainsLR || m_selectedGroupType == QmlEnums::SubsLR;
    // No null test is needed here, since findAnyGroupModel maps each of these three types to a
    // group made in the constructor. A single group or a monitor as selection gives null.
    return pair ? getSelectedGroup()->controllingSpeaker() : nullptr;
}

GroupModel* SpeakersModeModel::getSelectedGroup() const
{
    return findAnyGroupModel(m_selectedGroupType);
}

GroupDelayModel* SpeakersModeModel::getSelectedDelayGroup() const
{
    return delayModelOf(m_selectedGroupType);
}

GroupDelayModel* SpeakersModeModel::delayModelOf(QmlEnums::GroupTypes type) const
{
    // Left, right and the pair share one delay model. Monitors and the whole system have none, and
    // relaySelectedGroup takes that null as having nothing to relay.
    switch (type) {
    case QmlEnums::RightMain:
    case QmlEnums::LeftMain:
    case QmlEnums::MainsLR:
        return m_mainsDelay;
    case QmlEnums::LeftSubs:
    case QmlEnums::RightSubs:
    case QmlEnums::SubsLR:
        return m_subsDelay;
    default:
        return nullptr;
    }
}

EqModel* SpeakersModeModel::eqModel() const
{
    return nullptr;
}

bool SpeakersModeModel::hasMainSpeakers() const
{
    return !m_mainsLeft->members().isEmpty() || !m_mainsRight->members().isEmpty();
}

bool SpeakersModeModel::hasSubSpeakers() const
{
    return !m_subsLeft->members().isEmpty() || !m_subsRight->members().isEmpty();
}

SpeakerModel* SpeakersModeModel::dropFoundSpeaker(SpeakerModel* devmdl, GroupModel* group, int targSlot)
{
    return addToVenue(devmdl, group, targSlot, false);
}

SpeakerModel* SpeakersModeModel::newDesignModeSpeaker(SpeakerModel*, GroupModel*, int)
{
    return nullptr;
}

SpeakerModel* SpeakersModeModel::addToVenue(SpeakerModel* speakerModel, GroupModel* group, int targSlot)
{
    return addToVenue(speakerModel, group, targSlot, false);
}

SpeakerModel* SpeakersModeModel::addToVenue(SpeakerModel* speakerModel, GroupModel* group, int targSlot,
                                            bool fromSerialization)
{
    // The group comes first, so a null loudspeaker or group is refused before the venue list is
    // touched.
    if (!addDevToGroup(speakerModel, group, targSlot, fromSerialization)) {
        return nullptr;
    }
    m_venueSpeakers->add(speakerModel);
    return speakerModel;
}

bool SpeakersModeModel::addDevToGroup(SpeakerModel* speaker, GroupModel* group, int targSlot, bool)
{
    if (!speaker || !group) {
        return false;
    }
    // insert clamps the slot and ignores a loudspeaker that is already a member. That case still
    // counts as success, so addToVenue goes on to list it.
    group->insert(targSlot, speaker);
    return true;
}

void SpeakersModeModel::removeDeviceFromDropGroups(const QString&) {}

void SpeakersModeModel::deletedSpeakerFromGroup(SpeakerModel*) {}

void SpeakersModeModel::replaceVenueDevice(SpeakerModel*, SpeakerModel*) {}

void SpeakersModeModel::moveSpeaker(SpeakerModel*, const QString&) {}

GroupModel* SpeakersModeModel::monsAtAux(int n_index) const
{
    return monitorGroup(n_index);
}

void SpeakersModeModel::refreshFullSystemGrpModel() {}

void SpeakersModeModel::setSelectedGroupType(int val)
{
    const auto type = static_cast<QmlEnums::GroupTypes>(val);
    if (type == m_selectedGroupType) {
        return;
    }
    // The old relays have to be cut while m_selectedGroupType still names the old group. The new
    // ones are in place before the two selection signals, so a listener that reacts to those finds
    // the delay model already connected.
    relaySelectedGroup(m_selectedGroupType, false);
    m_selectedGroupType = type;
    emit eqModelChanged();
    relaySelectedGroup(m_selectedGroupType, true);
    emit selectedGroupTypeChanged();
    emit selectedGroupChanged();
}

void SpeakersModeModel::relaySelectedGroup(QmlEnums::GroupTypes type, bool on)
{
    GroupModel* group = findAnyGroupModel(type);
    GroupDelayModel* delay = delayModelOf(type);
    if (!group || !delay) {
        return;
    }
    // linkedSpeakers brings in the right side whenever the left group is used, so for LeftMain as
    // for MainsLR a change on either side reaches the delay model.
    for (SpeakerModel* speaker : group->linkedSpeakers()) {
        if (on) {
            connect(speaker, &SpeakerModel::delayAmountChanged, delay, &GroupDelayModel::delayChanged);
            connect(speaker, &SpeakerModel::delayBypassChanged, delay, &GroupDelayModel::bypassedChanged);
        } else {
            // The null signal and slot act as wildcards and cut each connection from this
            // loudspeaker to the delay model. Without this, selecting the group again would
            // deliver each change twice.
            disconnect(speaker, nullptr, delay, nullptr);
        }
    }
}

void SpeakersModeModel::setSelectedSpeaker(SpeakerModel* val)
{
    if (val == m_selectedSpeaker) {
        return;
    }
    // Null is a valid value and means no selection; unselectSpeaker uses it. The pointer is stored
    // before the signals, so their listeners read the new selection.
    m_selectedSpeaker = val;
    emit eqModelChanged();
    emit selectedSpeakerChanged();
}

void SpeakersModeModel::unselectSpeaker()
{
    setSelectedSpeaker(nullptr);
}

void SpeakersModeModel::updateControllingSpeakerSignals() {}

void SpeakersModeModel::setInitialGainValues(QmlEnums::GroupTypes) {}

void SpeakersModeModel::clearSpeakerGainEdits()
{
    m_mainsGainEdited = false;
    m_subsGainEdited = false;
}

void SpeakersModeModel::setGroupGain(int, double) {}

void SpeakersModeModel::setSpeakerGain(SpeakerModel*, double) {}

void SpeakersModeModel::setGroupMute(int, bool) {}

void SpeakersModeModel::setSpeakerMute(SpeakerModel*, bool) {}

bool SpeakersModeModel::mute(int) const
{
    return false;
}

void SpeakersModeModel::clearLocates() {}

void SpeakersModeModel::turnOffLocates() {}

void SpeakersModeModel::sendOnRunShow(SpeakerModel* speaker)
{
    // A loudspeaker has one mark at a time: this replaces an earlier ReceiveOnRunShow, and
    // receiveOnRunShow replaces this one in turn.
    m_runShowMarks.insert(speaker, SendOnRunShow);
}

void SpeakersModeModel::receiveOnRunShow(SpeakerModel* speaker)
{
    m_runShowMarks.insert(speaker, ReceiveOnRunShow);
}

void SpeakersModeModel::refreshSpeakerSetting(bool) {}

// Matching saved and found loudspeakers

bool SpeakersModeModel::matches(SpeakerModel*, SpeakerModel*)
{
    return false;
}

void SpeakersModeModel::doAutomatch(bool doPush)
{
    m_matcher.automatchSpeakers(doPush);
}

void SpeakersModeModel::setCanAutomatch(bool canAutomatch)
{
    if (canAutomatch != m_canAutomatch) {
        m_canAutomatch = canAutomatch;
        emit canAutomatchChanged(canAutomatch);
    }
}

void SpeakersModeModel::setMatchMode(MatchMode mode)
{
    if (mode != m_matchMode) {
        m_matchMode = mode;
        emit matchModeChanged();
    }
}

QSet<QUuid> SpeakersModeModel::matchableSpeakers() const
{
    // The set is returned by value, so a caller's copy does not change with later updates.
    return m_matchable;
}

SpeakerModel* SpeakersModeModel::isSpeakerAutoMatch(SpeakerModel* venue, SpeakerListModel& list) const
{
    return Matching::looseAutomatch(venue, list);
}

void SpeakersModeModel::matchOnlineSpeaker(SpeakerModel* venue, SpeakerModel* found)
{
    m_matcher.matchOnlineSpeaker(venue, found);
}

void SpeakersModeModel::checkAutoMatch(SpeakerModel* found)
{
    m_matcher.checkAutoMatch(found);
}

void SpeakersModeModel::doAutomatchSpeakers()
{
    m_matcher.doAutomatchSpeakers();
}

void SpeakersModeModel::matchSpeaker(SpeakerModel* foundSpeaker, const QString& venueId, bool doPush)
{
    m_matcher.matchSpeaker(foundSpeaker, venueId, doPush);
}

void SpeakersModeModel::matchPushSpeaker(SpeakerModel* foundSpeaker, const QString& venueId)
{
    // Push and pull take the same path through matchSpeaker and differ in the flag alone: true
    // here, false in matchPullSpeaker.
    matchSpeaker(foundSpeaker, venueId, true);
}

void SpeakersModeModel::matchPullSpeaker(SpeakerModel* foundSpeaker, const QString& venueId)
{
    matchSpeaker(foundSpeaker, venueId, false);
}

void SpeakersModeModel::unmatch(SpeakerModel* speaker, GroupModel* group)
{
    m_matcher.unmatch(speaker, group);
}

void SpeakersModeModel::redoMatchableSpeaker(const QUuid& key)
{
    const bool matchable = m_matcher.isKeyMatchable(key);
    // The lock is taken when the key has to enter or leave the set. If the set already agrees with
    // the matcher, it stays as it is.
    if (matchable != m_matchable.contains(key)) {
        std::lock_guard<std::mutex> lock(m_matchableLock);
        if (matchable) {
            m_matchable.insert(key);
        } else {
            m_matchable.remove(key);
        }
    }
    // setCanAutomatch signals when the answer flips, for instance when the first key arrives or
    // the last one goes. matchableSpeakersChanged follows on each call, even with an unchanged
    // set.
    setCanAutomatch(!m_matchable.isEmpty());
    emit matchableSpeakersChanged();
}

QSet<QUuid> SpeakersModeModel::automatchableSpeakers() const
{
    return m_matcher.automatchableSpeakers();
}

void SpeakersModeModel::recheckAutomatch()
{
    // The whole set is worked out before the lock is taken, and the swap then holds it briefly.
    // The old keys are released with the local variable, after the lock is gone.
    QSet<QUuid> keys = m_matcher.automatchableSpeakers();
    if (keys != m_matchable) {
        std::lock_guard<std::mutex> lock(m_matchableLock);
        m_matchable.swap(keys);
    }
    emit matchableSpeakersChanged();
    // The flag is written directly, not through setCanAutomatch, so canAutomatchChanged goes out
    // on each recheck, even when the answer is the same.
    m_canAutomatch = !m_matchable.isEmpty();
    emit canAutomatchChanged(m_canAutomatch);
}

void SpeakersModeModel::updatePotentialMatches()
{
    SpeakerModel* selected = selectedSpeaker();
    // Without a selection the list is emptied, so matches of the loudspeaker selected before do
    // not linger.
    m_potentialMatches->setDataList(selected ? possibleMatches(selected) : TextPairs());
}

SpeakersModeModel::TextPairs SpeakersModeModel::possibleMatches(SpeakerModel* speaker)
{
    return m_matcher.possibleMatches(speaker);
}

StringPairList* SpeakersModeModel::possiblePositions()
{
    // Each call refills the same list object for the current selection, so a pointer kept from an
    // earlier call shows the new content too.
    m_possiblePositions->setDataList(m_matcher.possiblePositions(selectedSpeaker()));
    return m_possiblePositions;
}

// Diagnostics and latency testing

void SpeakersModeModel::runDiags()
{
    m_diagnostics.runDiags();
}

void SpeakersModeModel::stopDiags()
{
    m_diagnostics.stopDiags();
}

void SpeakersModeModel::stopLatencyTesting()
{
    m_diagnostics.stopLatencyTesting();
}

void SpeakersModeModel::startReportingLatency(SpeakerModel*) {}

void SpeakersModeModel::stopReportingLatency() {}

void SpeakersModeModel::clearDiagMsgs()
{
    m_diagnostics.clearDiagMsgs();
}

QQmlListProperty<SpeakerDiagnostics> SpeakersModeModel::diagMsgs()
{
    return m_diagnostics.messageList(this);
}

// I/O-device inputs

void SpeakersModeModel::mapIoNexaSignals(SpeakerModel* speaker)
{
    // QSignalMapper::map is overloaded; the cast picks the variant without arguments, which takes
    // the loudspeaker from the signal's sender.
    const auto map = static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map);
    for (auto changed : {&SpeakerModel::ioNexaXLR1Changed, &SpeakerModel::ioNexaXLR2Changed,
                         &SpeakerModel::ioNexaRCAChanged}) {
        // The unique connection lets this method run again for the same loudspeaker without
        // doubling its notifications.
        connect(speaker, changed, &m_ioNexaMapper, map, Qt::UniqueConnection);
    }
    // The loudspeaker is mapped to itself, so onIoNexaSvValuesChanged receives the one whose value
    // changed.
    m_ioNexaMapper.setMapping(speaker, speaker);
}

void SpeakersModeModel::onIoNexaSvValuesChanged(QObject* sender)
{
    auto* speaker = qobject_cast<SpeakerModel*>(sender);
    if (!speaker) {
        return;
    }
    // A loudspeaker off the found list gets no input assignment, but its state is still announced,
    // with online false.
    const bool online = m_foundSpeakers->contains(speaker);
    if (online) {
        speaker->assignIoNexaInputs();
        speaker->ioNexaUpdate();
    }
    announceIoNexaState(speaker, online);
}

void SpeakersModeModel::updateFromIoNexa()
{
    // A snapshot: the called operations may change the list.
    for (const QPointer<SpeakerModel>& speaker : foundSnapshot()) {
        // The guarded pointer turns null if an earlier turn of the loop deleted this loudspeaker.
        if (speaker) {
            speaker->assignIoNexaInputs();
            speaker->ioNexaUpdate();
            announceIoNexaState(speaker, true);
        }
    }
}

void SpeakersModeModel::assignAllIoNexaInputs()
{
    for (const QPointer<SpeakerModel>& speaker : foundSnapshot()) {
        if (speaker) {
            speaker->assignIoNexaInputs();
        }
    }
}

void SpeakersModeModel::announceIoNexaState(SpeakerModel* speaker, bool online)
{
    emit speakerValueChanged(speaker->name(), online, speaker->auxPort(), speaker->image(),
                             speaker->key().toString());
}

QList<QPointer<SpeakerModel>> SpeakersModeModel::foundSnapshot() const
{
    // Guarded pointers are collected instead of plain ones, so the callers can detect a
    // loudspeaker deleted while they iterate.
    QList<QPointer<SpeakerModel>> snapshot;
    for (SpeakerModel* speaker : m_foundSpeakers->speakers()) {
        snapshot.append(speaker);
    }
    return snapshot;
}

// Venue document and system data file

namespace {

// Loading and saving both take the path from here, so they stay on the same file.
QString systemDataFile(const QString& systemPath)
{
    return systemPath + QStringLiteral("/speakers.json");
}

} // namespace

QVariant SpeakersModeModel::serialize() const
{
    // The records follow the drop groups and, within a group, its member order. A loudspeaker that
    // is in the venue list but in no drop group is not written.
    QVariantList records;
    for (const GroupModel* group : m_dropGroups) {
        for (const SpeakerModel* speaker : group->members()) {
            records.append(speaker->serialize());
        }
    }
    return QVariantMap{{QStringLiteral("FileVersion"), QString::fromLatin1(VenueDocument::CurrentVersion)},
                       {QStringLiteral("Speakers"), records}};
}

void SpeakersModeModel::deserialize(const QVariant& variant)
{
    clearSpeakers();
    // Every "FileVersion" reads alike; a "Speakers" member that is missing or no list gives an
    // empty layout.
    const QVariant records = variant.toMap().value(QStringLiteral("Speakers"));
    if (records.userType() == QMetaType::QVariantList) {
        for (const QVariant& record : records.toList()) {
            placeVenueRecord(record);
        }
    }
    // A saved loudspeaker already on the network gives its place to the found one.
    const QList<SpeakerModel*> venue = m_venueSpeakers->speakers();
    // The walk uses its own copy of the venue list, as matching may change the original. A
    // loudspeaker that is in both lists can be found as its own match, and the comparison skips
    // it.
    for (auto it = venue.rbegin(); it != venue.rend(); ++it) {
        SpeakerModel* found = isSpeakerAutoMatch(*it, *m_foundSpeakers);
        if (found && found != *it) {
            matchOnlineSpeaker(*it, found);
        }
    }
    ServiceLocator* locator = ServiceLocator::instance();
    // This comes after placing and matching, so it also covers the changes that loading itself
    // made. Without a locator or state it is skipped.
    if (ApplicationState* state = locator ? locator->getApplicationState() : nullptr) {
        state->reset();
        state->clearModelDirty();
    }
}

SpeakerModel* SpeakersModeModel::placeVenueRecord(const QVariant& record)
{
    if (record.userType() != QMetaType::QVariantMap) {
        return nullptr;
    }
    // A record is placed only where its group has room: a document naming more loudspeakers
    // than a position holds loses the surplus, and one without a drop group is skipped.
    const QVariantMap map = record.toMap();
    bool isNumber = false;
    // A missing or unreadable "group" converts to 0, which is also a number a document could hold;
    // isNumber tells the two apart.
    const int type = map.value(QStringLiteral("group")).toInt(&isNumber);
    GroupModel* group = isNumber ? findGroupModel(static_cast<QmlEnums::GroupTypes>(type)) : nullptr;
    // The room is checked before an object is made: if the group takes two loudspeakers and has
    // two, a third record ends here.
    if (!group || group->count() >= group->maxDevices()) {
        return nullptr;
    }
    auto* speaker = new SpeakerModel(this);
    speaker->deserialize(map);
    // Reading the record is expected to put the loudspeaker into both the venue list and its
    // group. If either lacks it, the new object is removed again and the record counts as not
    // placed.
    if (!m_venueSpeakers->contains(speaker) || group->indexOfItem(speaker) < 0) {
        speaker->remove();
        return nullptr;
    }
    // The signals wait until both memberships are confirmed, so listeners do not hear of a
    // loudspeaker that is taken back.
    emit speaker->inGroupChanged();
    emit group->countChanged();
    emit group->countOnlineChanged();
    emit createdDevice(speaker);
    return speaker;
}

void SpeakersModeModel::loadSystemData(const QString& systemPath)
{
    clearSpeakers();
    // The path is remembered before anything can fail, so a later saveSystemData() writes to this
    // folder even if there was no readable file in it.
    m_systemPath = systemPath;
    if (systemPath.isEmpty()) {
        return;
    }
    const VenueDocument::Read read = VenueDocument::read(systemDataFile(systemPath));
    // A failed read and an empty document end the same way, without calling deserialize.
    if (read.status != VenueDocument::Read::Ok || read.document.isEmpty()) {
        return;
    }
    deserialize(read.document);
}

void SpeakersModeModel::saveSystemData(const QString& systemPath)
{
    m_systemPath = systemPath;
    saveSystemData();
}

void SpeakersModeModel::saveSystemData()
{
    // Without a system folder there is no file of it (and never one at the top of the disk).
    if (m_venueSpeakers->count() == 0 || m_systemPath.isEmpty()) {
        return;
    }
    const QVariant document = serialize();
    // The venue list can hold loudspeakers while no drop group does. The record list is then
    // empty, and an existing file is left as it is instead of being overwritten.
    if (document.toMap().value(QStringLiteral("Speakers")).toList().isEmpty()) {
        return;
    }
    QString error;
    // A failed write is logged and not reported to the caller.
    if (!VenueDocument::write(systemDataFile(m_systemPath), document, &error)) {
        qCWarning(lcVenue).noquote() << error;
    }
}

void SpeakersModeModel::finishLoading(const QString& systemPath)
{
    clearSpeakers();
    // The folder is noted without reading its file, which makes it the target of the next
    // saveSystemData().
    m_systemPath = systemPath;
}

void SpeakersModeModel::clearAllIoNexaSVs()
{
    for (SpeakerModel* speaker : m_foundSpeakers->speakers()) {
        if (speaker) {
            speaker->clearIoNexaSVs();
        }
    }
}

} // namespace Nestra
