#include "ostrellibrary/adapters/InterfaceAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

namespace ostrellibrary {

namespace {

InterfaceAddress::Family familyOf(const sockaddr* address)
{
    if (!address) {
        return InterfaceAddress::Family::None;
    }
    return address->sa_family == AF_INET ? InterfaceAddress::Family::IPv4 : InterfaceAddress::Family::Other;
}

std::uint32_t hostNumber(const sockaddr* address)
{
    if (familyOf(address) != InterfaceAddress::Family::IPv4) {
        return 0;
    }
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

} // namespace

std::vector<InterfaceAddress> SystemInterfaceAddresses()
{
    std::vector<InterfaceAddress> entries;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return entries;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> release(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        InterfaceAddress item;
        item.name = entry->ifa_name ? entry->ifa_name : "";
        item.addressFamily = familyOf(entry->ifa_addr);
        item.address = hostNumber(entry->ifa_addr);
        item.maskFamily = familyOf(entry->ifa_netmask);
        item.mask = hostNumber(entry->ifa_netmask);
        entries.push_back(std::move(item));
    }
    return entries;
}

} // namespace ostrellibrary
