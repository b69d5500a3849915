/*
 * Keeps the loudspeakers on offer, found on the network and placed in the layout, together with
 * the positions they stand in and the current selection. A found loudspeaker comes in through
 * onDeviceCreated() or refoundSpeaker() and goes through deviceWentOffline(); placing runs through
 * addToVenue() and addDevToGroup(). Where a saved loudspeaker meets a found one, a SpeakerReturn
 * waits for the loudspeaker's values, reportWritten() tells it of them, and the comparison decides
 * whether to bind at once or leave the choice open. While m_editSpeakers is set, values are held
 * back, and the run-show marks tell setEditSpeakers() which way they go when the show starts. One
 * model can be in several lists at once, so leaving a list does not by itself end the model.
 */
#include "Model/loudspeakers/SpeakersModeModel.h"

#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/FirmwareCheckCount.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/loudspeakers/VenueDocument.h"
#include "sarn/runtime/Device.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <algorithm>
#include <utility>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcSpeakers, "ombrel.model.speakers")

// The firmware page's status of a loudspeaker that left during its update.
constexpr int FirmwareFailedToUpdate = 3;

// Relies on Monitor1 to Monitor8 being consecutive numbers, as setUpGroups() and monsAtAux() also
// do when they add to Monitor1.
bool isMonitorPosition(QmlEnums::GroupTypes type)
{
    return type >= QmlEnums::Monitor1 && type <= QmlEnums::Monitor8;
}

// The selections whose equaliser and gain stand for several positions.
bool isSystemSelection(QmlEnums::GroupTypes type)
{
    return type == QmlEnums::SystemGroup || type == QmlEnums::MainsLR || type == QmlEnums::SubsLR;
}

// A selection that names a group at all.
bool isGroupSelection(QmlEnums::GroupTypes type)
{
    return type != QmlEnums::None && type != QmlEnums::DevicePool;
}

} // namespace

// The loudspeakers and groups reach the system's one instance through their interface, which
// includes nothing of the system model.
ISpeakerSystem& ISpeakerSystem::processInstance()
{
    return SpeakersModeModel::getInstance();
}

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
    , m_potentialMatches(new StringPairList(QStringLiteral("menuString"), QStringLiteral("speakerId"), this))
    , m_possiblePositions(new StringPairList(QStringLiteral("menuString"), QStringLiteral("position"), this))
    , m_diagnostics(*m_foundSpeakers)
    , m_matcher(*this)
{
    // The loop variable is a reference to the pointer, so the new group is stored in m_monitors
    // itself. The groups must exist before setUpGroups() copies these pointers into m_dropGroups.
    for (GroupModel*& monitor : m_monitors) {
        monitor = new GroupModel(this);
    }
    // Fills m_mainGroups, which a loop below walks to connect the count signals; called later,
    // that loop would find no group to connect.
    setUpGroups();
    if (m_information) {
        m_information->setOutlet(&m_valueOutlet);
    }

    connect(this, &SpeakersModeModel::selectedSpeakerChanged, this,
            &SpeakersModeModel::updatePotentialMatches);
    connect(this, &SpeakersModeModel::selectedSpeakerChanged, this,
            &SpeakersModeModel::possiblePositionsChanged);
    // The edit flag, the selected loudspeaker and the selected group together determine who is
    // subscribed, so a change of any of the three rebuilds the set.
    connect(this, &SpeakersModeModel::editSpeakersChanged, this, &SpeakersModeModel::updateSubscriptions);
    connect(this, &SpeakersModeModel::selectedSpeakerChanged, this, &SpeakersModeModel::updateSubscriptions);
    connect(this, &SpeakersModeModel::selectedGroupChanged, this, &SpeakersModeModel::updateSubscriptions);
    for (GroupModel* group : {m_mainsLeft, m_mainsRight}) {
        connect(group, &GroupModel::countChanged, this, &SpeakersModeModel::hasMainSpeakersChanged);
    }
    for (GroupModel* group : {m_subsLeft, m_subsRight}) {
        connect(group, &GroupModel::countChanged, this, &SpeakersModeModel::hasSubSpeakersChanged);
    }
    for (GroupModel* group : m_mainGroups) {
        connect(group, &GroupModel::countChanged, this, &SpeakersModeModel::eqModelChanged);
    }
    connect(&m_diagnostics, &LatencyDiagnostics::diagMsgsChanged, this, &SpeakersModeModel::diagMsgsChanged);
    connect(&m_diagnostics, &LatencyDiagnostics::inDiagChanged, this, &SpeakersModeModel::inDiagChanged);
    connect(&m_diagnostics, &LatencyDiagnostics::noticeChanged, this, &SpeakersModeModel::diagNoticeChanged);
    connect(&m_diagnostics, &LatencyDiagnostics::systemDiagnosticsChanged, this,
            &SpeakersModeModel::systemDiagnosticsChanged);
    // One mapper gathers the input signals of all the loudspeakers registered by
    // mapIoNexaSignals() and passes on the loudspeaker concerned as the object.
    connect(&m_ioNexaMapper, &QSignalMapper::mappedObject, this, &SpeakersModeModel::onIoNexaSvValuesChanged);
}

SpeakersModeModel::~SpeakersModeModel()
{
    // Unsubscribing calls into the loudspeaker models, so it has to come before they are deleted.
    disconnectSubscribedSpeakers();
    // The loudspeaker models are this model's children; they go first, while the lists and
    // groups they report to still exist.
    const QList<SpeakerModel*> speakers = findChildren<SpeakerModel*>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren() returned a list of its own, so deleting the children does not disturb this
    // loop.
    for (SpeakerModel* speaker : speakers) {
        delete speaker;
    }
}

void SpeakersModeModel::setUpGroups()
{
    // Positions and capacities; a group's gain table follows its capacity.
    m_systemGroup->setGroup(QmlEnums::SystemGroup);
    m_systemGroup->setMaxDevices(SystemGroupCapacity);
    const std::pair<GroupModel*, QmlEnums::GroupTypes> mains[] = {{m_mainsLeft, QmlEnums::LeftMain},
                                                                  {m_mainsRight, QmlEnums::RightMain},
                                                                  {m_subsLeft, QmlEnums::LeftSubs},
                                                                  {m_subsRight, QmlEnums::RightSubs}};
    for (const auto& [group, type] : mains) {
        group->setGroup(type);
        group->setMaxDevices(type == QmlEnums::LeftMain || type == QmlEnums::RightMain ? MainGroupCapacity
                                                                                       : SubsGroupCapacity);
        m_mainGroups.append(group);
    }
    // The four main positions come first and the eight monitors follow, twelve in all. This order
    // is also the order in which findGroupModel() searches and serialize() writes its records. The
    // system group is left out, since it stands in the layout only through its links.
    m_dropGroups = m_mainGroups;
    for (int i = 0; i < 8; ++i) {
        m_monitors[i]->setGroup(static_cast<QmlEnums::GroupTypes>(QmlEnums::Monitor1 + i));
        m_monitors[i]->setMaxDevices(MonitorGroupCapacity);
        m_dropGroups.append(m_monitors[i]);
    }

    // The system stands for the four main positions; each pair's sides list each other.
    for (GroupModel* group : m_mainGroups) {
        m_systemGroup->linkGroup(group);
    }
    m_mainsLeft->linkGroup(m_mainsRight);
    m_mainsRight->linkGroup(m_mainsLeft);
    m_subsLeft->linkGroup(m_subsRight);
    m_subsRight->linkGroup(m_subsLeft);
}

// Fills the product list once. The loop runs over the numbers from TarnF1 to Tarn_S2, so a device
// type is offered when its number lies in that range, and each number in it must be a type that
// setModel() can take.
void SpeakersModeModel::initialize()
{
    if (!m_products->speakers().isEmpty()) {
        return; // once
    }
    for (int type = SpeakerModel::TarnF1; type <= SpeakerModel::Tarn_S2; ++type) {
        SpeakerModel* product = makeSpeaker();
        product->setModel(static_cast<SpeakerModel::DeviceType>(type), QString());
        m_products->insertSorted(product);
        emit createdDevice(product);
    }
}

SpeakerModel* SpeakersModeModel::makeSpeaker()
{
    return new SpeakerModel(this);
}

// With a context the copying constructor of SpeakerModel does the work; without one only the type
// and the stored name are carried over. Callers therefore set what they need afterwards, as
// deviceWentOffline() does with the key and the firmware version.
SpeakerModel* SpeakersModeModel::copyOf(const SpeakerModel& other)
{
    if (m_context) {
        return new SpeakerModel(*this, *m_context, other);
    }
    SpeakerModel* copy = makeSpeaker();
    copy->setModel(other.type(), other.storedName());
    return copy;
}

// Hands the loudspeaker ownership of a new offline device. False means that no device could be
// made and the loudspeaker still has the one it had before; deviceWentOffline() then takes that
// device away itself.
bool SpeakersModeModel::bindOfflineDevice(SpeakerModel* speaker, const QString& name, bool keepValue)
{
    if (!m_information) {
        return false;
    }
    std::unique_ptr<Sarn::Device> device =
        m_information->createOfflineDevice(name.toStdString(), speaker->modelName().toStdString());
    if (!device) {
        return false;
    }
    speaker->setOfflineDevice(std::move(device), keepValue);
    return true;
}

GroupModel* SpeakersModeModel::monitorGroup(int number) const
{
    // Numbers start at 1: monitor 1 is m_monitors[0], monitor 8 is m_monitors[7], and 0 or 9 gives
    // null.
    return number >= 1 && number <= 8 ? m_monitors[number - 1] : nullptr;
}

int SpeakersModeModel::runShowMark(SpeakerModel* speaker) const
{
    // Here -1 tells a loudspeaker without a mark from one that has one, whereas setEditSpeakers()
    // treats a missing mark as ReceiveOnRunShow.
    return m_runShowMarks.value(speaker, -1);
}

bool SpeakersModeModel::canSendSV(const std::string& path) const
{
    return m_valueOutlet.canSendValue(path);
}

