/*
 * Turns each device map from the discovery into row changes: rows whose address is gone or whose
 * serial number differs are removed first, then addresses not listed are inserted at their sorted
 * place. Row order is the key order of m_devices, so row numbers are positions in that map. An
 * inserted address waits in m_unannounced until its row goes, newDevices gets it as the own
 * address, or announced clears the set.
 */
#include "Model/mixer/DiscoveredDeviceListModel.h"

#include "Model/mixer/Network.h"

namespace Nestra {

DiscoveredDeviceListModel* DiscoveredDeviceListModel::instance(QObject* parent)
{
    static DiscoveredDeviceListModel* list = new DiscoveredDeviceListModel(parent);
    return list;
}

DiscoveredDeviceListModel::DiscoveredDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_network(new Network(this))
{
    // Applied here first, then passed on, so that listeners see the rows already updated.
    connect(m_network, &Network::deviceList, this, &DiscoveredDeviceListModel::onDeviceList);
    connect(m_network, &Network::deviceList, this, &DiscoveredDeviceListModel::deviceList);
}

int DiscoveredDeviceListModel::rowCount(const QModelIndex&) const
{
    return m_devices.size();
}

QVariant DiscoveredDeviceListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_devices.size()) {
        return {};
    }
    const DeviceInfo& device = *std::next(m_devices.cbegin(), row);
    switch (role) {
    case IPAddress:
        return device.ipAddress;
    case ModelName:
        return device.modelName;
    case SerialNumber:
        return device.serialNumber;
    default:
        return {};
    }
}

QVariant DiscoveredDeviceListModel::data(int row, int role) const
{
    return data(index(row, 0), role);
}

QHash<int, QByteArray> DiscoveredDeviceListModel::roleNames() const
{
    return {{IPAddress, "ipAddress"}, {ModelName, "modelName"}, {SerialNumber, "serialNumber"}};
}

void DiscoveredDeviceListModel::onDeviceList(const QMap<QString, DeviceInfo>& devices)
{
    // Gone, or another device at the same address: one row removal each.
    const QStringList shown = m_devices.keys();
    // Walks a copy of the keys, since the loop removes from m_devices.
    for (const QString& address : shown) {
        const auto update = devices.constFind(address);
        // Two empty serial numbers compare equal, so a mixer that gives none keeps its row while
        // its address answers.
        if (update != devices.cend() && update->serialNumber == m_devices.value(address).serialNumber) {
            continue;
        }
        // Looked up anew each time because earlier removals shift the rows: dropping the first two
        // of three removes row 0 twice.
        const int row = m_devices.keys().indexOf(address);
        beginRemoveRows(QModelIndex(), row, row);
        m_devices.remove(address);
        m_unannounced.remove(address);
        endRemoveRows();
    }

    QMap<QString, QString> added;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (m_devices.contains(it.key())) {
            continue;
        }
        // The first key not less than the new one marks the row it will take: with a and c listed,
        // b gets row 1.
        const int row =
            static_cast<int>(std::distance(m_devices.cbegin(), qAsConst(m_devices).lowerBound(it.key())));
        beginInsertRows(QModelIndex(), row, row);
        m_devices.insert(it.key(), it.value());
        m_unannounced.insert(it.key());
        endInsertRows();
        // A mixer without a serial number gets a row but no entry here, where such mixers would
        // share one empty key.
        if (!it->serialNumber.isEmpty()) {
            added.insert(it->serialNumber, it->modelName);
        }
    }

    setIpAddresses(m_devices.keys());
    setMixerList(added);
}

QStringList DiscoveredDeviceListModel::newDevices(const QString& ownAddress)
{
    m_unannounced.remove(ownAddress);
    QStringList fresh;
    // Walks the map rather than the set, whose order is unspecified, to give row order.
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
        if (m_unannounced.contains(it.key())) {
            fresh.append(it.key());
        }
    }
    return fresh;
}

void DiscoveredDeviceListModel::announced()
{
    m_unannounced.clear();
}

void DiscoveredDeviceListModel::setIpAddresses(const QStringList& ipAddresses)
{
    // A mixer replaced by another at the same address leaves the addresses equal, so this signal
    // stays silent though rows changed.
    if (m_ipAddresses == ipAddresses) {
        return;
    }
    m_ipAddresses = ipAddresses;
    emit ipAddressesChanged(m_ipAddresses);
}

void DiscoveredDeviceListModel::setMixerList(const QMap<QString, QString>& mixerList)
{
    if (m_mixerList == mixerList) {
        return;
    }
    m_mixerList = mixerList;
    emit mixerListChanged(m_mixerList);
}

} // namespace Nestra
