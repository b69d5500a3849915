#pragma once

#include <QAbstractListModel>
#include <QList>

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
    // Appends a loudspeaker that is not listed yet.
    Q_INVOKABLE void add(Nestra::SpeakerModel* speaker);

signals:
    void NotifyListChanged();
    void NotifyModelChanged();
    void countChanged();

private:
    QList<SpeakerModel*> m_speakers;
};

} // namespace Nestra