// --- Found loudspeakers ----------------------------------------------------------------------

SpeakerModel* SpeakersModeModel::onDeviceCreated(Sarn::Device* device, const char* model,
                                                 const boost::uuids::uuid* key)
{
    SpeakerModel* speaker = makeSpeaker();
    speaker->setModel(model ? QString::fromUtf8(model) : QStringLiteral("Unnamed"));
    // The key is set before anything looks the loudspeaker up by it: the absence report here, then
    // the firmware list and the matchable set in addSpeaker().
    if (key) {
        speaker->setKey(*key);
        endAbsence(speaker->key());
    }
    speaker->setDevice(device, false);
    if (m_editSpeakers) {
        // While the layout is built, the loudspeaker is asked for everything it holds.
        if (m_link) {
            m_link->requestAll(device);
        }
        speaker->requestIoNexaData();
    }
    speaker->subscribeIoNexaData();
    addSpeaker(speaker);
    if (m_information && device) {
        m_information->addDevice(device, std::string());
    }
    speaker->setLocateOn(false);
    // Follows addSpeaker(), because an automatic match is given up in automaticMatchArrived() when
    // its partner is not in m_foundSpeakers.
    checkAutoMatch(speaker);
    if (m_context) {
        m_context->makeOnline();
    }
    return speaker;
}

void SpeakersModeModel::addSpeaker(SpeakerModel* speaker)
{
    // The number is taken before the loudspeaker joins m_foundSpeakers, so it does not count
    // itself. A name that is already set is left alone.
    if (speaker->editableName().isEmpty()) {
        speaker->setName(
            numberedName(speaker->modelName(), m_foundSpeakers->numDevicesOfModel(speaker->modelName())));
    }
    speaker->updateOnlineDeviceImg(speaker->name(), true);
    m_foundSpeakers->add(speaker);
    enterFirmwareList(speaker, false);
    emit changedList();
    emit m_foundSpeakers->countChanged();
    emit m_firmwareSpeakers->countChanged();
    emit SpeakerModelsChanged(speaker->name(), true);
    redoMatchableSpeaker(speaker->key());
    subscribe(speaker, AllSubscriptions);
    onIoNexaSvValuesChanged(speaker);
}

// A placed loudspeaker found again keeps its model and its place, where onDeviceCreated() makes a
// new model. The new device is not bound here: beginReturn() decides whether the loudspeaker's
// values are awaited and compared first. A null loudspeaker is ignored.
void SpeakersModeModel::refoundSpeaker(SpeakerModel* speaker, Sarn::Device* device)
{
    if (!speaker) {
        return;
    }
    endAbsence(speaker->key());
    mapIoNexaSignals(speaker);
    speaker->updateOnlineDeviceImg(speaker->name(), true);
    // Goes through NoSubscriptions first, so that the following call is a change whatever
    // subscriptions the model still held from its earlier connection.
    subscribe(speaker, NoSubscriptions);
    subscribe(speaker, AllSubscriptions);
    m_foundSpeakers->add(speaker);
    enterFirmwareList(speaker, true);
    if (m_information && device) {
        m_information->addDevice(device, std::string());
    }
    speaker->setWasMatched(true);
    speaker->setNodeOnline(true);
    beginReturn(speaker, device);
    onIoNexaSvValuesChanged(speaker);
}

void SpeakersModeModel::beginReturn(SpeakerModel* speaker, Sarn::Device* device)
{
    // A loudspeaker has at most one return. An earlier one may refer to a device of an earlier
    // connection, so it goes before a new one is set up.
    dropReturn(speaker);
    // A model with no device holds no settings of its own to weigh against the loudspeaker's.
    if (device && m_link && speaker->device()) {
        SpeakerReturn* watched = follow(m_returns, *speaker, *device, speaker);
        connect(watched, &SpeakerReturn::arrived, this, &SpeakersModeModel::returnArrived);
        if (watched->ask()) {
            return;
        }
        // The request could not be sent, so no report would ever end this wait. The return that
        // follow() has just put at the back is dropped, and the device is bound at once without a
        // comparison.
        m_returns.pop_back();
    }
    speaker->setDevice(device, false);
    speaker->requestDataFromDevice();
}

// Adds a watched return to the given list, which owns it; the returned pointer lasts until the
// entry is erased. The request is left to the caller, who calls ask() after connecting arrived.
// The link is dereferenced here, so callers test m_link beforehand.
SpeakerReturn* SpeakersModeModel::follow(std::vector<std::unique_ptr<SpeakerReturn>>& list,
                                         SpeakerModel& speaker, Sarn::Device& device, SpeakerModel* drawn)
{
    list.push_back(std::make_unique<SpeakerReturn>(
        speaker, device, *m_link, m_returnAnswerBound,
        [](const std::string& line) { qCWarning(lcSpeakers).noquote() << QString::fromStdString(line); }));
    SpeakerReturn* watched = list.back().get();
    // The model to be drawn is held by a QPointer, since it may be deleted while the wait goes on.
    // For a return it is the loudspeaker itself; for an automatic match it is the found partner
    // and not the saved one.
    connect(watched, &SpeakerReturn::answeringChanged, this,
            [this, drawn = QPointer<SpeakerModel>(drawn)](SpeakerReturn* speakerReturn) {
                const bool answering = speakerReturn->answering();
                // Drawn as a loudspeaker that is not there while it does not answer.
                if (drawn && m_foundSpeakers->contains(drawn)) {
                    drawn->updateOnlineDeviceImg(drawn->name(), answering);
                }
            });
    return watched;
}

void SpeakersModeModel::reportWritten(Sarn::Device* device)
{
    // The handlers settle and drop the returns: those waiting are gathered first.
    std::vector<QPointer<SpeakerReturn>> waiting;
    for (auto* list : {&m_returns, &m_automaticMatches}) {
        for (const std::unique_ptr<SpeakerReturn>& held : *list) {
            if (&held->device() == device) {
                waiting.emplace_back(held.get());
            }
        }
    }
    // A QPointer turns null when the handling of an earlier entry has destroyed its return, and
    // such an entry is skipped.
    for (const QPointer<SpeakerReturn>& speakerReturn : waiting) {
        if (speakerReturn) {
            speakerReturn->reportWritten();
        }
    }
    // A loudspeaker placed keeping its own settings now shows them, and shares them.
    const QList<QPointer<SpeakerModel>> sharing = m_sharingOnReport;
    // The loop walks a copy, because entries are taken out of m_sharingOnReport on the way. An
    // entry leaves before its settings are shared, so one placement shares them once and later
    // reports do not repeat it.
    for (const QPointer<SpeakerModel>& speaker : sharing) {
        if (speaker && speaker->device() == device) {
            m_sharingOnReport.removeAll(speaker);
            sharePlacedSettings(*speaker);
        }
    }
}

void SpeakersModeModel::returnArrived(SpeakerReturn* speakerReturn)
{
    const auto entry = std::find_if(m_returns.begin(), m_returns.end(), [speakerReturn](const auto& held) {
        return held.get() == speakerReturn;
    });
    // A return that another path has already taken out of the list has been dealt with and is
    // passed over.
    if (entry == m_returns.end()) {
        return;
    }
    if (!speakerReturn->differences().isEmpty()) {
        speakerReturn->awaitAnswer();
        emit waitingReturnsChanged();
        return;
    }
    // The loudspeaker holds what the system holds for it: nothing to ask.
    const std::unique_ptr<SpeakerReturn> settled = std::move(*entry);
    // The return leaves the list before it is finished, so code reached from finishReturn() no
    // longer finds it there. The local pointer keeps it alive until this method ends.
    m_returns.erase(entry);
    finishReturn(*settled, false, false);
}

// Binds the model to the found loudspeaker's device and brings the screens up to date. With push
// the system's settings go out; without it the loudspeaker's are taken, and share then passes them
// on to the rest of its group. Only settleReturns() asks for sharing: where nothing differed, or a
// match by hand takes over, the other loudspeakers are left as they are.
void SpeakersModeModel::finishReturn(SpeakerReturn& speakerReturn, bool push, bool share)
{
    SpeakerModel& speaker = speakerReturn.speaker();
    // The equaliser signals are cut while the device is exchanged.
    // updateControllingSpeakerSignals() below connects them again if this is the controlling
    // loudspeaker.
    speaker.disconnectEqSignals();
    speakerReturn.settle(push);
    // The rebinding changed values without a report of the loudspeaker: the screens hear of it.
    speaker.svLookup().announceValues();
    updateControllingSpeakerSignals();
    if (!push && share) {
        if (GroupModel* group = findGroupModel(speaker.group())) {
            sendShared(group->shareGroupData(&speaker));
        }
    }
    if (m_selectedSpeaker == &speaker || groupHasSpeaker(m_selectedGroupType, &speaker)) {
        emit eqModelChanged();
    }
}

void SpeakersModeModel::sendShared(const QList<SpeakerModel*>& others)
{
    // What the group shows for all its loudspeakers is now one loudspeaker's, and the others play
    // it too, sent at once as the answer is, also while the layout is edited (held back, a report
    // of their own values still on its way would replace it before the show starts); the show
    // sends them again with what they hold then.
    for (SpeakerModel* other : others) {
        other->sendSettingsNow();
        if (m_editSpeakers) {
            sendOnRunShow(other);
        }
    }
}

// Lets a newly placed loudspeaker keep its own settings. Its mark is turned to receiving, so the
// show's start asks it for its values and does not overwrite them. In a position of the system it
// also waits in m_sharingOnReport, until reportWritten() sees its report and passes the settings
// on through sharePlacedSettings().
void SpeakersModeModel::keepPlacedSettings(GroupModel* group, SpeakerModel* speaker)
{
    if (!speaker) {
        return;
    }
    receiveOnRunShow(speaker);
    // Taking it out first keeps it from being listed twice, and also ends an earlier wait when the
    // new position shares nothing.
    m_sharingOnReport.removeAll(speaker);
    if (!group || !group->isInSystemGroup() || !group->speakers()->contains(speaker)) {
        return;
    }
    // Its own values are known once it has reported them: at the show's start while the layout is
    // edited (its own changes meanwhile reach no model), at once otherwise.
    m_sharingOnReport.append(speaker);
    if (!m_editSpeakers) {
        speaker->requestDataFromDevice();
    }
}

