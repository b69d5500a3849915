#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

namespace OmbrelTest {

// One role of a list model as a view bound to it shows it: read once per row when the row
// appears or the model is reset, and again only when the model announces the row's change.
// A value the model changes without telling keeps its old text here, as it does on the screen.
class ListMirror : public QObject
{
    Q_OBJECT

public:
    ListMirror(QAbstractItemModel& model, int role, QObject* parent = nullptr);

    int count() const { return m_rows.size(); }
    // The value shown in the row; invalid outside the list.
    QVariant at(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariant(); }

private:
    void readAll();
    QVariant read(int row) const;

    // Gone with the application that made it; the mirror then reads nothing.
    QPointer<QAbstractItemModel> m_model;
    int m_role;
    QVector<QVariant> m_rows;
};

} // namespace OmbrelTest
