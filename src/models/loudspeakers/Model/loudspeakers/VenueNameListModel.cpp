/*
 * Holds a flat list of file names with a selection flag each and offers it to QML under the roles
 * "fileName" and "isSelected". Lookups go by name and stop at the first match. Changes of a flag
 * are reported row by row, while a new list resets the model and drops every selection. Deleting
 * only raises a signal with the selected names; the entries stay until setStringList brings a new
 * list.
 */
#include "Model/loudspeakers/VenueNameListModel.h"

namespace Nestra {

VenueNameListModel::VenueNameListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

VenueNameListModel::VenueNameListModel(const QStringList& names, QObject* parent)
    : QAbstractListModel(parent)
{
    setStringList(names);
}

void VenueNameListModel::setStringList(const QStringList& names)
{
    // The entries change between begin and end of the reset, as attached views require; they drop
    // their old indexes and read everything again.
    beginResetModel();
    m_entries.clear();
    for (const QString& name : names) {
        m_entries.append({name, false});
    }
    endResetModel();
    // Sent after the reset is complete, so that a handler reading rowCount gets the new number. It
    // is sent even when the number is the same.
    emit rowCountChanged();
}

int VenueNameListModel::rowCount(const QModelIndex& parent) const
{
    // A list has rows only below the invalid root index; a row itself has no children.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant VenueNameListModel::data(const QModelIndex& index, int role) const
{
    // A stale index from before a reset may lie past the end, and gives an empty variant.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size()) {
        return {};
    }
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case FileNameRole:
        return entry.fileName;
    case IsSelectedRole:
        return entry.isSelected;
    default:
        return {};
    }
}

QHash<int, QByteArray> VenueNameListModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {IsSelectedRole, "isSelected"}};
}

QString VenueNameListModel::getSelected() const
{
    // Several entries may be selected; the earliest row wins here, and selectedNames gives them
    // all.
    for (const Entry& entry : m_entries) {
        if (entry.isSelected) {
            return entry.fileName;
        }
    }
    return {};
}

QStringList VenueNameListModel::selectedNames() const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        if (entry.isSelected) {
            names.append(entry.fileName);
        }
    }
    return names;
}

void VenueNameListModel::deleteSelected()
{
    // The file service that owns the list removes the files.
    emit deleteRequested(selectedNames());
}

void VenueNameListModel::setSelected(const QString& fileName, bool isSelected)
{
    const int row = indexOf(fileName);
    // The early return keeps a repeated call from sending a needless change to the views.
    if (row < 0 || m_entries.at(row).isSelected == isSelected) {
        return;
    }
    m_entries[row].isSelected = isSelected;
    const QModelIndex changed = index(row);
    // The empty role list tells views that any role may have changed.
    emit dataChanged(changed, changed, {});
}

void VenueNameListModel::setOnlySelected(const QString& fileName, bool isSelected)
{
    // Clearing comes first, so the wanted row may be reported twice, off and on again. With
    // isSelected false the second call finds the flag already off and does nothing.
    clearSelections();
    setSelected(fileName, isSelected);
}

void VenueNameListModel::clearSelections()
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).isSelected) {
            m_entries[row].isSelected = false;
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {});
        }
    }
}

int VenueNameListModel::indexOf(const QString& name) const
{
    // The comparison minds letter case; with duplicate names only the first row can be reached.
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).fileName == name) {
            return row;
        }
    }
    return -1;
}

} // namespace Nestra
