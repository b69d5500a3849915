/*
 * Presents an empty list to Qt views: no rows, and an invalid QVariant for any index and role.
 */
#include "Model/LobbyDeviceListModel.h"

namespace Nestra {

LobbyDeviceListModel* LobbyDeviceListModel::instance(QObject* parent)
{
    // The static initialiser runs once, even when first calls coincide.
    static LobbyDeviceListModel* list = new LobbyDeviceListModel(parent);
    return list;
}

LobbyDeviceListModel::LobbyDeviceListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

int LobbyDeviceListModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant LobbyDeviceListModel::data(const QModelIndex&, int) const
{
    return {};
}

} // namespace Nestra
