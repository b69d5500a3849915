/*
 * Presents a list of loudspeaker pointers to Qt views as rows with named roles, and keeps those
 * rows in step with the loudspeakers. Entries come in through add() or insert(), which first
 * connect the loudspeaker's signals with follow(); a change it reports later comes back through
 * announceRole() as dataChanged for one role of its row. Removal goes through removeRows(), except
 * in clear(), which leaves the row signals to its caller. A loudspeaker about to be destroyed is
 * taken out by dropDestroyed(), so that no pointer to it stays in m_speakers.
 */
#include "Model/loudspeakers/SpeakerListModel.h"

#include "sarn/runtime/Device.h"

#include <algorithm>

namespace Nestra {

SpeakerListModel::SpeakerListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

// The loudspeakers belong to the system model.
SpeakerListModel::~SpeakerListModel() = default;

int SpeakerListModel::rowCount(const QModelIndex&) const
{
    return m_speakers.size();
}

QVariant SpeakerListModel::data(const QModelIndex& index, int role) const
{
    const SpeakerModel* speaker = deviceAt(index.row());
    if (!speaker) {
        return {};
    }
    switch (role) {
    case NameRole:
        return speaker->name();
    case TypeRole:
        return static_cast<int>(speaker->type());
    case WidthRole:
        return speaker->spkWidth();
    case HeightRole:
        return speaker->spkHeight();
    case GroupRole:
        return static_cast<int>(speaker->group());
    case ModelRole:
        return speaker->modelName();
    case UsedRole:
        return speaker->inGroup();
    case LocateOnRole:
        return speaker->frontLedOn();
    case ImageOffRole:
        // The model's list picture: the active one while the loudspeaker is there (deviceStatus,
        // which its tile shows too).
        return SpeakerModel::iconOf(speaker->type(), speaker->deviceStatus());
    case ImageHeightRole:
        return static_cast<int>(speaker->imgHeight());
    case ImageWidthRole:
        return static_cast<int>(speaker->imgWidth());
    case FwStoredVersionRole:
        return speaker->fwVersion();
    case IpAddressRole:
        return speaker->ipString();
    case FwCloudVersionRole:
        return SpeakerModel::cldVersion();
    case FirmwareStatusRole:
        return speaker->spkFirmStatus();
    case UpdateCheckedRole:
        return speaker->updateChecked();
    case ProgressRole:
        return speaker->progressPCT();
    case FwCloudVersionColorRole:
        // Yields a bool, not a colour: true while the loudspeaker's version differs from
        // cldVersion().
        return speaker->fwVersion() != SpeakerModel::cldVersion();
    default:
        return {};
    }
}

bool SpeakerListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    SpeakerModel* speaker = deviceAt(index.row());
    if (!speaker) {
        return false;
    }
    if (role == UpdateCheckedRole) {
        speaker->setupdateChecked(value.toBool());
    }
    return true;
}

bool SpeakerListModel::removeRows(int row, int count, const QModelIndex&)
{
    if (row < 0 || count <= 0 || row + count > m_speakers.size()) {
        return false;
    }
    // Qt wants the last row inclusive: row 2 with count 3 announces rows 2 to 4, whereas the erase
    // below ends before row 5.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_speakers.erase(m_speakers.begin() + row, m_speakers.begin() + row + count);
    endRemoveRows();
    emitMembershipChanged();
    return true;
}

// QML delegates read the roles by these names, so a new entry in Roles needs a name here as well
// as a case in data().
QHash<int, QByteArray> SpeakerListModel::roleNames() const
{
    return {{NameRole, "name"},
            {TypeRole, "type"},
            {WidthRole, "spkwidth"},
            {HeightRole, "spkheight"},
            {GroupRole, "group"},
            {ModelRole, "model"},
            {UsedRole, "used"},
            {LocateOnRole, "locateOn"},
            {ImageOffRole, "spkimageOff"},
            {ImageHeightRole, "spkimgHt"},
            {ImageWidthRole, "spkimgWd"},
            {FwStoredVersionRole, "fwStoredVersion"},
            {IpAddressRole, "spkIpAddress"},
            {FwCloudVersionRole, "fwCloudVersion"},
            {FirmwareStatusRole, "spkFirmStatus"},
            {UpdateCheckedRole, "spkUpdateChecked"},
            {ProgressRole, "progressPercentage"},
            {FwCloudVersionColorRole, "spkFwCldVersionTxtColor"}};
}

