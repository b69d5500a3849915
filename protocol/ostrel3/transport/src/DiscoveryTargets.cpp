#include "ostrel3/transport/DiscoveryTargets.h"

#include "common/NetworkTargets.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"

namespace Ostrel3 {

namespace {

// The override of key as an address, or fallback when there is none or it does not read.
std::uint32_t address(const char* key, std::uint32_t fallback)
{
    const std::string text = Ombrel::NetworkTargets::text(key, std::string());
    if (text.empty()) {
        return fallback;
    }
    const std::uint32_t value = IPv4FromString(text);
    if (value == 0) {
        Log::Warning("network target " + Ombrel::NetworkTargets::environmentName(key) + " \"" + text +
                     "\" is not an IPv4 address; the default applies");
        return fallback;
    }
    return value;
}

} // namespace

DiscoveryTargets DiscoveryTargets::FromNetworkTargets()
{
    DiscoveryTargets targets;
    targets.subnetBroadcast = address(Ombrel::NetworkTarget::BroadcastAddress, targets.subnetBroadcast);
    targets.allHosts = address(Ombrel::NetworkTarget::AllHostsAddress, targets.allHosts);
    targets.accessPoint = address(Ombrel::NetworkTarget::AccessPointAddress, targets.accessPoint);
    return targets;
}

} // namespace Ostrel3
