#pragma once

#include <QString>

namespace Nestra {

// Where the networked I/O devices' settings lie: "<data folder>/ioNexa/", one
// "<device id>.json" and one "<device id>.preset" per device.
class DeviceFileNames
{
public:
    static QString folder();
    // The device's settings file, its whole path.
    static QString settingsFile(const QString& deviceId);
    // The name of the device's channel preset file in the folder.
    static QString presetFileName(const QString& deviceId);
};

} // namespace Nestra
