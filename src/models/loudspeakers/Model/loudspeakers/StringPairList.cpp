/*
 * Serves string pairs to Qt views as a flat model whose contents change only as a whole. Both role
 * names are set at construction, and roleNames ties them to the numbers data switches on.
 */
#include "Model/loudspeakers/StringPairList.h"

namespace Nestra {

StringPairList::StringPairList(QObject* parent)
    : StringPairList(QStringLiteral("first"), QStringLiteral("second"), parent)
{}

StringPairList::StringPairList(const QString& firstRoleName, const QString& secondRoleName, QObject* parent)
    : QAbstractListModel(parent)
    , m_firstRoleName(firstRoleName)
    , m_secondRoleName(secondRoleName)
{}

int StringPairList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pairs.size();
}

QVariant StringPairList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_pairs.size()) {
        return {};
    }
    const QPair<QString, QString>& pair = m_pairs.at(index.row());
    switch (role) {
    case FirstRole:
        return pair.first;
    case SecondRole:
        return pair.second;
    default:
        return {};
    }
}

QHash<int, QByteArray> StringPairList::roleNames() const
{
    return {{FirstRole, m_firstRoleName.toUtf8()}, {SecondRole, m_secondRoleName.toUtf8()}};
}

void StringPairList::clear()
{
    if (m_pairs.isEmpty()) {
        return;
    }
    // The last row is inclusive: 3 pairs go as rows 0 to 2, while an empty list would give 0 to
    // -1.
    beginRemoveRows(QModelIndex(), 0, m_pairs.size() - 1);
    m_pairs.clear();
    endRemoveRows();
    emit countChanged();
}

void StringPairList::setDataList(const QList<QPair<QString, QString>>& list)
{
    // Going from 3 pairs to 2 emits countChanged twice, with count at 0 and then at 2.
    clear();
    if (list.isEmpty()) {
        return;
    }
    beginInsertRows(QModelIndex(), 0, list.size() - 1);
    m_pairs = list;
    endInsertRows();
    emit countChanged();
}

} // namespace Nestra
