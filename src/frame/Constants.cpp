/*
 * Defines shared constants that other files' static initialisers must not read, since
 * initialisation order across source files is unspecified.
 */
#include "Constants.h"

const QString speakerSettingsOrganization = QStringLiteral("DorvicPro");
const QString speakerSettingsApplication = QStringLiteral("TarnConnect");

const QMap<std::string, std::string> model2configName{
    {"TarnF1", "My Velk TarnF1"}, {"TarnF2", "My Velk TarnF2"}, {"TarnF3", "My Velk TarnF3"},
    {"TarnF4", "My Velk TarnF4"}, {"TarnS1", "My Velk TarnS1"}, {"TarnS2", "My Velk TarnS2"}};
