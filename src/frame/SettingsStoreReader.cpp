#include "SettingsStoreReader.h"

#include "SettingsStoreFiles.h"

#include "common/PlainFileReader.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QtDebug>

namespace Nestra {

namespace {

// The settings in a file's bytes, parsed by QSettings from a copy of them: a file of a name never
// used before in this process, so that no settings object parses anything but these bytes. The
// copy is readable by the user alone (the stores hold pass phrases) and is removed at once.
bool parse(const QByteArray& bytes, QHash<QString, QVariant>* values)
{
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/.settings-XXXXXX.conf"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        return false;
    }
    const QSettings parsed(copy.fileName(), QSettings::IniFormat);
    for (const QString& key : parsed.allKeys()) {
        values->insert(key, parsed.value(key));
    }
    return true;
}

} // namespace

SettingsStoreReader::SettingsStoreReader()
    : SettingsStoreReader(SettingsStoreFiles::applicationStore())
{}

SettingsStoreReader::SettingsStoreReader(const QString& organization, const QString& application)
    : SettingsStoreReader(SettingsStoreFiles(organization, application))
{}

SettingsStoreReader::SettingsStoreReader(const SettingsStoreFiles& files)
{
    // In lookup order: a key takes its value from the first file that holds it.
    for (const QString& file : files.files()) {
        const Ombrel::PlainFileReader::Result read = Ombrel::PlainFileReader::read(
            QFile::encodeName(file).toStdString(), MaxSize, Ombrel::PlainFileReader::Links::Follow);
        if (read.status == Ombrel::PlainFileReader::Status::Missing) {
            continue;
        }
        QHash<QString, QVariant> fileValues;
        if (read.status != Ombrel::PlainFileReader::Status::Ok) {
            m_errors << QStringLiteral("%1 cannot be read: %2")
                            .arg(file, QString::fromLocal8Bit(read.reason.c_str()));
        } else if (!parse(QByteArray::fromStdString(read.bytes), &fileValues)) {
            m_errors << QStringLiteral("%1 cannot be read: no copy of it could be made to parse").arg(file);
        }
        for (auto value = fileValues.cbegin(); value != fileValues.cend(); ++value) {
            if (!m_values.contains(value.key())) {
                m_values.insert(value.key(), value.value());
            }
        }
    }
    for (const QString& error : qAsConst(m_errors)) {
        qWarning().noquote() << QStringLiteral("The settings of %1 are read without one of their files: %2")
                                    .arg(files.store(), error);
    }
}

QVariant SettingsStoreReader::value(const QString& key, const QVariant& defaultValue) const
{
    return m_values.value(key, defaultValue);
}

bool SettingsStoreReader::contains(const QString& key) const
{
    return m_values.contains(key);
}

} // namespace Nestra
