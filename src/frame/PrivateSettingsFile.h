#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace Nestra {

// One group of writes to a settings store that holds secrets (Wi-Fi pass phrases, the
// analytics ids). The store is rewritten as a whole: its current content and the new values go
// into a scratch copy beside it, the copy is read back and checked, and the atomic writer puts
// the result in place, readable and writable by the user alone from the first byte on. When any
// step fails (a full or read-only disk) the store keeps its old content and commit() says why.
//
//     PrivateSettingsFile store(PrivateSettingsFile::applicationStore());
//     store.setValue("SSID", ssid);
//     if (!store.commit())
//         showError(store.errorString());
//
// A store whose content the settings reader cannot make sense of is kept beside it as
// "<name>.damaged" before it is first rewritten, so nothing it held is lost silently.
class PrivateSettingsFile
{
public:
    explicit PrivateSettingsFile(QString storePath);

    // The file of the application's own store (organisation and application name of the
    // application object) and of the store of another application, found without reading either
    // (SettingsStoreFiles).
    static QString applicationStore();
    static QString storeOf(const QString& organization, const QString& application);

    // Stages a value; nothing is written before commit().
    void setValue(const QString& key, const QVariant& value);
    // Writes the staged values. False, with the store unchanged, when that failed.
    bool commit();
    // "Cannot save <store>: <why>", empty after a successful commit.
    QString errorString() const { return m_error; }

    // A text saying what is wrong with the store's content, empty when it reads cleanly (or does
    // not exist). A store that is not a plain file (a named pipe, say) is not read, and said.
    static QString damage(const QString& storePath);

    // Larger stores are not this application's and are not read.
    static constexpr quint64 MaxSize = 16 * 1024 * 1024;

private:
    bool failWith(const QString& reason);

    QString m_storePath;
    QList<QPair<QString, QVariant>> m_values;
    QString m_error;
};

} // namespace Nestra
