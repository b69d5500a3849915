/*
 * Joins texts only and touches no disk: for the id "A1", settingsFile gives "<data
 * folder>/ioNexa/A1.json", but presetFileName gives the bare "A1.preset".
 */
#include "Model/mixer/files/DeviceFileNames.h"

#include "Locations.h"

namespace Nestra {

QString DeviceFileNames::folder()
{
    return g_genericDataLocation + QStringLiteral("/ioNexa");
}

QString DeviceFileNames::settingsFile(const QString& deviceId)
{
    return folder() + QLatin1Char('/') + deviceId + QStringLiteral(".json");
}

QString DeviceFileNames::presetFileName(const QString& deviceId)
{
    return deviceId + QStringLiteral(".preset");
}

} // namespace Nestra