// Runs once the loudspeaker's own values are in its device. They are spread to the others that
// share the place, and sendShared() sends them out. If the loudspeaker has left its position
// meanwhile, findGroupModel() gives null and nothing is shared.
void SpeakersModeModel::sharePlacedSettings(SpeakerModel& speaker)
{
    GroupModel* group = findGroupModel(speaker.group());
    if (!group) {
        return;
    }
    speaker.svLookup().announceValues();
    const QList<SpeakerModel*> others = group->sharePlaceData(&speaker);
    sendShared(others);
    updateControllingSpeakerSignals();
    // Sharing can change the gains of several loudspeakers, so a shown pair or system takes the
    // base of its gain anew.
    if (isSystemSelection(m_selectedGroupType)) {
        findAnyGroupModel(m_selectedGroupType)->setInitialGainVals();
    }
    emit eqModelChanged();
}

// Ends the wait without binding anything: the loudspeaker stays on the device it has.
// waitingReturnsChanged is emitted just when a return awaiting the user's answer went, because
// waitingReturns() counts no others.
void SpeakersModeModel::dropReturn(SpeakerModel* speaker)
{
    bool waited = false;
    for (auto entry = m_returns.begin(); entry != m_returns.end();) {
        if (&(*entry)->speaker() == speaker) {
            waited = waited || (*entry)->state() == SpeakerReturn::State::AwaitingAnswer;
            entry = m_returns.erase(entry);
        } else {
            ++entry;
        }
    }
    if (waited) {
        emit waitingReturnsChanged();
    }
}

// Finishes a pending return by taking the loudspeaker's own settings, so that the model is on the
// found device before matchSpeaker() or unmatch() goes on with it. Without a pending return
// nothing happens.
void SpeakersModeModel::takeOverReturn(SpeakerModel* speaker)
{
    const auto entry = std::find_if(m_returns.begin(), m_returns.end(),
                                    [speaker](const auto& held) { return &held->speaker() == speaker; });
    if (entry == m_returns.end()) {
        return;
    }
    const std::unique_ptr<SpeakerReturn> taken = std::move(*entry);
    m_returns.erase(entry);
    // Read before finishReturn(), which turns the state to Settled.
    const bool waited = taken->state() == SpeakerReturn::State::AwaitingAnswer;
    finishReturn(*taken, false, false);
    if (waited) {
        emit waitingReturnsChanged();
    }
}

int SpeakersModeModel::waitingReturns() const
{
    return int(std::count_if(m_returns.begin(), m_returns.end(), [](const auto& held) {
        return held->state() == SpeakerReturn::State::AwaitingAnswer;
    }));
}

// One answer of the user settles all the returns that await it; those whose values have not
// arrived stay in m_returns. The answered ones are moved to a list of their own first, so that
// m_returns is no longer being walked when finishReturn() calls into other code.
void SpeakersModeModel::settleReturns(bool doPush)
{
    std::vector<std::unique_ptr<SpeakerReturn>> answered;
    for (auto entry = m_returns.begin(); entry != m_returns.end();) {
        if ((*entry)->state() == SpeakerReturn::State::AwaitingAnswer) {
            answered.push_back(std::move(*entry));
            entry = m_returns.erase(entry);
        } else {
            ++entry;
        }
    }
    if (answered.empty()) {
        return;
    }
    for (const std::unique_ptr<SpeakerReturn>& speakerReturn : answered) {
        finishReturn(*speakerReturn, doPush, true);
    }
    emit waitingReturnsChanged();
}

void SpeakersModeModel::deviceWentOffline(SpeakerModel* speaker)
{
    if (!speaker || !m_foundSpeakers->contains(speaker)) {
        return;
    }
    // Returns and automatic checks refer to the device of this connection, so they must go before
    // it does. dropAutomaticMatches() also needs speaker->device() to be the old device still,
    // since it recognises the found partner by it.
    dropReturn(speaker);
    dropAutomaticMatches(speaker);
    mapIoNexaSignals(speaker);
    speaker->setLocateSweepOn(false);
    speaker->setLocateOn(false);
    speaker->updateOnlineDeviceImg(speaker->name(), false);
    m_foundSpeakers->remove(speaker);

    // The row is read before the removal, so that the placeholder can be put into the same one.
    const int firmwareRow = m_firmwareSpeakers->indexOfItem(speaker);
    m_firmwareSpeakers->remove(speaker);
    if (speaker->frmUpdateOfflineSpkStatus()) {
        // It went away during a firmware update: a placeholder keeps its row on the firmware page
        // until it is found again.
        speaker->setSpkFirmStatus(FirmwareFailedToUpdate);
        // It was ticked for the update that it can no longer take.
        const int ticked = FirmwareCheckCount::value();
        // The count stops at zero: 3 becomes 2 and is announced, while 0 stays 0 without a signal.
        if (ticked > 0) {
            FirmwareCheckCount::set(ticked - 1);
            emit checkCountChanged(ticked - 1);
        }
        // The placeholder is a model of its own, because the loudspeaker itself may be removed
        // below. enterFirmwareList() later recognises it by its key, its model name and the
        // offline status set here.
        SpeakerModel* placeholder = copyOf(*speaker);
        placeholder->setKey(speaker->key());
        placeholder->setFrmUpdateOfflineSpkStatus(true);
        placeholder->setupdateChecked(false);
        placeholder->setFWVersion(speaker->fwVersion());
        m_firmwareSpeakers->insert(firmwareRow, placeholder);
    }

    // The device goes with the connection. A placed loudspeaker keeps its settings on an offline
    // device of its own and stays in the layout; any other one goes.
    if (m_venueSpeakers->contains(speaker)) {
        // Where no offline device can be made, the model is left without one. beginReturn() then
        // has nothing to compare when the loudspeaker comes back and takes its values directly.
        if (!bindOfflineDevice(speaker, speaker->name(), true)) {
            speaker->setDevice(nullptr, false);
        }
        speaker->setNodeOnline(false);
    } else {
        speaker->setDevice(nullptr, false);
        speaker->remove();
    }
    onIoNexaSvValuesChanged(speaker);
}

// Logs an absence and then does the work of deviceWentOffline(). An absence is kept for a
// loudspeaker that is found, placed and has a key, as the key is what endAbsence() looks it up by.
// The test comes first, because deviceWentOffline() takes the loudspeaker out of m_foundSpeakers.
void SpeakersModeModel::connectionLost(SpeakerModel* speaker)
{
    if (speaker && m_foundSpeakers->contains(speaker) && m_venueSpeakers->contains(speaker) &&
        !speaker->key().isNull()) {
        Ombrel::RepeatedConditionReport::Options options;
        options.ongoing = "still away";
        options.occurrence = "absence";
        options.occurrences = "absences";
        options.endReason = "still away when the application ended";
        options.clock = m_absenceClock;
        const std::string name = speaker->name().toStdString();
        auto& absence = m_absences[speaker->key()];
        absence = std::make_unique<Ombrel::RepeatedConditionReport>(
            name,
            [](const std::string& line) { qCWarning(lcSpeakers).noquote() << QString::fromStdString(line); },
            options);
        absence->occurred(name + " is gone from the network (its connection closed): it keeps its place, "
                                 "offline, until it is found again");
    }
    deviceWentOffline(speaker);
}

// A key without an absence is passed over, so the paths of found loudspeakers call this without
// asking first.
void SpeakersModeModel::endAbsence(const QUuid& key)
{
    const auto absence = m_absences.find(key);
    if (absence != m_absences.end()) {
        absence->second->ended("found again");
        m_absences.erase(absence);
    }
}

// Enters the loudspeaker on the firmware page in place of other entries with the same key and
// model name. For one found again (placeholdersOnly) just the offline placeholders give way; for a
// new one ordinary entries leave the list too. Models are removed only in the case of
// placeholders, since an ordinary entry may still stand in other lists.
void SpeakersModeModel::enterFirmwareList(SpeakerModel* speaker, bool placeholdersOnly)
{
    // A copy is walked, as the loop removes entries from the list itself.
    const QList<SpeakerModel*> listed = m_firmwareSpeakers->speakers();
    for (SpeakerModel* entry : listed) {
        if (entry == speaker || entry->key() != speaker->key() ||
            entry->modelName() != speaker->modelName()) {
            continue;
        }
        const bool placeholder = entry->frmUpdateOfflineSpkStatus();
        if (placeholdersOnly && !placeholder) {
            continue;
        }
        m_firmwareSpeakers->remove(entry);
        if (placeholder) {
            entry->remove();
        }
    }
    speaker->setFrmUpdateOfflineSpkStatus(false);
    m_firmwareSpeakers->add(speaker);
}

// Forgets what this model keeps for the loudspeaker: its subscription, its mark, its waits and its
// matches. Neither the lists nor the model itself are touched here.
void SpeakersModeModel::deleteSpeaker(SpeakerModel* speaker)
{
    subscribe(speaker, NoSubscriptions);
    m_subscribed.removeAll(speaker);
    m_runShowMarks.remove(speaker);
    m_sharingOnReport.removeAll(speaker);
    dropReturn(speaker);
    dropAutomaticMatches(speaker);
}

SpeakerModel* SpeakersModeModel::duplicateSpeaker(SpeakerModel* speaker)
{
    SpeakerModel* copy = makeSpeaker();
    mapIoNexaSignals(copy);
    QVariantMap record = speaker->serialize().toMap();
    // A record that names a group makes deserialize() place the model, which placeVenueRecord()
    // relies on. Without the group the copy stays out of the layout until the caller places it.
    record.remove(QStringLiteral("group"));
    // The record binds the copy to an offline device of its own and sets the values there.
    copy->deserialize(record);
    // The copy stands beside the source (in its slot, while the source returns to the pool):
    // it is a loudspeaker model of its own, not a second one with the source's id.
    copy->setId(QUuid::createUuid());
    return copy;
}

