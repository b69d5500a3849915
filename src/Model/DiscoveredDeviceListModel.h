#pragma once

#include "Model/DeviceInfo.h"

#include <QAbstractListModel>
#include <QMap>
#include <QString>

namespace Nestra {

class Network;

// The mixers and devices found on the network. One per process.
class DiscoveredDeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The one list, created with this parent on the first call; later calls ignore it.
    static DiscoveredDeviceListModel* instance(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The mixer discovery the list runs for the life of the application.
    Network* network() const { return m_network; }

signals:
    // The discovered mixers, from serial number to model token (such as "rivoa").
    void mixerListChanged(const QMap<QString, QString>& mixers);
    // Every device map of the mixer discovery, keyed by the mixers' addresses.
    void deviceList(const QMap<QString, Nestra::DeviceInfo>& devices);

private:
    explicit DiscoveredDeviceListModel(QObject* parent);

    Network* m_network;
};

} // namespace Nestra
