#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

namespace Nestra {

// One mixer found by the discovery: who answered and what it said it is.
struct DeviceInfo
{
    QString ipAddress;    // the sender's IPv4 address, dotted; also the key of a device map
    QString modelName;    // the mixer model token: "rivoa", "rivob" or "rivoc"
    QString serialNumber; // empty when the reply carries none
};

} // namespace Nestra

Q_DECLARE_METATYPE(Nestra::DeviceInfo)
