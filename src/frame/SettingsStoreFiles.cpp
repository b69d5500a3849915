#include "SettingsStoreFiles.h"

#include "Constants.h"

#include "common/PlainFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace Nestra {

namespace {

const QLatin1String Extension(".conf");

} // namespace

SettingsStoreFiles::SettingsStoreFiles(const QString& organization, const QString& application)
{
    // As the settings reader names them; it reads a store without an organisation as this one.
    const QString org = organization.isEmpty() ? QStringLiteral("Unknown Organization") : organization;
    const QString applicationFile = org + QLatin1Char('/') + application + Extension;
    const QString organizationFile = org + Extension;

    // The user's folder first; the system's configuration path follows it, each folder once
    // for the application's file, then each once for the organisation's.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty()) {
        folders.removeFirst();
    }
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!application.isEmpty()) {
        m_files << user + QLatin1Char('/') + applicationFile;
    }
    m_files << user + QLatin1Char('/') + organizationFile;
    for (const QString& folder : qAsConst(folders)) {
        if (!application.isEmpty()) {
            m_files << folder + QLatin1Char('/') + applicationFile;
        }
    }
    for (const QString& folder : qAsConst(folders)) {
        m_files << folder + QLatin1Char('/') + organizationFile;
    }
}

SettingsStoreFiles SettingsStoreFiles::applicationStore()
{
    const QString name = QCoreApplication::organizationName();
    return SettingsStoreFiles(name.isEmpty() ? QCoreApplication::organizationDomain() : name,
                              QCoreApplication::applicationName());
}

QList<SettingsStoreFiles> SettingsStoreFiles::everyStore()
{
    return {applicationStore(), SettingsStoreFiles(speakerSettingsOrganization, speakerSettingsApplication)};
}

QString SettingsStoreFiles::NotPlain::text() const
{
    return QStringLiteral("%1 is %2, not a plain file").arg(path, kind);
}

QList<SettingsStoreFiles::NotPlain> SettingsStoreFiles::notPlain() const
{
    QList<NotPlain> found;
    for (const QString& file : m_files) {
        const QByteArray path = QFile::encodeName(file);
        struct stat entry = {};
        // Not there (or not to be reached): the settings reader finds nothing to open either.
        if (::lstat(path.constData(), &entry) != 0 || S_ISREG(entry.st_mode)) {
            continue;
        }
        QString prefix;
        if (S_ISLNK(entry.st_mode)) {
            // A store may be a link to one kept elsewhere; one that leads nowhere is read as
            // empty, as a missing file is.
            if (::stat(path.constData(), &entry) != 0 || S_ISREG(entry.st_mode)) {
                continue;
            }
            prefix = QStringLiteral("a link to ");
        }
        found.append({file, prefix + QString::fromStdString(Ombrel::PlainFileReader::kindOf(entry.st_mode))});
    }
    return found;
}

} // namespace Nestra
