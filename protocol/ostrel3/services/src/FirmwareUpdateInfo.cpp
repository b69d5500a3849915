#include "ostrel3/services/FirmwareUpdateInfo.h"

#include "ostrel3/services/Ostrel3ConsoleExtension.h"

namespace Ostrel3 {

namespace {

std::string item(const Disco& disco, const char* name)
{
    const char* value = disco.GetParameter(name);
    return value ? value : "";
}

} // namespace

FirmwareUpdateInfo::FirmwareUpdateInfo(const Ostrel3ConsoleExtension* registry)
    : m_registry(registry)
{}

std::vector<FirmwareUpdateInfo::DiscoveredDevice> FirmwareUpdateInfo::GetDiscovered() const
{
    std::vector<DiscoveredDevice> devices;
    if (!m_registry) {
        return devices;
    }
    for (const auto& [deviceID, disco] : m_registry->GetConsoleDiscos()) {
        if (!disco.GetParameter("Classname")) {
            continue;
        }
        devices.push_back({deviceID, item(disco, "Classname"), item(disco, "Name"), item(disco, "IP"),
                           item(disco, "FirmwareVersion")});
    }
    return devices;
}

} // namespace Ostrel3
