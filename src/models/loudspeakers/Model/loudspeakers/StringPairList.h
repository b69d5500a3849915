#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QString>

namespace Nestra {

// A list of text pairs for the screens, under two roles whose names the owner chooses ("first"
// and "second" unless given).
class StringPairList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        FirstRole = Qt::UserRole + 1,
        SecondRole
    };

    explicit StringPairList(QObject* parent = nullptr);
    StringPairList(const QString& firstRoleName, const QString& secondRoleName, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_pairs.size(); }
    const QList<QPair<QString, QString>>& pairs() const { return m_pairs; }

    // Removes every pair; an empty list announces and emits nothing.
    void clear();
    // Replaces the pairs by the list (a removal of the old rows, then an insertion of the new).
    void setDataList(const QList<QPair<QString, QString>>& list);

signals:
    void countChanged();

private:
    QList<QPair<QString, QString>> m_pairs;
    QString m_firstRoleName;
    QString m_secondRoleName;
};

} // namespace Nestra
