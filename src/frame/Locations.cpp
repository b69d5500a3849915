/*
 * Builds the application's folder paths from the platform's standard locations and keeps them in
 * four globals, which stay empty until createApplicationFolders has run.
 */
#include "Locations.h"

#include <QDir>
#include <QStandardPaths>

QString g_genericDataLocation;
QString g_documentsLocation;
QString g_downloadLocation;
QString g_channelPresetLocation;

namespace Nestra {

QString applicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Ombrel");
}

void createApplicationFolders()
{
    const QString folder = QStringLiteral("/Ombrel");
    g_genericDataLocation = applicationDataFolder();
    g_documentsLocation = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + folder;
    g_downloadLocation = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + folder;

    // mkpath also creates missing parents and succeeds on a folder that already exists, so later
    // starts pass through here unchanged.
    QDir().mkpath(g_genericDataLocation);
    QDir().mkpath(g_documentsLocation);
    QDir().mkpath(g_downloadLocation);

    // Builds on g_genericDataLocation, so it must follow that assignment.
    g_channelPresetLocation = g_genericDataLocation + QStringLiteral("/MySystems/default");
    QDir().mkpath(g_channelPresetLocation);
    QDir().mkpath(g_genericDataLocation + QStringLiteral("/ioNexa/"));
    QDir().mkpath(g_genericDataLocation + QStringLiteral("/Logs"));
}

} // namespace Nestra
