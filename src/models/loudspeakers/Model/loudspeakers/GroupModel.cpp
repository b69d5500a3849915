/*
 * Manages the loudspeakers placed at one position and the gain, mute, equaliser and delay they
 * have in common with other positions. Gain, mute and metering work on linkedSpeakers(), whose
 * order also decides which loudspeaker controls the group and which gain ratio belongs to whom. A
 * fader move takes two steps: setInitialGainVals() records the ratios, then setGain() scales by
 * them. A joining loudspeaker gets its settings from pushGroupData(); the last one to leave a pair
 * hands its own to the pair's holder, where the next one finds them. Other groups are reached
 * through the system model.
 */
#include "Model/loudspeakers/GroupModel.h"

#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/ISpeakerSystem.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

// Gains this close to the reference count as the reference itself: the members move together.
constexpr double SameGainTolerance = 5.0 / 224.0;

} // namespace

// The gain table starts with one entry so that back(), which setMaxDevices() reads, is valid from
// the beginning. The group is a child of the system object and is deleted with it.
GroupModel::GroupModel(ISpeakerSystem* system)
    : QObject(system->object())
    , m_id(QUuid::createUuid())
    , m_gainTable(1, 0.0)
    , m_system(*system)
{
    setObjectName(QStringLiteral("Group"));
    connect(&m_speakers, &SpeakerListModel::NotifyListChanged, this, &GroupModel::deviceListChanged);
    connect(&m_speakers, &SpeakerListModel::countChanged, this, &GroupModel::countChanged);
    connect(&m_speakers, &SpeakerListModel::countOnlineChanged, this, &GroupModel::countOnlineChanged);
    connect(this, &GroupModel::NotifyDeleteModel, system->object(),
            [system](SpeakerModel* speaker) { system->deletedSpeakerFromGroup(speaker); });
    // The direct connection runs onDeviceListChanged() inside the emit, so the controlling
    // loudspeaker's signals are up to date before the code that changed the list goes on.
    connect(this, &GroupModel::deviceListChanged, this, &GroupModel::onDeviceListChanged,
            Qt::DirectConnection);
}

GroupModel::~GroupModel()
{
    // Emitted from the destructor's body, while the loudspeaker list and the other fields still
    // exist for directly connected receivers.
    emit deletingModel();
}

void GroupModel::setMaxDevices(int maxDevices)
{
    m_maxDevices = std::max(0, maxDevices);
    const double reference = m_gainTable.back();
    // Room for this group's loudspeakers, as many linked ones, and the reference in the last
    // entry: 4 devices give 9 entries. The old ratios become 0, so setInitialGainVals() has to run
    // again before setGain() scales anything.
    m_gainTable.fill(0.0, 2 * m_maxDevices + 1);
    m_gainTable.back() = reference;
}

// The link works in one direction: the other group needs its own call to see this one. Refusing
// itself and duplicates keeps linkedSpeakers() from listing a loudspeaker twice.
void GroupModel::linkGroup(GroupModel* group)
{
    if (group && group != this && !m_linked.contains(group)) {
        m_linked.append(group);
    }
}

void GroupModel::setIsMoving(bool moving)
{
    m_isMoving = moving;
    emit isMovingChanged();
}

void GroupModel::setIsMatchable(bool matchable)
{
    if (m_isMatchable != matchable) {
        m_isMatchable = matchable;
        emit isMatchableChanged();
    }
}

bool GroupModel::insert(int targSlot, SpeakerModel* dev)
{
    // With a capacity of 0 every loudspeaker is refused.
    if (!dev || m_speakers.contains(dev) || count() >= m_maxDevices) {
        return false;
    }
    m_speakers.insert(targSlot, dev);
    dev->setGroup(m_group);
    // The system model owns its loudspeakers and may delete one that is still placed.
    connect(dev, &QObject::destroyed, this, [this, dev] { m_speakers.remove(dev); });
    return true;
}

void GroupModel::ResetToDefault()
{
    // Written directly rather than through setGain(), so the loudspeakers keep their gains and
    // gainChanged is not emitted.
    m_gain = 0.0;
    setMute(false);
}

void GroupModel::setMute(bool mute)
{
    for (SpeakerModel* speaker : linkedSpeakers()) {
        speaker->setMute(mute);
    }
}

