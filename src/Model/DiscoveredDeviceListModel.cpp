#include "Model/DiscoveredDeviceListModel.h"

namespace Nestra {

DiscoveredDeviceListModel* DiscoveredDeviceListModel::instance(QObject* parent)
{
    static DiscoveredDeviceListModel* list = new DiscoveredDeviceListModel(parent);
    return list;
}

DiscoveredDeviceListModel::DiscoveredDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

int DiscoveredDeviceListModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant DiscoveredDeviceListModel::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace Nestra
