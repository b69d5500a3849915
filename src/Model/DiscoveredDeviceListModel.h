#pragma once

#include <QAbstractListModel>
#include <QMap>
#include <QString>

namespace Nestra {

// The mixers and devices found on the network. One per process.
class DiscoveredDeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The one list, created with this parent on the first call; later calls ignore it.
    static DiscoveredDeviceListModel* instance(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    // The discovered mixers, from serial number to model token (such as "rivoa").
    void mixerListChanged(const QMap<QString, QString>& mixers);

private:
    explicit DiscoveredDeviceListModel(QObject* parent);
};

} // namespace Nestra
