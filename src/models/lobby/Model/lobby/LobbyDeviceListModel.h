#pragma once

#include "Model/mixer/DeviceInfo.h"

#include <QAbstractListModel>
#include <QMap>
#include <QString>

namespace Nestra {

// The system types the lobby offers for a saved system: loudspeakers only and the three
// mixer models. The list is fixed; the mixers found on the network switch the mixer
// rows' online marks. One per process.
class LobbyDeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum deviceInfoRoles
    {
        ModelName = Qt::UserRole + 1,
        Online,
        Info,
        Image
    };
    Q_ENUM(deviceInfoRoles)

    // The one list, created with this parent on the first call; later calls ignore it.
    static LobbyDeviceListModel* instance(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Texts of a mixer model token ("rivoa", "rivob", "rivoc"); empty for any other.
    static QString deviceInfo(const QString& model);
    static QString deviceImage(const QString& model);
    // The display name of a system type, the row's model name ("Velk Tarn SPEAKERS ONLY" for 0,
    // "BELVANE RivoA" for 1, ...); empty for a number outside 0 to 3.
    static QString typeName(int row);

public slots:
    // Marks each mixer row online exactly when the map holds a mixer of that model.
    void onDeviceList(const QMap<QString, Nestra::DeviceInfo>& devices);
    QVariant getIndexData(int row, int role = ModelName) const;
    QString deviceName(const QString& model) const;

private:
    explicit LobbyDeviceListModel(QObject* parent);

    struct Entry
    {
        QString modelName;
        bool online = false;
        QString info;
        QString image;
    };
    // Keyed by place-holding texts that only fix the row order.
    QMap<QString, Entry> m_entries;
};

} // namespace Nestra
