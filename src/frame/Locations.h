#pragma once

#include <QString>

// The application's folders, set once during start-up.
extern QString g_genericDataLocation;   // <generic data>/Ombrel
extern QString g_documentsLocation;     // <documents>/Ombrel
extern QString g_downloadLocation;      // <downloads>/Ombrel
extern QString g_channelPresetLocation; // g_genericDataLocation + "/MySystems/default"

namespace Nestra {

// The data folder, <generic data>/Ombrel, as the platform's standard locations give it; what
// createApplicationFolders sets g_genericDataLocation to. Needs no application object.
QString applicationDataFolder();

// Sets the four folder globals from the platform's standard locations and creates them,
// with "/ioNexa/" and "/Logs" below the data folder. A folder that cannot be created is
// left to the code that later writes there.
void createApplicationFolders();

} // namespace Nestra
