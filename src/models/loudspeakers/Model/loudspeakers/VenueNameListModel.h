#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace Nestra {

// The names of the saved venue files, each with a selection flag, for the screens that pick
// venues and delete the selected ones.
class VenueNameListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)

public:
    enum Roles
    {
        FileNameRole = Qt::UserRole + 1,
        IsSelectedRole
    };

    explicit VenueNameListModel(QObject* parent = nullptr);
    explicit VenueNameListModel(const QStringList& names, QObject* parent = nullptr);

    // Replaces every entry by the names, in order, none selected (a model reset).
    void setStringList(const QStringList& names);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The name of the first selected entry, or an empty text.
    Q_INVOKABLE QString getSelected() const;
    // Deletes the venue files of every selected entry through the file service, which lists the
    // folder again afterwards.
    Q_INVOKABLE void deleteSelected();
    // Sets the flag of the first entry of that name; nothing when none has it or the flag is
    // already so.
    Q_INVOKABLE void setSelected(const QString& fileName, bool isSelected);
    // Only that entry selected (or none, when isSelected is false or the name is not listed).
    Q_INVOKABLE void setOnlySelected(const QString& fileName, bool isSelected);

    void clearSelections();
    // The row of the first entry of that name, or -1.
    int indexOf(const QString& name) const;
    // The names of the selected entries, in list order.
    QStringList selectedNames() const;

signals:
    void rowCountChanged();
    // deleteSelected: the files of these names are to go.
    void deleteRequested(const QStringList& fileNames);

private:
    struct Entry
    {
        QString fileName;
        bool isSelected = false;
    };
    QList<Entry> m_entries;
};

} // namespace Nestra
