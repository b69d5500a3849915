#include "Model/loudspeakers/Matching.h"

#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/ISpeakerSystem.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "sarn/runtime/Device.h"

namespace Nestra {

// Matching binds models to loudspeakers; it is no edit of the venue, so the application's dirty
// mark is the same afterwards as before.
class Matching::KeepModelDirty
{
public:
    explicit KeepModelDirty(ApplicationContext* state)
        : m_state(state)
        , m_dirty(m_state && m_state->modelDirty())
    {}
    ~KeepModelDirty()
    {
        if (m_state) {
            m_state->makeModelDirty(m_dirty);
        }
    }
    KeepModelDirty(const KeepModelDirty&) = delete;
    KeepModelDirty& operator=(const KeepModelDirty&) = delete;

private:
    ApplicationContext* m_state;
    bool m_dirty;
};

Matching::Matching(ISpeakerSystem& system)
    : m_system(system)
{}

bool Matching::isAutomatch(const SpeakerModel* a, const SpeakerModel* b)
{
    return a && b && a->device() && b->device() && !a->wasMatched() && !b->wasMatched() &&
           a->id() != b->id() && !a->key().isNull() && a->key() == b->key() &&
           a->modelName() == b->modelName();
}

SpeakerModel* Matching::findAutomatch(SpeakerModel* speaker, const SpeakerListModel& list)
{
    if (list.contains(speaker)) {
        return nullptr;
    }
    for (SpeakerModel* candidate : list.speakers()) {
        if (isAutomatch(speaker, candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

SpeakerModel* Matching::looseAutomatch(SpeakerModel* speaker, const SpeakerListModel& list)
{
    if (!speaker || list.contains(speaker) || speaker->key().isNull()) {
        return nullptr;
    }
    for (SpeakerModel* candidate : list.speakers()) {
        if (candidate->key() == speaker->key() && candidate->modelName() == speaker->modelName()) {
            return candidate;
        }
    }
    return nullptr;
}

void Matching::automatchSpeakers(bool doPush)
{
    SpeakerListModel& venue = *m_system.venueSpeakers();
    // A pull puts the found model in the venue model's row; the walk goes on with the next row.
    for (int row = 0; row < venue.count(); ++row) {
        SpeakerModel* venueSpeaker = venue.deviceAt(row);
        SpeakerModel* found = findAutomatch(venueSpeaker, *m_system.foundSpeakers());
        if (found && found != venueSpeaker) {
            if (doPush) {
                matchPushSpeaker(venueSpeaker, found);
            } else {
                matchPullSpeaker(venueSpeaker, found);
            }
        }
    }
    m_system.recheckAutomatch();
}

void Matching::matchPushSpeaker(SpeakerModel* venue, SpeakerModel* found)
{
    if (!venue || !found || venue == found) {
        return;
    }
    const KeepModelDirty keepDirty(m_system.context());
    takeName(found, venue);
    takeFake(venue, found);
    venue->setModel(found->type(), found->storedName());
    venue->setKey(found->key());
    venue->setWasMatched(true);
    Sarn::Device* device = found->device();
    // While the layout is edited this marks it to be sent again when the show runs, with what
    // it holds then.
    venue->sendDataToDevice(device);
    // The found model lets go of the device before the venue model takes it over: removing the
    // found model must neither unsubscribe nor delete the device the venue model now uses.
    found->setDevice(nullptr, false);
    // The venue's settings are what the user chose: they hold on the device at once and are
    // sent now, also while the layout is edited, so that no report of the loudspeaker's own
    // values still on its way replaces them.
    venue->bindSendingSettings(device, true);
    m_system.foundSpeakers()->replace(found, venue);
    // It stands in the found list for the loudspeaker now: drawn active, in its tile and there
    // (the model it took cleared that when it took the found model's type).
    venue->updateOnlineDeviceImg(venue->name(), true);
    // The firmware page lists the found model too: the venue model takes its row there as well,
    // so no list keeps the model that goes.
    SpeakerListModel& firmware = *m_system.firmwareUpdateSpeakers();
    if (firmware.contains(venue)) {
        firmware.remove(found);
    } else {
        firmware.replace(found, venue);
    }
    found->remove();
    m_system.redoMatchableSpeaker(venue->key());
    m_system.setSelectedSpeaker(nullptr);
}

void Matching::matchPullSpeaker(SpeakerModel* venue, SpeakerModel* found)
{
    pull(venue, found, true);
}

void Matching::matchOnlineSpeaker(SpeakerModel* venue, SpeakerModel* found)
{
    pull(venue, found, false);
}

void Matching::pull(SpeakerModel* venue, SpeakerModel* found, bool removeVenue)
{
    if (!venue || !found || venue == found) {
        return;
    }
    const KeepModelDirty keepDirty(m_system.context());
    takeName(found, venue);
    takeFake(venue, found);
    m_system.replaceVenueDevice(venue, found);
    if (removeVenue) {
        venue->remove();
    }
    found->setWasMatched(true);
    found->requestDataFromDevice();
    m_system.redoMatchableSpeaker(found->key());
    m_system.setSelectedSpeaker(nullptr);
}

void Matching::checkAutoMatch(SpeakerModel* found)
{
    if (!found) {
        return;
    }
    for (GroupModel* group : m_system.dropGroups()) {
        for (SpeakerModel* member : group->speakers()->speakers()) {
            if (!member || member->key() != found->key() || member->wasMatched()) {
                continue;
            }
            SpeakerModel* partner = looseAutomatch(member, *m_system.foundSpeakers());
            if (partner && partner != member) {
                m_system.matchOnlineSpeaker(member, partner);
                return;
            }
        }
    }
}

void Matching::doAutomatchSpeakers()
{
    SpeakerListModel& venue = *m_system.venueSpeakers();
    for (int row = venue.count() - 1; row >= 0; --row) {
        SpeakerModel* venueSpeaker = venue.deviceAt(row);
        SpeakerModel* partner = looseAutomatch(venueSpeaker, *m_system.foundSpeakers());
        // Two saved records may share a key (an unmatch leaves an offline copy): the loudspeaker
        // already placed in one slot is not pulled into the other.
        if (partner && partner != venueSpeaker && !venue.contains(partner)) {
            m_system.matchOnlineSpeaker(venueSpeaker, partner);
        }
    }
}

void Matching::matchSpeaker(SpeakerModel* found, const QString& venueId, bool doPush)
{
    SpeakerListModel& venue = *m_system.venueSpeakers();
    SpeakerModel* slot = venue.findId(QUuid(venueId));
    if (!found || !slot || slot == found) {
        return;
    }
    const int foundRow = venue.indexOfItem(found);
    if (foundRow >= 0 && foundRow != venue.indexOfItem(slot)) {
        unmatch(found, m_system.findGroupModel(found->group()));
    }
    if (doPush) {
        matchPushSpeaker(slot, found);
    } else {
        matchPullSpeaker(slot, found);
    }
}

void Matching::unmatch(SpeakerModel* speaker, GroupModel* group)
{
    SpeakerListModel& venue = *m_system.venueSpeakers();
    if (!group || !speaker || !m_system.foundSpeakers()->contains(speaker) || !venue.contains(speaker)) {
        return;
    }
    SpeakerModel* copy = m_system.duplicateSpeaker(speaker);
    // The copy's record carries the loudspeaker's id; a slot model of its own needs its own, or
    // the loudspeaker leaving the system later would take the copy out of the layout with it.
    copy->setId(QUuid::createUuid());
    m_system.replaceVenueDevice(speaker, copy);
    speaker->setWasMatched(false);
    emit copy->isNodeOnlineChanged();
    venue.inGroupValChanged(speaker);
    venue.inGroupValChanged(copy);
    SpeakerModel* selected = m_system.selectedSpeaker();
    if (selected && (selected == speaker || selected == copy)) {
        m_system.setSelectedSpeaker(nullptr);
    }
    m_system.redoMatchableSpeaker(copy->key());
}

bool Matching::isKeyMatchable(const QUuid& key) const
{
    SpeakerModel* found = m_system.foundSpeakers()->findKey(key);
    SpeakerModel* venue = m_system.venueSpeakers()->findKey(key);
    return found && venue && isAutomatch(found, venue);
}

QSet<QUuid> Matching::automatchableSpeakers() const
{
    QSet<QUuid> keys;
    for (SpeakerModel* venue : m_system.venueSpeakers()->speakers()) {
        if (findAutomatch(venue, *m_system.foundSpeakers()) && !venue->wasMatched()) {
            keys.insert(venue->key());
        }
    }
    return keys;
}

Matching::TextPairs Matching::possibleMatches(SpeakerModel* speaker) const
{
    static const QmlEnums::GroupTypes order[] = {
        QmlEnums::LeftMain, QmlEnums::RightMain, QmlEnums::Monitor1, QmlEnums::Monitor2,
        QmlEnums::Monitor3, QmlEnums::Monitor4,  QmlEnums::Monitor5, QmlEnums::Monitor6,
        QmlEnums::Monitor7, QmlEnums::Monitor8,  QmlEnums::LeftSubs, QmlEnums::RightSubs};
    TextPairs pairs;
    if (!speaker) {
        return pairs;
    }
    for (QmlEnums::GroupTypes position : order) {
        GroupModel* group = m_system.findGroupModel(position);
        if (!group) {
            continue;
        }
        const bool allowed = speaker->allowedGroup(position);
        group->setIsMatchable(allowed);
        if (allowed) {
            pairs += group->unmatchedSpeakers(speaker);
        }
    }
    return pairs;
}

Matching::TextPairs Matching::possiblePositions(SpeakerModel* selected) const
{
    TextPairs pairs;
    GroupModel* group = selected ? m_system.findGroupModel(selected->group()) : nullptr;
    if (!group) {
        return pairs;
    }
    const int own = group->indexOfItem(selected);
    for (int slot = 0; slot < group->count(); ++slot) {
        if (slot != own) {
            pairs.append(
                {QStringLiteral("Move to position ") + QString::number(slot + 1), QString::number(slot)});
        }
    }
    return pairs;
}

void Matching::takeName(SpeakerModel* target, const SpeakerModel* source)
{
    // A slot nobody named leaves the found loudspeaker the name it reports.
    const QString name = source->editableName();
    if (!name.isEmpty()) {
        target->setName(name);
    }
}

void Matching::takeFake(SpeakerModel* venue, const SpeakerModel* found)
{
    venue->setFake(found->fake());
}

} // namespace Nestra
