#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <map>

namespace Nestra {

// The devices whose firmware is being uploaded, one row each in ascending device id, with the
// device's display name (role "id") and its upload progress (role "value").
class TarnFirmwareDeviceList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        NameRole = Qt::UserRole + 1,
        ProgressRole
    };

    explicit TarnFirmwareDeviceList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists the device; a device already listed takes the new name and progress in its row.
    void add(unsigned int deviceId, const QString& name, double progress);
    // Sets a listed device's progress; an unlisted device is ignored.
    void update(unsigned int deviceId, double progress);
    // A listed device's upload ended: deviceFinished, its row goes, and finished() once the list
    // is empty. Nothing for an unlisted device.
    void completed(unsigned int deviceId, bool success);
    void clear();
    // The listed device's name, otherwise the id in decimal.
    QString deviceName(unsigned int deviceId) const;

signals:
    void deviceFinished(uint32_t deviceID, bool success);
    void finished();

private:
    struct Entry
    {
        QString name;
        double progress = 0.0;
    };

    int rowOf(unsigned int deviceId) const;

    std::map<std::uint32_t, Entry> m_devices;
};

} // namespace Nestra