// The clearing does not depend on the group being empty, and the result is true in each case. As
// in ResetToDefault(), the loudspeakers' gains stay untouched.
bool GroupModel::ClearGroupParamsIfEmptyExcept(SpeakerModel* model)
{
    m_gain = 0.0;
    setMute(false);
    if (model && model->mute()) {
        setMute(true);
    }
    return true;
}

bool GroupModel::mute() const
{
    const QList<SpeakerModel*> speakers = linkedSpeakers();
    return std::any_of(speakers.begin(), speakers.end(),
                       [](const SpeakerModel* speaker) { return speaker->mute(); });
}

// For a group without loudspeakers this is true while mute() is false.
bool GroupModel::allMuted() const
{
    const QList<SpeakerModel*> speakers = linkedSpeakers();
    return std::all_of(speakers.begin(), speakers.end(),
                       [](const SpeakerModel* speaker) { return speaker->mute(); });
}

// Own members come first, then those of the linked groups in the order they were linked. Links of
// a linked group are not followed. Gain ratios are stored by index in this list, so its order must
// stay stable between setInitialGainVals() and setGain().
QList<SpeakerModel*> GroupModel::linkedSpeakers() const
{
    QList<SpeakerModel*> speakers = m_speakers.speakers();
    for (const GroupModel* group : m_linked) {
        speakers += group->m_speakers.speakers();
    }
    return speakers;
}

// When this group is empty, the first loudspeaker of a linked group controls it; null means that
// all of them are empty.
SpeakerModel* GroupModel::controllingSpeaker() const
{
    const QList<SpeakerModel*> speakers = linkedSpeakers();
    return speakers.isEmpty() ? nullptr : speakers.front();
}

QList<QPair<QString, QString>> GroupModel::unmatchedSpeakers(SpeakerModel* speaker) const
{
    QList<QPair<QString, QString>> pairs;
    const QList<SpeakerModel*>& speakers = members();
    for (int slot = 0; slot < speakers.size(); ++slot) {
        SpeakerModel* member = speakers.at(slot);
        // The given loudspeaker stays in the list even when it was matched. Skipped members still
        // count in the numbering: with slot 0 matched and slot 1 not, the text is "Match to LEFT
        // MAIN 2".
        if (member != speaker && member->wasMatched()) {
            continue;
        }
        QString text = QStringLiteral("Match to %1 %2").arg(name()).arg(slot + 1);
        const QString memberName = member->name();
        if (!memberName.isEmpty()) {
            text += QStringLiteral(" (") + memberName + QLatin1Char(')');
        }
        pairs.append({text, member->id().toString()});
    }
    return pairs;
}

QList<QmlEnums::GroupTypes> GroupModel::AllGroups()
{
    return {QmlEnums::LeftMain, QmlEnums::RightMain, QmlEnums::LeftSubs, QmlEnums::RightSubs,
            QmlEnums::SystemGroup};
}

QString GroupModel::name() const
{
    switch (m_group) {
    case QmlEnums::RightMain:
        return QStringLiteral("RIGHT MAIN");
    case QmlEnums::LeftMain:
        return QStringLiteral("LEFT MAIN");
    case QmlEnums::LeftSubs:
        return QStringLiteral("LEFT SUBS");
    case QmlEnums::RightSubs:
        return QStringLiteral("RIGHT SUBS");
    case QmlEnums::SystemGroup:
        return QStringLiteral("SYSTEM");
    default:
        if (m_group >= QmlEnums::Monitor1 && m_group <= QmlEnums::Monitor8) {
            // Relies on Monitor1 to Monitor8 being consecutive values: Monitor1 + 2 gives "MONITOR
            // 3".
            return QStringLiteral("MONITOR %1").arg(m_group - QmlEnums::Monitor1 + 1);
        }
        return {};
    }
}

// The name follows from the group type alone, so a given one is ignored.
void GroupModel::setName(const QString&) {}

SpeakerModel* GroupModel::findId(const QString& id) const
{
    return m_speakers.findId(id);
}

