#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUuid>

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
    // Takes a loudspeaker out of the list; nothing when it is not listed.
    void remove(Nestra::SpeakerModel* speaker);
    bool contains(Nestra::SpeakerModel* speaker) const { return m_speakers.contains(speaker); }

    // The listed loudspeaker with that key, or null.
    SpeakerModel* findKey(const QUuid& key) const;
    // How many listed loudspeakers have that model name.
    int numDevicesOfModel(const QString& modelName) const;

signals:
    void NotifyListChanged();
    void NotifyModelChanged();
    void countChanged();

private:
    QList<SpeakerModel*> m_speakers;
};

} // namespace Nestra