SpeakerModel* SpeakerListModel::findKey(const QUuid& key) const
{
    // Without this check a null key would match the first loudspeaker whose own key is null.
    if (key.isNull()) {
        return nullptr;
    }
    for (SpeakerModel* speaker : m_speakers) {
        if (speaker->key() == key) {
            return speaker;
        }
    }
    return nullptr;
}

SpeakerModel* SpeakerListModel::findId(const QUuid& id) const
{
    const auto it = std::find_if(m_speakers.begin(), m_speakers.end(),
                                 [&id](const SpeakerModel* speaker) { return speaker->id() == id; });
    return it == m_speakers.end() ? nullptr : *it;
}

QList<QUuid> SpeakerListModel::idsOfDevices() const
{
    QList<QUuid> ids;
    for (const SpeakerModel* speaker : m_speakers) {
        ids.append(speaker->id());
    }
    return ids;
}

void SpeakerListModel::replace(SpeakerModel* old, SpeakerModel* replacement)
{
    const int row = m_speakers.indexOf(old);
    // The check matters: given row -1, the overload below would remove nothing and append the
    // replacement.
    if (row >= 0) {
        replace(row, replacement);
    }
}

void SpeakerListModel::deleteAll()
{
    // The loop below walks this copy, since m_speakers is already empty by the time the
    // loudspeakers are asked to remove themselves.
    const QList<SpeakerModel*> former = m_speakers;
    removeRows(0, m_speakers.size());
    // removeRows refuses a count of 0 and then announces nothing, so for a list that was already
    // empty the membership signals come from the call below.
    m_speakers.clear();
    emitMembershipChanged();
    for (SpeakerModel* speaker : former) {
        disconnect(speaker, &SpeakerModel::nameChanged, this, &SpeakerListModel::NotifyModelChanged);
        speaker->remove();
    }
}

// Views are told of no row change here, so the caller has to wrap the call in a model reset. The
// loudspeakers stay connected, but announceRole() ignores those no longer listed.
void SpeakerListModel::clear()
{
    m_speakers.clear();
    emitMembershipChanged();
}

int SpeakerListModel::numDevicesOfModel(const QString& model) const
{
    // The model name must match exactly, including upper and lower case.
    return static_cast<int>(
        std::count_if(m_speakers.begin(), m_speakers.end(),
                      [&](const SpeakerModel* speaker) { return speaker->modelName() == model; }));
}

int SpeakerListModel::numDevicesOfType(SpeakerModel::DeviceType type) const
{
    return static_cast<int>(
        std::count_if(m_speakers.begin(), m_speakers.end(),
                      [type](const SpeakerModel* speaker) { return speaker->type() == type; }));
}

SpeakerModel* SpeakerListModel::findId(const QString& str) const
{
    // Text that does not parse becomes a null QUuid, which matches only a loudspeaker whose own id
    // is null.
    return findId(QUuid(str));
}

SpeakerModel* SpeakerListModel::findDevice(Sarn::Device* device) const
{
    const auto it = std::find_if(m_speakers.begin(), m_speakers.end(), [device](const SpeakerModel* speaker) {
        return speaker->device() == device;
    });
    return it == m_speakers.end() ? nullptr : *it;
}

