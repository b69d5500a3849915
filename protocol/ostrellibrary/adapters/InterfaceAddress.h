#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ostrellibrary {

// One entry of the host's interface-address list, reduced to what the adapter scan reads.
struct InterfaceAddress
{
    enum class Family
    {
        None, // the entry has no such address
        IPv4,
        Other, // IPv6, link layer, ...
    };

    std::string name;
    Family addressFamily = Family::None;
    std::uint32_t address = 0; // IPv4 host number (first dotted number most significant)
    Family maskFamily = Family::None;
    std::uint32_t mask = 0;
};

// Where a scan reads the list from: by default the operating system (getifaddrs); tests
// hand in lists of their own.
using InterfaceAddressSource = std::function<std::vector<InterfaceAddress>()>;

// The operating system's list, in its order; empty when the query fails.
std::vector<InterfaceAddress> SystemInterfaceAddresses();

} // namespace ostrellibrary
