#pragma once

#include "Locations.h"

#include <QMap>
#include <QString>

#include <string>

// Process-wide constants of the object layer, built during static initialisation and never
// changed afterwards (safe to read from any thread). The four folder paths live in
// Locations.h and are set once by the entry point.

// The loudspeaker settings store: organisation and application name of the store that holds
// the groups "WAP", "System", "Venue" and "Firmware".
extern const QString speakerSettingsOrganization; // "DorvicPro"
extern const QString speakerSettingsApplication;  // "TarnConnect"

// Loudspeaker model name to the device name its embedded configuration file gives its device
// ("TarnF1" -> "My Velk TarnF1"). Looked up exactly; a model that is not listed names itself.
// The framework's string type derives from std::string, so framework names look up directly.
extern const QMap<std::string, std::string> model2configName;
