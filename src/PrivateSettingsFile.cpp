/*
 * Syncs first because a store with unwritten changes may not have a file yet whose permissions
 * could be set.
 */
#include "PrivateSettingsFile.h"

#include <QFile>
#include <QSettings>

namespace Nestra {

void makeSettingsFilePrivate(QSettings& settings)
{
    settings.sync();
    const QString path = settings.fileName();
    if (QFile::exists(path)) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

} // namespace Nestra