QString SpeakersModeModel::numberedName(const QString& name, int n)
{
    // Here n is the number of namesakes already present: 0 gives "Box", 1 gives "Box(2)" and 2
    // gives "Box(3)".
    return n == 0 ? name : name + QLatin1Char('(') + QString::number(n + 1) + QLatin1Char(')');
}

QUuid SpeakersModeModel::keyOf(const boost::uuids::uuid& uuid)
{
    // The 16 bytes are read in the order in which they are stored, so the key has the same text
    // form as the original id.
    return QUuid::fromRfc4122(QByteArray(reinterpret_cast<const char*>(uuid.data), 16));
}

// Compares exactly, upper and lower case included, with the found and the placed loudspeakers.
// Products and firmware placeholders do not take part.
bool SpeakersModeModel::isUniqueName(const QString& name) const
{
    for (const SpeakerListModel* list : {m_foundSpeakers, m_venueSpeakers}) {
        for (const SpeakerModel* speaker : list->speakers()) {
            if (speaker && speaker->name() == name) {
                return false;
            }
        }
    }
    return true;
}

bool SpeakersModeModel::hasReference(SpeakerModel* speaker) const
{
    if (m_dropGroups.isEmpty()) {
        return false;
    }
    if (m_products->contains(speaker) || m_foundSpeakers->contains(speaker) ||
        m_venueSpeakers->contains(speaker)) {
        return true;
    }
    for (const GroupModel* group : m_dropGroups) {
        if (group->speakers()->contains(speaker)) {
            return true;
        }
        if (group->count() == 0) {
            return false;
        }
    }
    return false;
}

void SpeakersModeModel::clearSpeakers()
{
    clearLocates();
    // The answer about the loudspeakers' places was about the venue that goes.
    m_matchingLeftToUser = false;
    m_automaticallyMatched.clear();
    // Held by QPointer, since models may be deleted while the groups and the venue list are
    // emptied below.
    QList<QPointer<SpeakerModel>> placed;
    for (SpeakerModel* speaker : m_venueSpeakers->speakers()) {
        placed.append(speaker);
    }
    for (GroupModel* group : m_dropGroups) {
        // Walks the ids and not the members, because removeSpeaker() shortens the list of members.
        // An id whose loudspeaker has gone meanwhile is not found and is skipped.
        for (const QUuid& id : group->speakers()->idsOfDevices()) {
            if (SpeakerModel* member = group->speakers()->findId(id)) {
                group->removeSpeaker(member);
                m_venueSpeakers->inGroupValChanged(member);
            }
        }
    }
    // Found loudspeakers survive the layout.
    for (SpeakerModel* speaker : m_foundSpeakers->speakers()) {
        m_venueSpeakers->remove(speaker);
    }
    // What the emptied pairs keep was the venue's that goes.
    for (GroupModel* group : {m_mainsLeft, m_subsLeft}) {
        group->forgetKeptSettings();
    }
    // Subscriptions end while the models still exist. By now the found loudspeakers have left the
    // venue list, so deleteAll() meets those of the layout alone.
    disconnectSubscribedSpeakers();
    m_venueSpeakers->deleteAll();
    // A loudspeaker leaving its last group also leaves the venue list (deletedSpeakerFromGroup);
    // those that are not found go the same way as the rest, so none is left behind.
    for (const QPointer<SpeakerModel>& speaker : placed) {
        if (speaker && !m_foundSpeakers->contains(speaker) && !m_products->contains(speaker)) {
            speaker->remove();
        }
    }
}

void SpeakersModeModel::clearProject()
{
    clearSpeakers();
}

void SpeakersModeModel::refreshSpeakerView()
{
    // Copied first: a loudspeaker taken out of its last group also leaves m_venueSpeakers, which
    // would change the list under the loop.
    const QList<SpeakerModel*> venue = m_venueSpeakers->speakers();
    for (SpeakerModel* speaker : venue) {
        removeDeviceFromDropGroups(speaker->idString());
        emit SpeakerModelsChanged(speaker->name(), true);
        redoMatchableSpeaker(speaker->key());
    }
    emit changedList();
    emit m_foundSpeakers->countChanged();
}

void SpeakersModeModel::updateSpeakerView(const QString&) {}

// --- Subscriptions and editing ----------------------------------------------------------------

void SpeakersModeModel::subscribe(SpeakerModel* speaker, int subscriptions)
{
    if (speaker) {
        speaker->changeSubscriptions(SpeakerModel::Subscriptions(subscriptions));
    }
}

void SpeakersModeModel::disconnectSubscribedSpeakers()
{
    // The member is emptied before the loop, so a nested call finds nothing left to unsubscribe.
    const QList<SpeakerModel*> subscribed = std::exchange(m_subscribed, {});
    for (SpeakerModel* speaker : subscribed) {
        subscribe(speaker, NoSubscriptions);
    }
}

// Rebuilds the set of subscribed loudspeakers from the selection. The old set is always ended
// first, and nothing is subscribed while the layout is edited. A selected loudspeaker comes before
// a selected group, and a group brings in the loudspeakers linked with it, so a pair subscribes
// both of its sides.
void SpeakersModeModel::updateSubscriptions()
{
    disconnectSubscribedSpeakers();
    if (m_editSpeakers) {
        return;
    }
    if (SpeakerModel* selected = selectedSpeaker()) {
        m_subscribed = {selected};
    } else if (GroupModel* group = isGroupSelection(m_selectedGroupType) ? getSelectedGroup() : nullptr) {
        m_subscribed = group->linkedSpeakers();
    }
    for (SpeakerModel* speaker : m_subscribed) {
        subscribe(speaker, AllSubscriptions);
    }
}

void SpeakersModeModel::toggleAllDeviceSubscriptions()
{
    // Without a context to ask, the loudspeakers are subscribed.
    changeSubscriptions(!m_context || m_context->subscribeMeters());
}

void SpeakersModeModel::changeSubscriptions(bool doSubscribe)
{
    for (SpeakerModel* speaker : m_foundSpeakers->speakers()) {
        subscribe(speaker, doSubscribe ? AllSubscriptions : NoSubscriptions);
    }
}

void SpeakersModeModel::setEditSpeakers(bool val)
{
    // Set before anything else, because the value outlet, setSelectedSpeaker() and
    // updateSubscriptions() all act by it. With the flag false the outlet lets the values of the
    // show's start pass.
    m_editSpeakers = val;
    if (val) {
        // Selecting None leaves the selected loudspeaker alone, so it has to be cleared by a call
        // of its own.
        setSelectedGroupType(QmlEnums::None);
        setSelectedSpeaker(nullptr);
    } else {
        // The show starts: the values held back while editing go out to the loudspeakers marked
        // for sending; the others are asked for theirs.
        const QList<SpeakerModel*> venue = m_venueSpeakers->speakers();
        for (SpeakerModel* speaker : venue) {
            // A loudspeaker without a mark counts as one to receive from: its own values stay
            // unless a placement marked it for sending.
            if (m_runShowMarks.value(speaker, ReceiveOnRunShow) == SendOnRunShow) {
                speaker->sendDataToDevice(speaker->device());
            } else {
                speaker->requestDataFromDevice();
            }
        }
        // The marks are used up by this start, so a loudspeaker not marked again is asked for its
        // values at the next one.
        m_runShowMarks.clear();
    }
    emit editSpeakersChanged();
    if (m_context) {
        m_context->refreshLeftColumn();
    }
}

// --- Groups and placement ---------------------------------------------------------------------

int SpeakersModeModel::droppedDevicesCount() const
{
    int count = 0;
    for (const GroupModel* group : m_dropGroups) {
        count += group->count();
    }
    return count;
}

// Counts the four main positions only; the monitors enter droppedDevicesCount() but not this
// number.
int SpeakersModeModel::fullSystemDevicesCount() const
{
    int count = 0;
    for (const GroupModel* group : m_mainGroups) {
        count += group->count();
    }
    return count;
}

// Knows the twelve single positions. The system, the pairs, None and the pool give null, and
// callers take that as standing in no position; findAnyGroupModel() resolves the system and the
// pairs as well.
GroupModel* SpeakersModeModel::findGroupModel(QmlEnums::GroupTypes type) const
{
    for (GroupModel* group : m_dropGroups) {
        if (group->group() == type) {
            return group;
        }
    }
    return nullptr;
}

