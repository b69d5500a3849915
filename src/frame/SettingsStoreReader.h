#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Nestra {

class SettingsStoreFiles;

// Reads a settings store as QSettings does, afresh (what was written since shows), with its
// organisation's and the system's files as fallbacks, without ever letting QSettings open one of
// them: QSettings opens each file as it stands, and in place of a named pipe it would wait for a
// writer without end. Each file (SettingsStoreFiles) is read through the plain-file reader, which
// never waits, and its bytes are parsed from a private copy. A file that cannot be read (a pipe,
// a socket, a device or a folder put there while the run lasts) is left out, as a missing one is,
// and named on the log.
//
//     const bool shown = SettingsStoreReader().value(key, false).toBool();
class SettingsStoreReader
{
public:
    // The application's own store (SettingsStoreFiles::applicationStore()).
    SettingsStoreReader();
    SettingsStoreReader(const QString& organization, const QString& application);
    explicit SettingsStoreReader(const SettingsStoreFiles& files);

    // A key of a group is "<group>/<key>".
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    bool contains(const QString& key) const;

    // "<file> cannot be read: <why>" for each file that was left out; empty when none was.
    const QStringList& errors() const { return m_errors; }

    // Larger files are not settings of this application's and are not read.
    static constexpr quint64 MaxSize = 16 * 1024 * 1024;

private:
    QHash<QString, QVariant> m_values;
    QStringList m_errors;
};

} // namespace Nestra