SpeakerModel* SpeakerListModel::findDeviceId(std::uint32_t deviceId) const
{
    const auto it =
        std::find_if(m_speakers.begin(), m_speakers.end(), [deviceId](const SpeakerModel* speaker) {
            // The device is tested before its id is read, so a loudspeaker without a device is
            // passed over.
            return speaker->device() && speaker->device()->getDeviceId() == deviceId;
        });
    return it == m_speakers.end() ? nullptr : *it;
}

SpeakerModel* SpeakerListModel::findIoNexaId(const QString& id) const
{
    const auto it = std::find_if(m_speakers.begin(), m_speakers.end(),
                                 [&id](const SpeakerModel* speaker) { return speaker->ioNexaId() == id; });
    return it == m_speakers.end() ? nullptr : *it;
}

void SpeakerListModel::add(SpeakerModel* pmodel)
{
    if (!pmodel || m_speakers.contains(pmodel)) {
        return;
    }
    follow(pmodel);
    // The new row's number is the old size: with three entries, row 3 is announced.
    beginInsertRows(QModelIndex(), m_speakers.size(), m_speakers.size());
    m_speakers.append(pmodel);
    endInsertRows();
    emitMembershipChanged();
}

void SpeakerListModel::insert(int targSlot, SpeakerModel* pmodel)
{
    if (!pmodel) {
        return;
    }
    follow(pmodel);
    // Any slot outside the list means the end; insertSorted() passes -1 for this.
    const int row = targSlot >= 0 && targSlot < m_speakers.size() ? targSlot : m_speakers.size();
    beginInsertRows(QModelIndex(), row, row);
    m_speakers.insert(row, pmodel);
    endInsertRows();
    // The reset after the insertion makes views rebuild every row, not just the new one. It also
    // drops selections and persistent indexes, which add() leaves alone.
    beginResetModel();
    endResetModel();
    emitMembershipChanged();
}

// Shared by add() and insert(). Removing a row does not undo these connections, so
// Qt::UniqueConnection is needed to keep a loudspeaker that is listed again from reporting each
// change twice. That flag works with member functions but not with lambdas.
void SpeakerListModel::follow(SpeakerModel* pmodel)
{
    // Made before the row appears: whatever its entry announces then (its membership makes it
    // online) reaches the views.
    connect(pmodel, &SpeakerModel::nameChanged, this, &SpeakerListModel::NotifyModelChanged,
            Qt::UniqueConnection);
    connect(pmodel, &SpeakerModel::progressPCTChanged, this, &SpeakerListModel::onProgressChanged,
            Qt::UniqueConnection);
    connect(pmodel, &SpeakerModel::spkFirmStatusChanged, this,
            &SpeakerListModel::onSpeakerFirmwareStatusChanged, Qt::UniqueConnection);
    connect(pmodel, &SpeakerModel::deviceStatusChanged, this, &SpeakerListModel::pictureChanged,
            Qt::UniqueConnection);
    connect(pmodel, &SpeakerModel::destroying, this, &SpeakerListModel::dropDestroyed, Qt::UniqueConnection);
}

void SpeakerListModel::insertSorted(SpeakerModel* pmodel)
{
    if (!pmodel) {
        return;
    }
    const QString name = pmodel->name();
    // Relies on the list being sorted already. Equal names keep their order of arrival: with A, C,
    // C, E listed, another C stops at E and goes in at row 3.
    const auto it = std::find_if(m_speakers.begin(), m_speakers.end(),
                                 [&name](const SpeakerModel* speaker) { return speaker->name() > name; });
    insert(it == m_speakers.end() ? -1 : static_cast<int>(it - m_speakers.begin()), pmodel);
}

// The one bounds check behind data() and setData(): an invalid QModelIndex has row -1 and so gives
// null.
SpeakerModel* SpeakerListModel::deviceAt(int index) const
{
    return index >= 0 && index < m_speakers.size() ? m_speakers.at(index) : nullptr;
}

