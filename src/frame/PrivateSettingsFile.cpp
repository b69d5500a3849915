#include "PrivateSettingsFile.h"

#include "SettingsStoreFiles.h"

#include "common/AtomicFileWriter.h"
#include "common/PlainFileReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <QtDebug>

#include <sys/stat.h>

namespace Nestra {

namespace {

// Sets a file's modification time to the given moment (milliseconds since the epoch).
void setModificationTime(const QString& path, qint64 msecs)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite)) {
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(msecs), QFileDevice::FileModificationTime);
    }
}

// Reads a store whole: empty, with *bytes set, when it read (or is not there), else why not. The
// store may be a link (to a store kept with the user's other settings); what it leads to is read
// only when it is a plain file, without waiting on it.
QString readStore(const QString& path, QByteArray* bytes)
{
    const Ombrel::PlainFileReader::Result read =
        Ombrel::PlainFileReader::read(QFile::encodeName(path).toStdString(), PrivateSettingsFile::MaxSize,
                                      Ombrel::PlainFileReader::Links::Follow);
    if (read.status == Ombrel::PlainFileReader::Status::Ok) {
        *bytes = QByteArray::fromStdString(read.bytes);
    } else if (read.status != Ombrel::PlainFileReader::Status::Missing) {
        return QStringLiteral("%1 cannot be read: %2").arg(path, QString::fromLocal8Bit(read.reason.c_str()));
    }
    return QString();
}

bool sameValue(const QVariant& stored, const QVariant& wanted)
{
    return stored == wanted || stored.toString() == wanted.toString();
}

} // namespace

PrivateSettingsFile::PrivateSettingsFile(QString storePath)
    : m_storePath(std::move(storePath))
{}

QString PrivateSettingsFile::applicationStore()
{
    return SettingsStoreFiles::applicationStore().store();
}

QString PrivateSettingsFile::storeOf(const QString& organization, const QString& application)
{
    return SettingsStoreFiles(organization, application).store();
}

void PrivateSettingsFile::setValue(const QString& key, const QVariant& value)
{
    m_values.append({key, value});
}

bool PrivateSettingsFile::failWith(const QString& reason)
{
    m_error = QStringLiteral("Cannot save %1: %2").arg(m_storePath, reason);
    qWarning().noquote() << m_error;
    return false;
}

QString PrivateSettingsFile::damage(const QString& storePath)
{
    QByteArray bytes;
    const QString unread = readStore(storePath, &bytes);
    if (!unread.isEmpty()) {
        return unread;
    }
    if (bytes.contains('\0')) {
        return QStringLiteral("%1 is not a settings file").arg(storePath);
    }
    // Every store this application writes holds a setting and ends with a line end: a store
    // that does not was emptied or cut short by a writer that failed.
    if (bytes.trimmed().isEmpty()) {
        return QStringLiteral("%1 is empty: the settings it held are lost").arg(storePath);
    }
    if (!bytes.endsWith('\n')) {
        return QStringLiteral("%1 is cut short: its last setting is incomplete").arg(storePath);
    }
    // A path never read before in this process, so the settings reader parses the bytes anew;
    // beside the store (and like it, readable by the user alone), as it holds its secrets.
    QTemporaryFile copy(QFileInfo(storePath).absolutePath() +
                        QStringLiteral("/.check-%1-XXXXXX.conf").arg(QCoreApplication::applicationPid()));
    if (!copy.open() || copy.write(bytes) < 0 || !copy.flush()) {
        return QString();
    }
    if (QSettings(copy.fileName(), QSettings::IniFormat).status() == QSettings::FormatError) {
        return QStringLiteral("%1 is damaged: some of its lines are not settings").arg(storePath);
    }
    return QString();
}

bool PrivateSettingsFile::commit()
{
    m_error.clear();
    const QFileInfo store(m_storePath);
    if (!QDir().mkpath(store.absolutePath())) {
        return failWith(QStringLiteral("its folder cannot be created"));
    }
    QByteArray current;
    if (store.exists()) {
        const QString unread = readStore(m_storePath, &current);
        if (!unread.isEmpty()) {
            return failWith(unread);
        }
        const QString damaged = damage(m_storePath);
        if (!damaged.isEmpty()) {
            const QString kept = m_storePath + QStringLiteral(".damaged");
            std::string error;
            if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(kept).toStdString(),
                                                     current.toStdString(),
                                                     Ombrel::AtomicFileWriter::Access::Private, &error)) {
                return failWith(damaged + QStringLiteral("; keeping a copy failed: ") +
                                QString::fromLocal8Bit(error.c_str()));
            }
            qWarning().noquote() << damaged << "- kept as" << kept;
        }
    }

    // The scratch copy is created 0600 and lives beside the store, on the same disk. Its name
    // carries the process id, so that copies left by a process that was killed are removed here.
    const QString scratchPrefix = QStringLiteral(".") + store.fileName() + QStringLiteral(".");
    const std::string folder = QFile::encodeName(store.absolutePath()).toStdString();
    Ombrel::AtomicFileWriter::removeStaleTemporaries(folder, QFile::encodeName(scratchPrefix).toStdString());
    Ombrel::AtomicFileWriter::removeStaleTemporaries(folder, ".check-");
    QTemporaryFile scratch(store.absolutePath() + QLatin1Char('/') + scratchPrefix +
                           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
    if (!scratch.open()) {
        return failWith(scratch.errorString());
    }
    if (scratch.write(current) != current.size() || !scratch.flush()) {
        return failWith(scratch.errorString());
    }
    scratch.close();
    QStringList expectedKeys;
    {
        QSettings edit(scratch.fileName(), QSettings::IniFormat);
        expectedKeys = edit.allKeys();
        for (const auto& [key, value] : qAsConst(m_values)) {
            edit.setValue(key, value);
            expectedKeys.append(key);
        }
        edit.sync();
        // A format error comes from reading a damaged store, which was kept above.
        if (edit.status() == QSettings::AccessError) {
            return failWith(QStringLiteral("the settings could not be written"));
        }
    }

    // The settings writer can report success after the disk refused some bytes: read the copy
    // back (a modification time of its own makes the reader parse the file again) and compare.
    setModificationTime(scratch.fileName(), 1000);
    {
        QSettings check(scratch.fileName(), QSettings::IniFormat);
        const QStringList keys = check.allKeys();
        for (const QString& key : qAsConst(expectedKeys)) {
            if (!keys.contains(key)) {
                return failWith(QStringLiteral("the disk did not keep every setting"));
            }
        }
        for (const auto& [key, value] : qAsConst(m_values)) {
            if (!sameValue(check.value(key), value)) {
                return failWith(QStringLiteral("the disk did not keep every setting"));
            }
        }
    }
    QByteArray bytes;
    const QString unread = readStore(scratch.fileName(), &bytes);
    if (!unread.isEmpty()) {
        return failWith(unread);
    }

    const QDateTime before = store.exists() ? store.lastModified() : QDateTime();
    std::string error;
    if (!Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(m_storePath).toStdString(),
                                             bytes.toStdString(), Ombrel::AtomicFileWriter::Access::Private,
                                             &error)) {
        m_error = QString::fromLocal8Bit(error.c_str());
        qWarning().noquote() << m_error;
        return false;
    }
    // Settings objects of this process notice a changed store by its time and size: a store
    // rewritten within the same millisecond gets a time of its own.
    if (before.isValid() && QFileInfo(m_storePath).lastModified() == before) {
        setModificationTime(m_storePath, before.toMSecsSinceEpoch() + 1);
    }
    m_values.clear();
    return true;
}

} // namespace Nestra
