#pragma once

#include <cstdint>

namespace Ostrel3 {

#pragma pack(push, 1)
// One node a host discovered, as the host's discovered-list callback hands it over. The
// fields follow each other without gaps; an array of them is contiguous. Addresses are in
// network byte order.
struct NETINFO_DISCO
{
    std::uint16_t dhcp; // non-zero: "Dhcp", zero: "Static"
    const char* mac;
    std::uint32_t ip;
    std::uint16_t port;
    std::uint32_t subnetMask;
    std::uint32_t gateway;
    const char* className;
    const char* name;
    std::uint16_t node;
};
#pragma pack(pop)

// Hands out a count and an array of records the host allocated.
using DiscoveredListCallback = void (*)(unsigned int* count, NETINFO_DISCO** records);
// Gives back a text or an array the host handed out.
using ReleaseCallback = void (*)(void* pointer);

} // namespace Ostrel3