// Records each gain as a ratio to the loudest one. Gains of 0.8 and 0.4 give ratios 1.0 and 0.5,
// so a later setGain(0.6) sets 0.6 and 0.3. Run it again after loudspeakers join, leave or move,
// as the ratios are found by index.
void GroupModel::setInitialGainVals()
{
    m_keptRatios.clear();
    const QList<SpeakerModel*> speakers = linkedSpeakers();
    if (speakers.isEmpty()) {
        return;
    }
    double reference = speakers.front()->gain();
    for (const SpeakerModel* speaker : speakers) {
        reference = std::max(reference, speaker->gain());
    }
    setMasterGain(reference);
    const auto ratio = [reference](double gain) {
        // The tolerance is about 0.022, so 0.80 and 0.79 both get ratio 1.0 and meet at the next
        // fader move. It also avoids dividing by zero when all gains are 0.
        return std::abs(gain - reference) <= SameGainTolerance ? 1.0 : gain / reference;
    };
    // Loudspeakers beyond the table (a linked group fuller than this one's capacity) keep no
    // ratio; the group gain leaves them alone.
    const int entries = std::min(int(speakers.size()), relativeEntries());
    for (int i = 0; i < entries; ++i) {
        m_gainTable[i] = ratio(static_cast<float>(speakers.at(i)->gain()));
    }
    // The system's fader moves the level an empty pair keeps as it moves the loudspeakers.
    if (m_group == QmlEnums::SystemGroup && reference > 0.0) {
        for (QmlEnums::GroupTypes type : {QmlEnums::MainsLR, QmlEnums::SubsLR}) {
            GroupModel* holder = m_system.findAnyGroupModel(type);
            // Only a pair without loudspeakers takes part. Its kept level is not in the reference,
            // so the ratio can pass 1: 0.9 against 0.6 gives 1.5.
            if (holder && holder->pairEmptyBut(nullptr) && holder->m_kept.kept()) {
                m_keptRatios.append({holder, ratio(static_cast<float>(holder->m_kept.gain()))});
            }
        }
    }
    // Shows the loudest level on the fader without writing to a loudspeaker; the cap is the same
    // as in setGain().
    m_gain = std::min(reference, 1.0);
    m_system.clearSpeakerGainEdits();
    emit gainChanged();
}

void GroupModel::setGain(double val)
{
    // NaN needs its own test, because every comparison with it is false and it would pass the
    // limit. Values below 0 are not limited here.
    if (std::isnan(val) || val > 1.0) {
        val = 1.0;
    }
    if (val == m_gain) {
        return;
    }
    m_gain = val;
    const QList<SpeakerModel*> speakers = linkedSpeakers();
    const int entries = std::min(int(speakers.size()), relativeEntries());
    for (int i = 0; i < entries; ++i) {
        speakers.at(i)->setGain(m_gainTable.at(i) * val);
    }
    for (const auto& [holder, ratio] : std::as_const(m_keptRatios)) {
        // Checked again because a loudspeaker may have joined the pair since the ratio was taken;
        // from then on its own gain counts.
        if (holder->pairEmptyBut(nullptr) && holder->m_kept.kept()) {
            holder->m_kept.setGain(ratio * val);
        }
    }
    emit gainChanged();
}

bool GroupModel::includesDevice(SpeakerModel* pmodel) const
{
    // Members are compared by id, not by pointer, so another object with the same id counts as
    // included. A null id is refused first, or two loudspeakers without an id would match.
    if (!pmodel || pmodel->id().isNull()) {
        return false;
    }
    const QList<SpeakerModel*>& speakers = members();
    return std::any_of(speakers.begin(), speakers.end(),
                       [pmodel](const SpeakerModel* member) { return member->id() == pmodel->id(); });
}

// Gives dev's equaliser to all system positions, and its delay to the mains pair only when dev's
// group is a mains one; from a subwoofer position only the equaliser goes. Returns the
// loudspeakers written to, each once.
QList<SpeakerModel*> GroupModel::shareGroupData(SpeakerModel* dev)
{
    QList<SpeakerModel*> written;
    if (!dev) {
        return written;
    }
    if (isInSystemGroup()) {
        shareFrom(dev, QmlEnums::SystemGroup, QStringLiteral("\\\\Node\\Peq\\"), written);
    }
    if (isInMainsGroup()) {
        shareFrom(dev, QmlEnums::MainsLR, QStringLiteral("\\\\Node\\Delay\\"), written);
    }
    return written;
}

// Unlike shareGroupData(), this shares the delay for the subwoofer pair too, and adds the output
// gain. Level and delay stay within the pair; the equaliser goes to the whole system.
QList<SpeakerModel*> GroupModel::sharePlaceData(SpeakerModel* dev)
{
    QList<SpeakerModel*> written;
    if (!dev || !isInSystemGroup()) {
        return written;
    }
    shareFrom(dev, QmlEnums::SystemGroup, QStringLiteral("\\\\Node\\Peq\\"), written);
    shareFrom(dev, pair(), QStringLiteral("\\\\Node\\Delay\\"), written);
    shareFrom(dev, pair(), QStringLiteral("\\\\Node\\Output Gain\\SV\\Channel_1_Gain"), written);
    return written;
}

