#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ombrel {

// Every network target the application talks to (the chosen adapter, broadcast and fixed
// addresses, device ports, the web addresses of the update feed, firmware store and
// analytics collector) is read through this class, so that it can be pointed elsewhere:
//
//  - in the environment, as OMBREL_<KEY> (for example OMBREL_MIXER_PORT=18080);
//  - in-process, with setOverride (tests); an in-process override wins.
//
// The defaults are the real targets and stay in the code that uses them.
class NetworkTargets
{
public:
    // The override of key, or defaultValue when there is none.
    static std::string text(const std::string& key, const std::string& defaultValue);

    // A port: the override when it is a whole number in 1..65535, else defaultPort.
    static std::uint16_t port(const std::string& key, std::uint16_t defaultPort);

    // A comma-separated list; blanks around items are dropped and so are empty items.
    static std::vector<std::string> list(const std::string& key, const std::vector<std::string>& defaults);

    static void setOverride(const std::string& key, const std::string& value);
    static void clearOverride(const std::string& key);
    static void clearOverrides();

    // The environment variable that overrides key: "OMBREL_" followed by the key.
    static std::string environmentName(const std::string& key);
};

// The keys in use. Each is documented in the README.
namespace NetworkTarget {
inline constexpr const char* Adapter = "ADAPTER";                    // adapter name or IPv4 address
inline constexpr const char* BroadcastAddress = "BROADCAST_ADDRESS"; // discovery broadcast destination
inline constexpr const char* AllHostsAddress = "ALL_HOSTS_ADDRESS";  // text protocol datagrams to all hosts
inline constexpr const char* AccessPointAddress = "AP_ADDRESS";      // loudspeaker in access-point mode
inline constexpr const char* ControlPort = "CONTROL_PORT";           // text protocol, TCP and UDP
inline constexpr const char* ConsolePort = "CONSOLE_PORT";           // text console
inline constexpr const char* FirmwarePort = "FIRMWARE_PORT";         // loudspeaker firmware upload
inline constexpr const char* BinaryPort = "BINARY_PORT";             // binary protocol, TCP and UDP
inline constexpr const char* BinaryBroadcastAddress = "BINARY_BROADCAST_ADDRESS"; // binary protocol searches
inline constexpr const char* MixerPort = "MIXER_PORT";                            // mixer text protocol
inline constexpr const char* MixerDiscoveryPorts = "MIXER_DISCOVERY_PORTS";       // list of UDP ports
inline constexpr const char* MixerDiscoveryAddresses = "MIXER_DISCOVERY_ADDRESSES"; // list of addresses
inline constexpr const char* MixerAddress = "MIXER_ADDRESS";             // a mixer connected at start-up
inline constexpr const char* MixerModel = "MIXER_MODEL";                 // that mixer's model token
inline constexpr const char* UpdateFeedUrl = "UPDATE_FEED_URL";          // release update feed
inline constexpr const char* UpdateTestFeedUrl = "UPDATE_TEST_FEED_URL"; // validation update feed
inline constexpr const char* FirmwareStoreUrl = "FIRMWARE_STORE_URL";    // loudspeaker firmware store
inline constexpr const char* AnalyticsUrl = "ANALYTICS_URL";             // usage statistics collector
// address prefix by which the adapter scan picks an adapter when given no name
inline constexpr const char* AdapterAutoPrefix = "ADAPTER_AUTO_PREFIX";
} // namespace NetworkTarget

} // namespace Ombrel
