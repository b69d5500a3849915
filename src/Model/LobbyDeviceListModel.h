#pragma once

#include <QAbstractListModel>

namespace Nestra {

// The mixers the lobby offers to connect to. One per process.
class LobbyDeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The one list, created with this parent on the first call; later calls ignore it.
    static LobbyDeviceListModel* instance(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    explicit LobbyDeviceListModel(QObject* parent);
};

} // namespace Nestra
