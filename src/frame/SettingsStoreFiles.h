#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Nestra {

// The files the settings reader (QSettings in its native format) reads for the store of an
// organisation and application, found without constructing one: its construction reads them
// all, each opened as it stands, and the opening of a named pipe waits for a writer without end.
// In the order a key is looked up in them:
//   <config>/<organisation>/<application>.conf   the store itself, where its writes go
//   <config>/<organisation>.conf                 the organisation's settings
//   <folder>/<organisation>/<application>.conf   for each folder of the system's configuration
//   <folder>/<organisation>.conf                   path (XDG_CONFIG_DIRS, by default /etc/xdg)
// where <config> is the user's configuration folder (XDG_CONFIG_HOME, by default ~/.config).
//
//     for (const SettingsStoreFiles::NotPlain& file : SettingsStoreFiles::applicationStore().notPlain())
//         qWarning() << file.text();
class SettingsStoreFiles
{
public:
    SettingsStoreFiles(const QString& organization, const QString& application);

    // The application's own store, named by the application object's organisation and
    // application name as a QSettings made without names is.
    static SettingsStoreFiles applicationStore();
    // Every store the application reads: its own and the loudspeaker store.
    static QList<SettingsStoreFiles> everyStore();

    // The store itself: the first of files().
    QString store() const { return m_files.first(); }
    // Every file read, in lookup order.
    const QStringList& files() const { return m_files; }

    // A file that is there but is neither a plain file nor a link to one.
    struct NotPlain
    {
        QString path;
        // "a named pipe", "a socket", "a character device", "a folder", "a link to a named pipe"...
        QString kind;

        // "<path> is <kind>, not a plain file"
        QString text() const;
    };
    // The files that are in the way of a reading, in lookup order; each is looked at, never
    // opened. A missing file, or a link that leads nowhere, is read as empty and is no obstacle.
    QList<NotPlain> notPlain() const;

private:
    QStringList m_files;
};

} // namespace Nestra
