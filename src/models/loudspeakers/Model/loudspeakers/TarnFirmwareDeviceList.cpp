/*
 * Tracks firmware uploads in a map keyed by device id and shows it to Qt views as rows. The map's
 * order is the row order, so rowOf turns an id into a row and data steps through the map to turn a
 * row back into an entry. A device enters through add, changes through update and leaves through
 * completed or clear.
 */
#include "Model/loudspeakers/TarnFirmwareDeviceList.h"

#include <iterator>

namespace Nestra {

TarnFirmwareDeviceList::TarnFirmwareDeviceList(QObject* parent)
    : QAbstractListModel(parent)
{}

int TarnFirmwareDeviceList::rowCount(const QModelIndex& parent) const
{
    // Rows have no children of their own.
    return parent.isValid() ? 0 : static_cast<int>(m_devices.size());
}

QVariant TarnFirmwareDeviceList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Entry& entry = std::next(m_devices.begin(), index.row())->second;
    switch (role) {
    case NameRole:
        return entry.name;
    case ProgressRole:
        return entry.progress;
    default:
        return {};
    }
}

QHash<int, QByteArray> TarnFirmwareDeviceList::roleNames() const
{
    return {{NameRole, "id"}, {ProgressRole, "value"}};
}

// Counts the entries with a smaller id, which also gives an unlisted device the row it will take.
// With ids 3, 7 and 9 listed, 7 gives row 1 and 8 gives row 2.
int TarnFirmwareDeviceList::rowOf(unsigned int deviceId) const
{
    return static_cast<int>(std::distance(m_devices.begin(), m_devices.lower_bound(deviceId)));
}

void TarnFirmwareDeviceList::add(unsigned int deviceId, const QString& name, double progress)
{
    const int row = rowOf(deviceId);
    const auto listed = m_devices.find(deviceId);
    if (listed != m_devices.end()) {
        listed->second = {name, progress};
        emit dataChanged(index(row), index(row));
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_devices.emplace(deviceId, Entry{name, progress});
    endInsertRows();
}

void TarnFirmwareDeviceList::update(unsigned int deviceId, double progress)
{
    const auto listed = m_devices.find(deviceId);
    if (listed == m_devices.end()) {
        return;
    }
    listed->second.progress = progress;
    const int row = rowOf(deviceId);
    emit dataChanged(index(row), index(row));
}

void TarnFirmwareDeviceList::completed(unsigned int deviceId, bool success)
{
    const auto listed = m_devices.find(deviceId);
    if (listed == m_devices.end()) {
        return;
    }
    // Emitted before the removal, so a directly connected slot can still get the name from
    // deviceName.
    emit deviceFinished(deviceId, success);
    const int row = rowOf(deviceId);
    beginRemoveRows(QModelIndex(), row, row);
    m_devices.erase(listed);
    endRemoveRows();
    if (m_devices.empty()) {
        emit finished();
    }
}

// Drops every row without emitting deviceFinished or finished, unlike emptying the list through
// completed.
void TarnFirmwareDeviceList::clear()
{
    if (m_devices.empty()) {
        return;
    }
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_devices.clear();
    endRemoveRows();
}

QString TarnFirmwareDeviceList::deviceName(unsigned int deviceId) const
{
    const auto listed = m_devices.find(deviceId);
    return listed != m_devices.end() ? listed->second.name : QString::number(deviceId);
}

} // namespace Nestra