void GroupModel::shareFrom(SpeakerModel* dev, QmlEnums::GroupTypes type, const QString& prefix,
                           QList<SpeakerModel*>& written) const
{
    GroupModel* group = m_system.findAnyGroupModel(type);
    for (SpeakerModel* other : group ? group->linkedSpeakers() : QList<SpeakerModel*>()) {
        if (other != dev) {
            other->holdSettingsOf(*dev, prefix);
            // The callers pass the same list through several calls, so a pair partner reached for
            // both equaliser and delay must not be added again.
            if (!written.contains(other)) {
                written.append(other);
            }
        }
    }
}

void GroupModel::pushGroupData(SpeakerModel* dev)
{
    if (!dev) {
        return;
    }
    {
        // Written in the model first and sent as a whole: written one by one, each would go to an
        // online loudspeaker at once and stay out of the model until reported back, so that a
        // copy equal to what the model still held before the reset would never go.
        const bool held = m_system.holdValues(true);
        // Puts back the state found before, so a hold that was already on survives. The block ends
        // before sendDataToDevice(), which thus runs with that state restored.
        const auto release = qScopeGuard([this, held] { m_system.holdValues(held); });
        takeGroupData(*dev);
    }
    dev->sendDataToDevice();
}

void GroupModel::takeGroupData(SpeakerModel& dev)
{
    // What the pair kept when it stood empty, the loudspeaker now alone in it.
    const PlaceSettings kept = keptSettings(&dev);
    // Outside the four system positions the loudspeaker keeps just what reset() leaves.
    dev.reset();
    if (!isInSystemGroup()) {
        return;
    }
    SpeakerModel* system = m_system.findControllingSpeaker(QmlEnums::SystemGroup, &dev);
    // Getting dev itself back means no other loudspeaker can give its equaliser.
    if (system == &dev) {
        system = nullptr;
    }
    if (system) {
        dev.eqModel()->deserialize(system->eqModel()->serialize());
    }
    if (kept.kept()) {
        // The pair stands empty: it gives what it kept, the system's equaliser excepted.
        kept.giveTo(dev, !system);
    } else if (system) {
        // The pair's loudest level comes first, then the system's: joining a pair at 0.7 and 0.5
        // gives 0.7. NaN stands for "no other loudspeaker", since 0 is a real level.
        double level = loudestBut(pair(), &dev);
        if (std::isnan(level)) {
            level = loudestBut(QmlEnums::SystemGroup, &dev);
        }
        dev.setGain(level);
        SpeakerModel* partner = m_system.findControllingSpeaker(pair(), &dev);
        if (partner && partner != &dev) {
            dev.delayAmountSV()->setValue(partner->delayAmountSV()->value());
            dev.delayBypassSV()->setValue(partner->delayBypassSV()->value() != 0.0 ? 1.0 : 0.0);
        }
    }
    // Alone in the system, with nothing kept: the loudspeaker stays cleared.
    emit dev.delayAmountChanged();
    emit dev.delayBypassChanged();
}

// None marks a group that belongs to no pair and so has no kept settings.
QmlEnums::GroupTypes GroupModel::pair() const
{
    if (isInMainsGroup()) {
        return QmlEnums::MainsLR;
    }
    return isInSystemGroup() ? QmlEnums::SubsLR : QmlEnums::None;
}

double GroupModel::loudestBut(QmlEnums::GroupTypes type, const SpeakerModel* dev) const
{
    const GroupModel* group = m_system.findAnyGroupModel(type);
    double loudest = std::nan("");
    for (const SpeakerModel* other : group ? group->linkedSpeakers() : QList<SpeakerModel*>()) {
        // The negated test lets the first gain replace the NaN start value, as any comparison with
        // NaN is false; "gain > loudest" would never take one. Gains 0.3 and 0.7 lead from NaN to
        // 0.3 to 0.7.
        if (other != dev && !(other->gain() <= loudest)) {
            loudest = other->gain();
        }
    }
    return loudest;
}

// Both sides of a pair ask for the same type, so they share one holder and its m_kept.
GroupModel* GroupModel::pairHolder() const
{
    const QmlEnums::GroupTypes type = pair();
    return type == QmlEnums::None ? nullptr : m_system.findAnyGroupModel(type);
}

