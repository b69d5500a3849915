/*
 * Keeps a copy of one role of a list model and changes it only on the model's signals. The
 * constructor connects them and then reads the rows already there; inserts and data changes read
 * single rows, moves and removals shift the copies, and a reset or layout change reads everything
 * again.
 */
#include "ListMirror.h"

namespace OmbrelTest {

ListMirror::ListMirror(QAbstractItemModel& model, int role, QObject* parent)
    : QObject(parent)
    , m_model(&model)
    , m_role(role)
{
    connect(&model, &QAbstractItemModel::modelReset, this, &ListMirror::readAll);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &ListMirror::readAll);
    connect(&model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row) {
            m_rows.insert(row, read(row));
        }
    });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { m_rows.remove(first, last - first + 1); });
    connect(&model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                // The copied values move without being read again. The target is numbered as
                // before the move, so moving rows 1 and 2 to 5 inserts them at 3 once both are
                // removed, while a move up to 0 needs no correction.
                const QVector<QVariant> moved = m_rows.mid(first, last - first + 1);
                m_rows.remove(first, moved.size());
                const int at = to > first ? to - moved.size() : to;
                for (int i = 0; i < moved.size(); ++i) {
                    m_rows.insert(at + i, moved.at(i));
                }
            });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                // An empty role list means that any role may have changed.
                if (!roles.isEmpty() && !roles.contains(m_role)) {
                    return;
                }
                for (int row = from.row(); row <= to.row() && row < m_rows.size(); ++row) {
                    m_rows[row] = read(row);
                }
            });
    readAll();
}

void ListMirror::readAll()
{
    m_rows.clear();
    for (int row = 0; m_model && row < m_model->rowCount(); ++row) {
        m_rows.append(read(row));
    }
}

QVariant ListMirror::read(int row) const
{
    return m_model ? m_model->data(m_model->index(row, 0), m_role) : QVariant();
}

} // namespace OmbrelTest
