#pragma once

#include "Model/mixer/DeviceInfo.h"

#include <QAbstractListModel>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Nestra {

class Network;

// The mixers heard on the network, one row per address in text order of the addresses. Each
// discovery update becomes single-row removals and insertions. One per process.
class DiscoveredDeviceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList ipAddresses READ ipAddresses WRITE setIpAddresses NOTIFY ipAddressesChanged)
    Q_PROPERTY(QMap<QString, QString> mixerList READ mixerList WRITE setMixerList NOTIFY mixerListChanged)

public:
    enum deviceInfoRoles
    {
        IPAddress = Qt::UserRole + 1,
        ModelName,
        SerialNumber
    };
    Q_ENUM(deviceInfoRoles)

    // The one list, created with this parent on the first call; later calls ignore it.
    static DiscoveredDeviceListModel* instance(QObject* parent);
    // A list of its own (tests); `instance` is the application's.
    explicit DiscoveredDeviceListModel(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The mixer discovery the list runs for the life of the application.
    Network* network() const { return m_network; }

    // The addresses shown, in row order.
    QStringList ipAddresses() const { return m_ipAddresses; }
    // The mixers the last update added, serial number to model token.
    QMap<QString, QString> mixerList() const { return m_mixerList; }

    // The addresses of the mixers listed since the last announcement, in row order, but the
    // mixer at ownAddress (the one connected, or being connected to), which is no new device and
    // is not offered again until it leaves the list and comes back.
    Q_INVOKABLE QStringList newDevices(const QString& ownAddress);
    // The new devices have been announced: none is new until the list gains another.
    Q_INVOKABLE void announced();

public slots:
    // Applies one discovery cycle's answers.
    void onDeviceList(const QMap<QString, Nestra::DeviceInfo>& devices);
    QVariant data(int row, int role = IPAddress) const;
    void setIpAddresses(const QStringList& ipAddresses);
    void setMixerList(const QMap<QString, QString>& mixerList);

signals:
    void ipAddressesChanged(const QStringList& ipAddresses);
    // The discovered mixers, from serial number to model token (such as "rivoa").
    void mixerListChanged(const QMap<QString, QString>& mixers);
    // Every device map of the mixer discovery, keyed by the mixers' addresses, after this list applied it.
    void deviceList(const QMap<QString, Nestra::DeviceInfo>& devices);

private:
    Network* m_network;
    QMap<QString, DeviceInfo> m_devices;
    QStringList m_ipAddresses;
    QMap<QString, QString> m_mixerList;
    // The listed addresses not announced yet.
    QSet<QString> m_unannounced;
};

} // namespace Nestra