// With nullptr the pair must be completely empty; with a loudspeaker, that one may be in it. False
// for a group outside the pairs.
bool GroupModel::pairEmptyBut(const SpeakerModel* dev) const
{
    const GroupModel* holder = pairHolder();
    if (!holder) {
        return false;
    }
    const QList<SpeakerModel*> speakers = holder->linkedSpeakers();
    return std::all_of(speakers.begin(), speakers.end(),
                       [dev](const SpeakerModel* speaker) { return speaker == dev; });
}

PlaceSettings GroupModel::keptSettings(const SpeakerModel* joining) const
{
    const GroupModel* holder = pairHolder();
    // insert() does not clear m_kept, so occupancy decides whether it counts. Callers test kept()
    // on the result, which is a default object when nothing applies.
    return holder && pairEmptyBut(joining) ? holder->m_kept : PlaceSettings();
}

bool GroupModel::keepSettings(const PlaceSettings& settings)
{
    GroupModel* holder = pairHolder();
    // Once a loudspeaker stands in the pair, its own values count and the settings are refused.
    if (!holder || !pairEmptyBut(nullptr)) {
        return false;
    }
    holder->m_kept = settings;
    return true;
}

void GroupModel::forgetKeptSettings()
{
    if (GroupModel* holder = pairHolder()) {
        holder->m_kept = PlaceSettings();
    }
}

SpeakerModel* GroupModel::addNewSpeaker(SpeakerModel* pmodel)
{
    const ApplicationContext* state = m_system.context();
    if (state && state->placingFoundSpeakers()) {
        return m_system.dropFoundSpeaker(pmodel, this, count());
    }
    // count() as the slot puts the newcomer behind the present members. Without a context this
    // branch is taken as well.
    return m_system.newDesignModeSpeaker(pmodel, this, count());
}

void GroupModel::moveSpeaker(SpeakerModel* foundSpeaker, int targSlot)
{
    // Only a member moves; a loudspeaker joins a position through insert, which checks room.
    if (!foundSpeaker || !m_speakers.contains(foundSpeaker)) {
        return;
    }
    m_system.clearLocates();
    m_speakers.move(foundSpeaker, targSlot);
}

void GroupModel::removeSpeaker(SpeakerModel* pmodel)
{
    if (!pmodel) {
        return;
    }
    // Cuts the destroyed connection made in insert(), so deleting the loudspeaker later no longer
    // reaches this group.
    disconnect(pmodel, nullptr, this, nullptr);
    pmodel->setDefaultGroup();
    pmodel->setWasMatched(false); // emits wasMatchedChanged
    m_speakers.remove(pmodel);
    // The last loudspeaker of a pair leaves its level, equaliser and delay to the pair.
    if (pairEmptyBut(nullptr)) {
        // Must come after the removal, because the emptiness test looks at the list, and before
        // the system model is told that the loudspeaker left.
        pairHolder()->m_kept = PlaceSettings::of(*pmodel);
    }
    disconnect(pmodel, nullptr, this, nullptr);
    m_system.speakerLeftGroup(*pmodel);
    emit NotifyDeleteModel(pmodel);
    emit countChanged();
}

// The highest amplifier output among the linked loudspeakers, not an average; 0 when there are
// none.
double GroupModel::rmsMeter() const
{
    double meter = 0.0;
    for (const SpeakerModel* speaker : linkedSpeakers()) {
        meter = std::max(meter, speaker->ampOut());
    }
    return meter;
}

// SystemGroup itself gives false here: only the four positions count, so that group has no pair
// either.
bool GroupModel::isInSystemGroup() const
{
    return m_group == QmlEnums::RightMain || m_group == QmlEnums::LeftMain || m_group == QmlEnums::LeftSubs ||
           m_group == QmlEnums::RightSubs;
}

bool GroupModel::isInMainsGroup() const
{
    return m_group == QmlEnums::RightMain || m_group == QmlEnums::LeftMain;
}

int GroupModel::indexOfItem(SpeakerModel* devModel) const
{
    return m_speakers.indexOfItem(devModel);
}

void GroupModel::onDeviceListChanged()
{
    const GroupModel* selected = m_system.getSelectedGroup();
    // The controlling loudspeaker comes from the selected group or one linked to it, so changes in
    // other groups cannot affect it.
    if (selected && (selected == this || selected->m_linked.contains(this))) {
        m_system.updateControllingSpeakerSignals();
    }
}

} // namespace Nestra