// A pair is represented by its left side, which setUpGroups() links with the right one. Work on
// the pair goes through that single group.
GroupModel* SpeakersModeModel::findAnyGroupModel(QmlEnums::GroupTypes type) const
{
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

// Tells whether the position inner lies within outer. MainsLR holds LeftMain and RightMain but not
// MainsLR itself, while a single position such as LeftMain holds just itself.
bool SpeakersModeModel::groupInGroup(QmlEnums::GroupTypes outer, QmlEnums::GroupTypes inner)
{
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

bool SpeakersModeModel::groupHasSpeaker(QmlEnums::GroupTypes type, SpeakerModel* speaker) const
{
    if (const GroupModel* group = findAnyGroupModel(type)) {
        return group->includesDevice(speaker);
    }
    // No group: whether the loudspeaker is in the pool.
    for (const GroupModel* group : m_dropGroups) {
        if (group->includesDevice(speaker)) {
            return false;
        }
    }
    return true;
}

GroupModel* SpeakersModeModel::monsAtAux(int n_index) const
{
    return n_index >= 1 && n_index <= 8
               ? findGroupModel(static_cast<QmlEnums::GroupTypes>(QmlEnums::Monitor1 + n_index - 1))
               : nullptr;
}

// Gives the first linked loudspeaker other than the given one, which is left out because it may
// already stand in the group. Null means that nobody else is there to take settings from.
SpeakerModel* SpeakersModeModel::findControllingSpeaker(QmlEnums::GroupTypes type,
                                                        SpeakerModel* speaker) const
{
    const GroupModel* group = findAnyGroupModel(type);
    if (!group) {
        return nullptr;
    }
    for (SpeakerModel* member : group->linkedSpeakers()) {
        if (member != speaker) {
            return member;
        }
    }
    return nullptr;
}

SpeakerModel* SpeakersModeModel::controllingSpeaker() const
{
    // The group needs no null test, since findAnyGroupModel() has a group for each of the three
    // system selections.
    return isSystemSelection(m_selectedGroupType) ? getSelectedGroup()->controllingSpeaker() : nullptr;
}

bool SpeakersModeModel::hasMainSpeakers() const
{
    return m_mainsLeft->count() > 0 || m_mainsRight->count() > 0;
}

bool SpeakersModeModel::hasSubSpeakers() const
{
    return m_subsLeft->count() > 0 || m_subsRight->count() > 0;
}

SpeakerModel* SpeakersModeModel::dropFoundSpeaker(SpeakerModel* devmdl, GroupModel* group, int targSlot)
{
    // The room is tested before anything is changed, so a refused drop leaves the matched state
    // and the tuning alone. The test also refuses a null group, which lets the code below use
    // group directly.
    if (!devmdl || !hasRoomFor(devmdl, group)) {
        return nullptr;
    }
    devmdl->setWasMatched(true);
    if (devmdl->type() == SpeakerModel::TarnF1 || devmdl->type() == SpeakerModel::TarnF2) {
        // The small full-range models are tuned for the floor when they serve as monitors.
        devmdl->setTuning(isMonitorPosition(group->group()));
    }
    return addToVenue(devmdl, group, targSlot, false);
}

SpeakerModel* SpeakersModeModel::newDesignModeSpeaker(SpeakerModel* devmdl, GroupModel* group, int targSlot)
{
    // Null is passed because a copy will be placed: that the source already stands in the group
    // does not make room for one more.
    if (!devmdl || !hasRoomFor(nullptr, group)) {
        return nullptr;
    }
    SpeakerModel* copy = copyOf(*devmdl);
    mapIoNexaSignals(copy);
    bindOfflineDevice(copy, QString(), false);
    // The starting values come after the binding, so that they are set on the copy's new offline
    // device. The empty name replaces whatever the copy brought from its source.
    copy->eqModel()->flattenBands();
    copy->setGain(0.0);
    copy->setMute(false);
    copy->setName(QString());
    return addToVenue(copy, group, targSlot, false);
}

SpeakerModel* SpeakersModeModel::addToVenue(SpeakerModel* speakerModel, GroupModel* group, int targSlot)
{
    return addToVenue(speakerModel, group, targSlot, false);
}

SpeakerModel* SpeakersModeModel::addToVenue(SpeakerModel* speakerModel, GroupModel* group, int targSlot,
                                            bool fromSerialization)
{
    if (!hasRoomFor(speakerModel, group)) {
        return nullptr;
    }
    // A loudspeaker that is already placed goes through unmatch() first, which also finishes a
    // pending return and forgets an automatic match.
    if (m_venueSpeakers->contains(speakerModel)) {
        unmatch(speakerModel, group);
    }
    m_venueSpeakers->add(speakerModel);
    addDevToGroup(speakerModel, group, targSlot, fromSerialization);
    emit droppedDevicesCountChanged();
    emit fullSystemDevicesCountChanged();
    emit createdDevice(speakerModel);
    return speakerModel;
}

// A loudspeaker already in the group has room even when the group is full, because moving it takes
// no further place. With a capacity of 2 and two members, either member passes and a newcomer is
// refused with a line in the log. A null loudspeaker asks for a free place only; a null group has
// none.
bool SpeakersModeModel::hasRoomFor(SpeakerModel* speaker, GroupModel* group) const
{
    if (!group) {
        return false;
    }
    if ((speaker && group->speakers()->contains(speaker)) || group->count() < group->maxDevices()) {
        return true;
    }
    qCWarning(lcSpeakers).noquote() << QStringLiteral("Only %1 allowed in %2: the loudspeaker is not placed")
                                           .arg(group->maxDevices())
                                           .arg(group->name());
    return false;
}

bool SpeakersModeModel::addDevToGroup(SpeakerModel* speaker, GroupModel* group, int targSlot,
                                      bool fromSerialization)
{
    if (!speaker || !group || !group->insert(targSlot, speaker)) {
        return false;
    }
    emit droppedDevicesCountChanged();
    emit fullSystemDevicesCountChanged();
    emit changedList();
    // A saved record brings its own settings, so the group's are not put over them and no run-show
    // mark is set.
    if (fromSerialization) {
        return true;
    }
    // An answer about an earlier placement of it is void.
    m_sharingOnReport.removeAll(speaker);
    if (speaker->isNodeOnline()) {
        // The screens ask whether the loudspeaker takes the group's settings or is cleared.
        // A pair standing empty gives what it kept as the system's other loudspeakers would.
        const bool controlled = findControllingSpeaker(QmlEnums::SystemGroup, speaker) != nullptr ||
                                group->keptSettings(speaker).kept();
        bool justClearingSpeaker = false;
        // The first loudspeaker of an empty system, put at LeftMain, has nobody to take settings
        // from and is cleared. A second one at RightMain finds the first and is offered the
        // group's settings. One placed at a monitor fails the first test and is cleared, whatever
        // the system holds.
        if (group->isInSystemGroup() && controlled) {
            justClearingSpeaker = false;
        } else if (group->group() != QmlEnums::RightMain && group->group() != QmlEnums::LeftMain) {
            justClearingSpeaker = true;
        } else {
            justClearingSpeaker = !controlled;
        }
        emit pushGroupSpeaker(group, speaker, justClearingSpeaker);
    } else {
        // An offline loudspeaker takes the group's settings at once; no question is put to the
        // user.
        group->pushGroupData(speaker);
    }
    // A placement marks for sending, so the settings of the layout win at the show's start.
    // keepPlacedSettings() is what turns the mark to receiving.
    sendOnRunShow(speaker);
    return true;
}

// Goes through all the groups and does not stop at the first that holds the id. The change signals
// are emitted even when no group held it.
void SpeakersModeModel::removeDeviceFromDropGroups(const QString& devId)
{
    clearLocates();
    for (GroupModel* group : m_dropGroups) {
        if (SpeakerModel* member = group->findId(devId)) {
            group->removeSpeaker(member);
            m_venueSpeakers->inGroupValChanged(member);
        }
    }
    emit droppedDevicesCountChanged();
    emit fullSystemDevicesCountChanged();
    emit changedList();
}

void SpeakersModeModel::deletedSpeakerFromGroup(SpeakerModel* speaker)
{
    // Unselected even if it still stands in another group; only the removal from the venue list
    // below depends on that.
    if (speaker == selectedSpeaker()) {
        setSelectedSpeaker(nullptr);
    }
    for (const GroupModel* group : m_dropGroups) {
        if (group->speakers()->contains(speaker)) {
            return;
        }
    }
    m_venueSpeakers->remove(speaker);
    if (speaker) {
        speaker->setLocateOn(false);
    }
}

// Puts the replacement where old stood, in the venue list and in the group. It bypasses
// addDevToGroup(), so no group settings are offered and no run-show mark is set. The position is
// read first, because old is returned to the pool at the end.
void SpeakersModeModel::replaceVenueDevice(SpeakerModel* old, SpeakerModel* replacement)
{
    const QmlEnums::GroupTypes position = old->group();
    m_venueSpeakers->replace(old, replacement);
    if (GroupModel* group = findGroupModel(position)) {
        group->speakers()->replace(old, replacement);
    }
    replacement->setGroup(position);
    old->setGroup(QmlEnums::DevicePool);
}

void SpeakersModeModel::moveSpeaker(SpeakerModel* foundSpeaker, const QString& destString)
{
    if (!foundSpeaker) {
        return;
    }
    if (GroupModel* group = findGroupModel(foundSpeaker->group())) {
        // The destination arrives as text holding a slot number; text that is no number becomes 0.
        group->moveSpeaker(foundSpeaker, destString.toInt());
    }
}

void SpeakersModeModel::refreshFullSystemGrpModel()
{
    for (const GroupModel* group : m_dropGroups) {
        for (SpeakerModel* member : group->speakers()->speakers()) {
            member->refreshSpeakerGain();
        }
    }
}

// --- Selection --------------------------------------------------------------------------------

GroupModel* SpeakersModeModel::getSelectedGroup() const
{
    return findAnyGroupModel(m_selectedGroupType);
}

// --- What the loudspeakers and groups ask and tell ----------------------------------------------

bool SpeakersModeModel::isFound(SpeakerModel* speaker) const
{
    return m_foundSpeakers->contains(speaker);
}

SpeakerModel* SpeakersModeModel::foundWithKey(const QUuid& key) const
{
    return m_foundSpeakers->findKey(key);
}

const SpeakerModel* SpeakersModeModel::foundWithIoNexaId(const QString& id) const
{
    return m_foundSpeakers->findIoNexaId(id);
}

QMetaObject::Connection SpeakersModeModel::onFoundCountChanged(QObject* context, std::function<void()> slot)
{
    // The caller can end the connection through the returned handle; the destruction of context
    // ends it as well.
    return connect(m_foundSpeakers, &SpeakerListModel::countChanged, context, std::move(slot));
}

// Gives an empty list for a pair or the system, since just single positions are looked up here.
// selectedGroupSpeakers() resolves those selections too.
QList<SpeakerModel*> SpeakersModeModel::groupMembers(QmlEnums::GroupTypes type) const
{
    const GroupModel* group = findGroupModel(type);
    return group ? group->members() : QList<SpeakerModel*>();
}

int SpeakersModeModel::groupCapacity(QmlEnums::GroupTypes type) const
{
    const GroupModel* group = findGroupModel(type);
    return group ? group->maxDevices() : 0;
}

QList<SpeakerModel*> SpeakersModeModel::selectedGroupSpeakers() const
{
    const GroupModel* selected = getSelectedGroup();
    return selected ? selected->linkedSpeakers() : QList<SpeakerModel*>();
}

void SpeakersModeModel::memberMuteChanged(QmlEnums::GroupTypes position)
{
    GroupModel* selected = getSelectedGroup();
    // A mute changed at LeftSubs reaches the screens while LeftSubs, SubsLR or the system is
    // selected, but not while MainsLR is.
    if (selected && groupInGroup(m_selectedGroupType, position)) {
        emit selected->grpMuteChanged();
    }
}

void SpeakersModeModel::speakerLeftGroup(SpeakerModel& speaker)
{
    emit removeDeviceFromDeviceView(speaker.name(), false, speaker.auxPort(), speaker.image(),
                                    speaker.getKey().toString());
    emit droppedDevicesCountChanged();
    emit fullSystemDevicesCountChanged();
}

void SpeakersModeModel::announceIoNexaSpeaker(const QString& name, bool status, int auxPort,
                                              const QString& image, const QString& uid)
{
    emit ioNexaSpeakerValueChanged(name, status, auxPort, image, uid);
}

GroupDelayModel* SpeakersModeModel::getSelectedDelayGroup() const
{
    return delayModelOf(m_selectedGroupType);
}

// Delay is kept for a pair, so either side and the pair itself share one model. The system and the
// monitors have none, and relaySelectedGroup() leaves their delay signals out.
GroupDelayModel* SpeakersModeModel::delayModelOf(QmlEnums::GroupTypes type) const
{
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

// Passes signals of the members on to the group and its delay model while the group is selected.
// The connections are not unique ones, so each call with on needs its call without; otherwise a
// change would be passed on twice. setSelectedGroupType() makes the two calls before and after it
// changes the type.
void SpeakersModeModel::relaySelectedGroup(QmlEnums::GroupTypes type, bool on)
{
    GroupModel* group = isGroupSelection(type) ? findAnyGroupModel(type) : nullptr;
    if (!group) {
        return;
    }
    GroupDelayModel* delay = delayModelOf(type);
    for (SpeakerModel* speaker : group->linkedSpeakers()) {
        if (on) {
            connect(speaker, &SpeakerModel::ampOutChanged, group, &GroupModel::rmsMeterChanged);
            if (delay) {
                connect(speaker, &SpeakerModel::delayAmountChanged, delay, &GroupDelayModel::delayChanged);
                connect(speaker, &SpeakerModel::delayBypassChanged, delay, &GroupDelayModel::bypassedChanged);
            }
        } else {
            // Only what the selection made: the group keeps its own connections to its members.
            disconnect(speaker, &SpeakerModel::ampOutChanged, group, &GroupModel::rmsMeterChanged);
            if (delay) {
                disconnect(speaker, &SpeakerModel::delayAmountChanged, delay, &GroupDelayModel::delayChanged);
                disconnect(speaker, &SpeakerModel::delayBypassChanged, delay,
                           &GroupDelayModel::bypassedChanged);
            }
        }
    }
    if (on) {
        emit group->grpMuteChanged();
    }
}

// Selecting a group clears the selected loudspeaker, and selecting a loudspeaker sets the type to
// None. The two methods do not go round in circles: None returns before setSelectedSpeaker() is
// reached, and a null loudspeaker leaves the group type alone.
void SpeakersModeModel::setSelectedGroupType(int val)
{
    const auto type = static_cast<QmlEnums::GroupTypes>(val);
    if (type == m_selectedGroupType) {
        return;
    }
    relaySelectedGroup(m_selectedGroupType, false);
    m_selectedGroupType = type;
    emit eqModelChanged();
    // Needs the new type, since the controlling loudspeaker is derived from it.
    updateControllingSpeakerSignals();
    relaySelectedGroup(m_selectedGroupType, true);
    if (type == QmlEnums::None) {
        // The selected loudspeaker stays selected.
        emit selectedGroupTypeChanged();
        emit selectedGroupChanged();
        return;
    }
    if (isSystemSelection(type)) {
        findAnyGroupModel(type)->setInitialGainVals();
    }
    setSelectedSpeaker(nullptr);
    emit selectedGroupTypeChanged();
    emit selectedGroupChanged();
}

void SpeakersModeModel::setSelectedSpeaker(SpeakerModel* val)
{
    if (val == selectedSpeaker()) {
        return;
    }
    // The exchange clears the flag while reading it, so a gain changed on a pair renews the
    // system's base once, at the next change of the selected loudspeaker.
    if (std::exchange(m_groupGainEdited, false)) {
        m_systemGroup->setInitialGainVals();
    }
    if (SpeakerModel* previous = selectedSpeaker()) {
        previous->setLocateOn(false);
        disconnect(previous, &SpeakerModel::deletingModel, this, &SpeakersModeModel::unselectSpeaker);
        // A gain changed on the loudspeaker moves the base of its groups' gains.
        if (m_mainsGainEdited) {
            m_mainsLeft->setInitialGainVals();
            m_systemGroup->setInitialGainVals();
        } else if (m_subsGainEdited) {
            m_subsLeft->setInitialGainVals();
            m_systemGroup->setInitialGainVals();
        }
    }
    if (val) {
        setSelectedGroupType(QmlEnums::None);
    }
    m_selectedSpeaker = val;
    emit eqModelChanged();
    // While the layout is edited the selected loudspeaker is set to locate; the previous one was
    // switched off above. Outside of editing it is asked for its current values instead.
    if (val && m_editSpeakers) {
        val->setLocateOn(true);
        connect(val, &SpeakerModel::deletingModel, this, &SpeakersModeModel::unselectSpeaker,
                Qt::UniqueConnection);
    }
    if (val && !m_editSpeakers) {
        val->requestDataFromDevice();
    }
    emit selectedSpeakerChanged();
}

void SpeakersModeModel::unselectSpeaker()
{
    setSelectedSpeaker(nullptr);
}

// Keeps the equaliser signals connected to one loudspeaker, the controlling one of the current
// system selection. It runs again whenever the selection or the members of the selected group
// change.
void SpeakersModeModel::updateControllingSpeakerSignals()
{
    if (!m_eqSignalsSpeakerId.isNull()) {
        // The previous loudspeaker was remembered by its id and not by a pointer, so one that has
        // left the venue list is simply not found.
        if (SpeakerModel* previous = m_venueSpeakers->findId(m_eqSignalsSpeakerId)) {
            previous->disconnectEqSignals();
        }
    }
    m_eqSignalsSpeakerId = QUuid();
    if (SpeakerModel* controlling = controllingSpeaker()) {
        controlling->connectEqSignals();
        m_eqSignalsSpeakerId = controlling->id();
    }
    if (GroupModel* group = isGroupSelection(m_selectedGroupType) ? getSelectedGroup() : nullptr) {
        // This connection leads back to this method, which runs many times for the same group; the
        // unique connection keeps those runs from piling up.
        connect(group, &GroupModel::deviceListChanged, this,
                &SpeakersModeModel::updateControllingSpeakerSignals, Qt::UniqueConnection);
    }
}

// For a pair or the system the controlling loudspeaker's equaliser stands for all. Otherwise it is
// the selected loudspeaker's, and null when a single position or nothing is selected.
EqModel* SpeakersModeModel::eqModel() const
{
    if (SpeakerModel* controlling = controllingSpeaker()) {
        return controlling->eqModel();
    }
    SpeakerModel* selected = selectedSpeaker();
    return selected ? selected->eqModel() : nullptr;
}

// --- Gains, mutes and locates -----------------------------------------------------------------

void SpeakersModeModel::setInitialGainValues(QmlEnums::GroupTypes type)
{
    if (isSystemSelection(type)) {
        findAnyGroupModel(type)->setInitialGainVals();
    }
}

// setSelectedSpeaker() reads these flags without clearing them, so this is where both are reset.
void SpeakersModeModel::clearSpeakerGainEdits()
{
    m_mainsGainEdited = false;
    m_subsGainEdited = false;
}

void SpeakersModeModel::setGroupGain(int type, double val)
{
    switch (type) {
    case QmlEnums::SystemGroup:
        m_systemGroup->setGain(val);
        break;
    case QmlEnums::MainsLR:
        m_mainsLeft->setGain(val);
        // Notes that the system's gain base is out of step with the pair's new gain;
        // setSelectedSpeaker() takes it anew. Setting the system's own gain needs no such note.
        m_groupGainEdited = true;
        break;
    case QmlEnums::SubsLR:
        m_subsLeft->setGain(val);
        m_groupGainEdited = true;
        break;
    default:
        break;
    }
}

void SpeakersModeModel::setSpeakerGain(SpeakerModel* speaker, double val)
{
    // Written as a negated range, so that a NaN, which fails both comparisons, is refused too. The
    // ends 0.0 and 1.0 are accepted.
    if (!speaker || !(val >= 0.0 && val <= 1.0)) {
        return;
    }
    // A monitor has no part in the gains of the mains, the subs or the system, so it leaves both
    // flags as they are. For any other selected loudspeaker exactly one of the two is set.
    if (speaker == selectedSpeaker() && !isMonitorPosition(speaker->group())) {
        m_subsGainEdited = speaker->isSub();
        m_mainsGainEdited = !m_subsGainEdited;
    }
    speaker->setGain(val);
}

// Either side stands for its whole pair: muting RightMain has the same effect as muting MainsLR,
// through the left group. The monitors fall under default and are not muted here.
void SpeakersModeModel::setGroupMute(int type, bool val)
{
    switch (type) {
    case QmlEnums::RightMain:
    case QmlEnums::LeftMain:
    case QmlEnums::MainsLR:
        m_mainsLeft->setMute(val);
        break;
    case QmlEnums::LeftSubs:
    case QmlEnums::RightSubs:
    case QmlEnums::SubsLR:
        m_subsLeft->setMute(val);
        break;
    case QmlEnums::SystemGroup:
        m_systemGroup->setMute(val);
        break;
    default:
        break;
    }
}

void SpeakersModeModel::setSpeakerMute(SpeakerModel* speaker, bool val)
{
    speaker->setMute(val);
    GroupModel* group = findGroupModel(m_selectedGroupType);
    if (!group) {
        return;
    }
    const QList<SpeakerModel*> linked = group->linkedSpeakers();
    if (!linked.isEmpty() && linked.front() == speaker) {
        emit group->grpMuteChanged();
        for (SpeakerModel* other : linked) {
            if (other != speaker) {
                emit other->muteChanged();
            }
        }
    }
}

// A pair or the system counts as muted as soon as one of its positions is. With only the left subs
// muted, SubsLR and SystemGroup give true and MainsLR gives false. Single positions give false
// here, whatever their state.
bool SpeakersModeModel::mute(int grp) const
{
    switch (grp) {
    case QmlEnums::SystemGroup:
        return m_mainsLeft->mute() || m_mainsRight->mute() || m_subsLeft->mute() || m_subsRight->mute();
    case QmlEnums::MainsLR:
        return m_mainsLeft->mute() || m_mainsRight->mute();
    case QmlEnums::SubsLR:
        return m_subsLeft->mute() || m_subsRight->mute();
    default:
        return false;
    }
}

void SpeakersModeModel::clearLocates()
{
    const QList<SpeakerModel*> found = m_foundSpeakers->speakers();
    for (SpeakerModel* speaker : found) {
        speaker->setLocateSweepOn(false);
        speaker->setLocateOn(false);
    }
}

void SpeakersModeModel::turnOffLocates()
{
    const QList<SpeakerModel*> found = m_foundSpeakers->speakers();
    for (SpeakerModel* speaker : found) {
        speaker->setLocateOn(false);
        speaker->setLocateSweepOn(false);
    }
}

// --- Run-show marks ---------------------------------------------------------------------------

void SpeakersModeModel::sendOnRunShow(SpeakerModel* speaker)
{
    // insert() replaces an earlier mark, so the last call before the show's start decides.
    m_runShowMarks.insert(speaker, SendOnRunShow);
}

void SpeakersModeModel::receiveOnRunShow(SpeakerModel* speaker)
{
    m_runShowMarks.insert(speaker, ReceiveOnRunShow);
}

// A lighter form of setEditSpeakers(): the selection and the marks stay as they are, and
// loudspeakers not marked for sending are not asked for their values.
void SpeakersModeModel::refreshSpeakerSetting(bool val)
{
    m_editSpeakers = val;
    const QList<SpeakerModel*> venue = m_venueSpeakers->speakers();
    for (SpeakerModel* speaker : venue) {
        if (m_runShowMarks.value(speaker, ReceiveOnRunShow) == SendOnRunShow) {
            speaker->sendDataToDevice(speaker->device());
        }
    }
    emit editSpeakersChanged();
}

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
        // Set before the undoing, so that matchOnlineSpeaker() starts no new match while the old
        // ones are taken back. It holds until another mode is chosen or clearSpeakers() resets it.
        m_matchingLeftToUser = mode == None;
        if (m_matchingLeftToUser) {
            leaveMatchingToUser();
        }
        emit matchModeChanged();
    }
}

void SpeakersModeModel::leaveMatchingToUser()
{
    // Checks that still wait for values go without having bound anything.
    m_automaticMatches.clear();
    // The member is emptied first, because unmatch() removes entries from it while this loop runs.
    const QList<QPointer<SpeakerModel>> matched = std::exchange(m_automaticallyMatched, {});
    QStringList names;
    for (const QPointer<SpeakerModel>& speaker : matched) {
        // Undone only where the automatic match still stands: the loudspeaker must be matched,
        // found and placed at this moment.
        if (speaker && speaker->wasMatched() && m_foundSpeakers->contains(speaker) &&
            m_venueSpeakers->contains(speaker)) {
            names.append(speaker->name());
            unmatch(speaker, findGroupModel(speaker->group()));
        }
    }
    if (!names.isEmpty()) {
        qCInfo(lcSpeakers).noquote() << "The loudspeakers were moved: back in the pool to be matched by hand:"
                                     << names.join(QLatin1String(", "));
    }
}

void SpeakersModeModel::pullAutomatically(SpeakerModel* venue, SpeakerModel* found)
{
    m_matcher.matchOnlineSpeaker(venue, found);
    // wasMatched() shows whether the matcher really took the pair. Just those are remembered, so
    // that leaveMatchingToUser() takes back automatic matches and leaves the ones made by hand.
    if (found->wasMatched() && !m_automaticallyMatched.contains(found)) {
        m_automaticallyMatched.append(found);
    }
}

QSet<QUuid> SpeakersModeModel::matchableSpeakers() const
{
    return m_matchable;
}

SpeakerModel* SpeakersModeModel::isSpeakerAutoMatch(SpeakerModel* venue, SpeakerListModel& list) const
{
    return Matching::looseAutomatch(venue, list);
}

// Does not match at once when the values can be had: the found loudspeaker is asked for all of
// them, and automaticMatchArrived() decides by comparing them with the saved ones. Once the user
// has taken over the matching, nothing is done.
void SpeakersModeModel::matchOnlineSpeaker(SpeakerModel* venue, SpeakerModel* found)
{
    if (!venue || !found || venue == found || m_matchingLeftToUser) {
        return;
    }
    // Without the loudspeaker's values at hand (no link, no device) there is nothing to weigh.
    Sarn::Device* device = found->device();
    if (!device || !venue->device() || !m_link) {
        pullAutomatically(venue, found);
        return;
    }
    // One check for each saved loudspeaker: while it waits, a further call for the same one is
    // ignored, even with another partner.
    for (const std::unique_ptr<SpeakerReturn>& check : m_automaticMatches) {
        if (&check->speaker() == venue) {
            return; // asked already
        }
    }
    SpeakerReturn* check = follow(m_automaticMatches, *venue, *device, found);
    connect(check, &SpeakerReturn::arrived, this,
            [this, partner = QPointer<SpeakerModel>(found)](SpeakerReturn* arrived) {
                automaticMatchArrived(arrived, partner);
            });
    // The request could not be sent, so there will be no values to compare, and the pair is
    // matched as if none were at hand.
    if (!check->ask()) {
        m_automaticMatches.pop_back();
        pullAutomatically(venue, found);
    }
}

void SpeakersModeModel::automaticMatchArrived(SpeakerReturn* check, SpeakerModel* found)
{
    const auto entry =
        std::find_if(m_automaticMatches.begin(), m_automaticMatches.end(),
                     [check](const std::unique_ptr<SpeakerReturn>& held) { return held.get() == check; });
    if (entry == m_automaticMatches.end()) {
        return;
    }
    // The check leaves the list but lives until the end of this method, as its device and its
    // differences are still needed. It is never settled: it serves the comparison alone, and the
    // binding is the matcher's work.
    const std::unique_ptr<SpeakerReturn> done = std::move(*entry);
    m_automaticMatches.erase(entry);
    SpeakerModel* venue = &done->speaker();
    // Matched meanwhile (the user answered the venue matching prompt), or gone.
    if (!found || found->wasMatched() || found->device() != &done->device() || venue->wasMatched() ||
        !m_venueSpeakers->contains(venue) || !m_foundSpeakers->contains(found)) {
        return;
    }
    if (done->differences().isEmpty()) {
        pullAutomatically(venue, found);
    } else {
        // The saved settings and the loudspeaker's differ: which ones win is the user's answer.
        qCInfo(lcSpeakers) << "The saved" << venue->name() << "holds other settings than the loudspeaker:"
                           << done->differences().join(QLatin1String(", "));
        // No match is made; announcing the matchable loudspeakers again lets the screens offer the
        // choice.
        recheckAutomatch();
    }
}

// Drops the checks in which the loudspeaker takes either part: as the saved one, known by its
// model, or as the found one, known by its device. The device must therefore still be bound when
// this is called.
void SpeakersModeModel::dropAutomaticMatches(const SpeakerModel* speaker)
{
    const Sarn::Device* device = speaker->device();
    m_automaticMatches.erase(std::remove_if(m_automaticMatches.begin(), m_automaticMatches.end(),
                                            [speaker, device](const std::unique_ptr<SpeakerReturn>& check) {
                                                return &check->speaker() == speaker ||
                                                       (device && &check->device() == device);
                                            }),
                             m_automaticMatches.end());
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
    // Matched by hand now: the rematch answer leaves it where the user put it.
    m_automaticallyMatched.removeAll(foundSpeaker);
    // Puts the model on the found device first, if a return still held it on another one.
    takeOverReturn(foundSpeaker);
    m_matcher.matchSpeaker(foundSpeaker, venueId, doPush);
}

void SpeakersModeModel::matchPushSpeaker(SpeakerModel* foundSpeaker, const QString& venueId)
{
    matchSpeaker(foundSpeaker, venueId, true);
}

void SpeakersModeModel::matchPullSpeaker(SpeakerModel* foundSpeaker, const QString& venueId)
{
    matchSpeaker(foundSpeaker, venueId, false);
}

void SpeakersModeModel::unmatch(SpeakerModel* speaker, GroupModel* group)
{
    m_automaticallyMatched.removeAll(speaker);
    takeOverReturn(speaker);
    m_matcher.unmatch(speaker, group);
}

// Brings one key up to date, where recheckAutomatch() works out the whole set anew.
// matchableSpeakersChanged is emitted even if nothing changed.
void SpeakersModeModel::redoMatchableSpeaker(const QUuid& key)
{
    const bool matchable = m_matcher.isKeyMatchable(key);
    if (matchable != m_matchable.contains(key)) {
        std::lock_guard<std::mutex> lock(m_matchableLock);
        if (matchable) {
            m_matchable.insert(key);
        } else {
            m_matchable.remove(key);
        }
    }
    setCanAutomatch(!m_matchable.isEmpty());
    emit matchableSpeakersChanged();
}

QSet<QUuid> SpeakersModeModel::automatchableSpeakers() const
{
    return m_matcher.automatchableSpeakers();
}

void SpeakersModeModel::recheckAutomatch()
{
    QSet<QUuid> keys = m_matcher.automatchableSpeakers();
    if (keys != m_matchable) {
        std::lock_guard<std::mutex> lock(m_matchableLock);
        // The set was worked out before the lock was taken, so the lock covers no more than the
        // exchange. The old content is destroyed after the lock has been released.
        m_matchable.swap(keys);
    }
    emit matchableSpeakersChanged();
    m_canAutomatch = !m_matchable.isEmpty();
    // Emitted even when the flag has not changed, unlike in setCanAutomatch(), so listeners react
    // to each recheck.
    emit canAutomatchChanged(m_canAutomatch);
}

void SpeakersModeModel::updatePotentialMatches()
{
    SpeakerModel* selected = selectedSpeaker();
    m_potentialMatches->setDataList(selected ? possibleMatches(selected) : TextPairs());
}

SpeakersModeModel::TextPairs SpeakersModeModel::possibleMatches(SpeakerModel* speaker)
{
    return m_matcher.possibleMatches(speaker);
}

StringPairList* SpeakersModeModel::possiblePositions()
{
    // The list is filled anew at each read, for the loudspeaker selected at that moment. Readers
    // come back because a change of the selection emits possiblePositionsChanged.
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
    // map() is overloaded; the cast picks the form without arguments, which finds the loudspeaker
    // through sender().
    const auto map = static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map);
    for (auto changed : {&SpeakerModel::ioNexaXLR1Changed, &SpeakerModel::ioNexaXLR2Changed,
                         &SpeakerModel::ioNexaRCAChanged}) {
        // The unique connection allows repeated calls for one loudspeaker, as refoundSpeaker() and
        // deviceWentOffline() make them, without a change being passed on twice.
        connect(speaker, changed, &m_ioNexaMapper, map, Qt::UniqueConnection);
    }
    m_ioNexaMapper.setMapping(speaker, speaker);
}