void SpeakerListModel::replace(int index, SpeakerModel* pmodel)
{
    // Replacing the last row works too: with three entries and index 2, the removal leaves two,
    // insert() finds 2 outside the list and appends, which is row 2 again. An index outside the
    // list removes nothing, and the loudspeaker is appended.
    removeRows(index, 1);
    insert(index, pmodel);
}

void SpeakerListModel::move(SpeakerModel* pmodel, int targSlot)
{
    if (!pmodel || targSlot < 0) {
        return;
    }
    const int from = m_speakers.indexOf(pmodel);
    const int to = targSlot < m_speakers.size() ? targSlot : m_speakers.size() - 1;
    if (to == from) {
        return;
    }
    if (from < 0) {
        insert(to, pmodel);
        return;
    }
    // Qt counts the destination as the row to insert before, with the moved row still in place.
    // Moving from 1 to 3 therefore announces 4, while moving from 3 to 1 announces 1. The early
    // return for to == from also keeps out the move onto itself, which beginMoveRows rejects.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_speakers.move(from, to);
    endMoveRows();
    // Only the order changed, so the count signals are not sent.
    emit NotifyListChanged();
}

void SpeakerListModel::remove(SpeakerModel* pmodel)
{
    const int row = m_speakers.indexOf(pmodel);
    if (row >= 0) {
        removeRows(row, 1);
    }
}

int SpeakerListModel::indexOfItem(SpeakerModel* devModel) const
{
    return m_speakers.indexOf(devModel);
}

QString SpeakerListModel::getIdString(int index) const
{
    const SpeakerModel* speaker = deviceAt(index);
    return speaker ? speaker->idString() : QString();
}

void SpeakerListModel::inGroupValChanged(SpeakerModel* dev)
{
    const int row = m_speakers.indexOf(dev);
    if (row >= 0) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    }
}

QList<Sarn::Device*> SpeakerListModel::getDevices() const
{
    QList<Sarn::Device*> devices;
    for (const SpeakerModel* speaker : m_speakers) {
        // Loudspeakers without a device are left out, so positions in the result need not match
        // rows of the list.
        if (speaker->device()) {
            devices.append(speaker->device());
        }
    }
    return devices;
}

void SpeakerListModel::refreshListView()
{
    // One reset: the views build every row afresh (the firmware page's boxes start unticked)
    // without passing through rows that are removed and whose roles no longer read.
    beginResetModel();
    endResetModel();
}

void SpeakerListModel::onProgressChanged(SpeakerModel* sender)
{
    announceRole(sender, ProgressRole);
}

void SpeakerListModel::onSpeakerFirmwareStatusChanged(SpeakerModel* sender)
{
    announceRole(sender, FirmwareStatusRole);
}

void SpeakerListModel::pictureChanged()
{
    // This slot receives no loudspeaker, so it asks Qt which object sent the signal. Called
    // directly, outside any signal, sender() is null, and announceRole() finds no row for it.
    announceRole(qobject_cast<SpeakerModel*>(sender()), ImageOffRole);
}

void SpeakerListModel::dropDestroyed(SpeakerModel* speaker)
{
    // Walks from the end so that a removal does not shift rows still to be checked. It does not
    // stop at the first match because insert() can list a loudspeaker more than once.
    for (int row = m_speakers.size() - 1; row >= 0; --row) {
        if (m_speakers.at(row) == speaker) {
            removeRows(row, 1);
        }
    }
}

// Called after the row change has been closed with endInsertRows or endRemoveRows, so that a
// handler reading the list finds the model consistent.
void SpeakerListModel::emitMembershipChanged()
{
    emit NotifyListChanged();
    emit countChanged();
    emit countOnlineChanged();
}

void SpeakerListModel::announceRole(SpeakerModel* speaker, int role)
{
    // A loudspeaker that has left the list can still report changes; indexOf then gives -1 and
    // nothing is sent. For one listed twice, only the first row is announced.
    const int row = m_speakers.indexOf(speaker);
    if (row >= 0) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {role});
    }
}

} // namespace Nestra
