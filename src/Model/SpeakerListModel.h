#pragma once

#include <QAbstractListModel>

namespace Nestra {

class SpeakerModel;

// A list of loudspeakers: the products, the venue's loudspeakers or the found ones.
class SpeakerListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit SpeakerListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return rowCount(); }
    // The loudspeaker at a row, or null outside the list.
    Q_INVOKABLE Nestra::SpeakerModel* deviceAt(int row) const;

signals:
    void NotifyListChanged();
    void NotifyModelChanged();
    void countChanged();
};

} // namespace Nestra
