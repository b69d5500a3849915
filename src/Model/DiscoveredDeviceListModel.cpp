/*
 * Creates the one list together with its Network child and passes the network's device maps
 * straight on through its own deviceList signal.
 */
#include "Model/DiscoveredDeviceListModel.h"

#include "Model/Network.h"

namespace Nestra {

DiscoveredDeviceListModel* DiscoveredDeviceListModel::instance(QObject* parent)
{
    // Initialised once; a parent given here deletes the list, so it must outlive every use.
    static DiscoveredDeviceListModel* list = new DiscoveredDeviceListModel(parent);
    return list;
}

DiscoveredDeviceListModel::DiscoveredDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_network(new Network(this))
{
    connect(m_network, &Network::deviceList, this, &DiscoveredDeviceListModel::deviceList);
}

int DiscoveredDeviceListModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant DiscoveredDeviceListModel::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace Nestra
