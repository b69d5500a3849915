#pragma once

#include <cstdint>

namespace Ostrel3 {

// Where the discovery broadcast goes, as destinations of IOstrelLibrary::SendFrame: the
// subnet broadcast (0: the library's own), all hosts (255.255.255.255) and the loudspeaker
// that runs its own access point (192.168.1.1). Each is a network target: BROADCAST_ADDRESS,
// ALL_HOSTS_ADDRESS and AP_ADDRESS.
struct DiscoveryTargets
{
    std::uint32_t subnetBroadcast = 0;
    std::uint32_t allHosts = 0xFFFFFFFFu;
    std::uint32_t accessPoint = 0xC0A80101u;

    // The product's targets with the overrides in force.
    static DiscoveryTargets FromNetworkTargets();
};

} // namespace Ostrel3