void SpeakersModeModel::onIoNexaSvValuesChanged(QObject* sender)
{
    auto* speaker = qobject_cast<SpeakerModel*>(sender);
    // A null object ends here, so updateFromIoNexa() can pass on the entries of its snapshot
    // without testing them.
    if (!speaker) {
        return;
    }
    const bool online = m_foundSpeakers->contains(speaker);
    // The inputs are worked out for a found loudspeaker only; the state is announced for one that
    // has gone as well, so that the listeners learn of its leaving.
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
        onIoNexaSvValuesChanged(speaker);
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

// The entries are QPointers, so a model deleted while the snapshot is walked reads as null.
QList<QPointer<SpeakerModel>> SpeakersModeModel::foundSnapshot() const
{
    QList<QPointer<SpeakerModel>> snapshot;
    for (SpeakerModel* speaker : m_foundSpeakers->speakers()) {
        snapshot.append(speaker);
    }
    return snapshot;
}

// Venue document and system data file

namespace {

// The venue document's member with what the empty pairs keep.
const QString EmptyPlacesKey = QStringLiteral("EmptyPlaces");

QString systemDataFile(const QString& systemPath)
{
    return systemPath + QStringLiteral("/speakers.json");
}

} // namespace

// Writes the members of the drop groups, so a loudspeaker that stands in no position is not saved.
// The records follow the order of m_dropGroups: mains, subs, then monitors.
QVariant SpeakersModeModel::serialize() const
{
    QVariantList records;
    for (const GroupModel* group : m_dropGroups) {
        for (const SpeakerModel* speaker : group->members()) {
            records.append(speaker->serialize());
        }
    }
    QVariantMap document{{QStringLiteral("FileVersion"), QString::fromLatin1(VenueDocument::CurrentVersion)},
                         {QStringLiteral("Speakers"), records}};
    // An empty pair's kept settings, in a member of their own that earlier runs pass over.
    QVariantList places;
    for (const auto& [type, group] :
         {std::pair(QmlEnums::MainsLR, m_mainsLeft), std::pair(QmlEnums::SubsLR, m_subsLeft)}) {
        // The left group holds what its pair keeps, and the record is stored under the pair's
        // number, which is what keepEmptyPlaces() accepts. An empty record means that nothing is
        // kept and is left out.
        QVariantMap place = group->keptSettings().toRecord();
        if (!place.isEmpty()) {
            place.insert(QStringLiteral("group"), int(type));
            places.append(place);
        }
    }
    if (!places.isEmpty()) {
        document.insert(EmptyPlacesKey, places);
    }
    return document;
}

void SpeakersModeModel::keepEmptyPlaces(const QVariant& places)
{
    if (!places.isValid()) {
        return; // a document of an earlier run
    }
    if (places.userType() != QMetaType::QVariantList) {
        qCWarning(lcVenue).noquote()
            << QStringLiteral("\"%1\" is no list: the empty pairs keep no settings").arg(EmptyPlacesKey);
        return;
    }
    for (const QVariant& place : places.toList()) {
        bool isNumber = false;
        const int type = place.toMap().value(QStringLiteral("group")).toInt(&isNumber);
        // toInt() gives 0 for a value that is no number, so isNumber is what tells a missing or
        // unreadable group from a real 0.
        GroupModel* group = isNumber && (type == QmlEnums::MainsLR || type == QmlEnums::SubsLR)
                                ? findAnyGroupModel(static_cast<QmlEnums::GroupTypes>(type))
                                : nullptr;
        QString error;
        const PlaceSettings settings = PlaceSettings::fromRecord(place, &error);
        // A missing pair outranks whatever fromRecord() reported, so one reason is logged for an
        // entry. A rejected entry does not stop the ones after it.
        if (!group) {
            error = QStringLiteral("it names no pair");
        } else if (settings.kept() && !group->keepSettings(settings)) {
            error = QStringLiteral("loudspeakers stand there");
        }
        if (!error.isEmpty()) {
            qCWarning(lcVenue).noquote()
                << QStringLiteral("An entry of \"%1\" is not taken: %2").arg(EmptyPlacesKey, error);
        }
    }
}

void SpeakersModeModel::deserialize(const QVariant& variant)
{
    // The present layout goes first, whatever the document holds, so the loaded records meet empty
    // groups.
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
    // Goes from the last record to the first, over a copy, since pulling a found loudspeaker
    // changes the venue list.
    for (auto it = venue.rbegin(); it != venue.rend(); ++it) {
        SpeakerModel* found = isSpeakerAutoMatch(*it, *m_foundSpeakers);
        // Of two records with one key, only the first pulled keeps the loudspeaker.
        if (found && found != *it && !m_venueSpeakers->contains(found)) {
            matchOnlineSpeaker(*it, found);
        }
    }
    // Follows the placing of the records, because a pair takes kept settings only while no
    // loudspeakers stand there.
    keepEmptyPlaces(variant.toMap().value(EmptyPlacesKey));
    if (m_context) {
        m_context->reset();
        // Comes last: filling the layout may have marked the system as changed, and a system just
        // loaded should not count as edited.
        m_context->clearModelDirty();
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
    const int type = map.value(QStringLiteral("group")).toInt(&isNumber);
    // The range is checked before the number is turned into a position. A number inside the range
    // that names no single position is then refused by findGroupModel().
    const bool isPosition = isNumber && type >= QmlEnums::None && type <= QmlEnums::SubsLR;
    GroupModel* group = isPosition ? findGroupModel(static_cast<QmlEnums::GroupTypes>(type)) : nullptr;
    if (!group || group->count() >= group->maxDevices()) {
        return nullptr;
    }
    auto* speaker = new SpeakerModel(this);
    speaker->deserialize(map);
    // deserialize() itself puts the model into its group and the venue list. A model that did not
    // arrive in both is removed, so that none stays behind without a place.
    if (!m_venueSpeakers->contains(speaker) || group->indexOfItem(speaker) < 0) {
        speaker->remove();
        return nullptr;
    }
    emit speaker->inGroupChanged();
    emit group->countChanged();
    emit group->countOnlineChanged();
    emit createdDevice(speaker);
    return speaker;
}

// The old layout goes before the new one is looked at, so an empty path or a file that cannot be
// read leaves an empty layout and not the previous system's.
void SpeakersModeModel::loadSystemData(const QString& systemPath)
{
    clearSpeakers();
    m_systemPath = systemPath;
    if (systemPath.isEmpty()) {
        return;
    }
    const QString file = systemDataFile(systemPath);
    const VenueDocument::Read read = VenueDocument::read(file);
    if (read.status == VenueDocument::Read::Unreadable) {
        qCWarning(lcVenue).noquote() << QStringLiteral("Failed to open file %1: %2").arg(file, read.error);
    }
    // Both a failed read and an empty document end here; only the unreadable file has been logged.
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

// Returns the failed file with its error, so an empty map means that nothing failed, which
// includes having had nothing to save. An empty layout writes nothing, and a file already in the
// folder stays as it is.
QMap<QString, QString> SpeakersModeModel::saveSystemData()
{
    // Without a system folder there is no file of it (and never one at the top of the disk).
    if (m_venueSpeakers->count() == 0 || m_systemPath.isEmpty()) {
        return {};
    }
    const QVariant document = serialize();
    // The venue list can hold loudspeakers that stand in no group; serialize() gives no records
    // for those, and a document without records is not written.
    if (document.toMap().value(QStringLiteral("Speakers")).toList().isEmpty()) {
        return {};
    }
    QString error;
    const QString file = systemDataFile(m_systemPath);
    if (!VenueDocument::write(file, document, &error)) {
        qCWarning(lcVenue).noquote() << error;
        return {{file, error}};
    }
    return {};
}

// Starts from an empty layout and points later saves at this folder; nothing is read from it here.
void SpeakersModeModel::finishLoading(const QString& systemPath)
{
    clearSpeakers();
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
