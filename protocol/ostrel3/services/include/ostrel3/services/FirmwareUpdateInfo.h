#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel3 {

class Ostrel3ConsoleExtension;

// The discovered devices a firmware update can choose from, read from the console registry.
class FirmwareUpdateInfo
{
public:
    struct DiscoveredDevice
    {
        std::uint32_t deviceID = 0;
        // Each text is empty when the device's Disco lacks the item.
        std::string className;
        std::string instanceName;
        std::string ipAddress;
        std::string firmwareVersion;
    };

    // The registry is not owned.
    explicit FirmwareUpdateInfo(const Ostrel3ConsoleExtension* registry);

    // In ascending device id, one record per console whose Disco names a "Classname";
    // the others (the application's own console among them) are left out.
    std::vector<DiscoveredDevice> GetDiscovered() const;

private:
    const Ostrel3ConsoleExtension* m_registry;
};

} // namespace Ostrel3
