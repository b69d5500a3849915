#include "ostrel3/wire/NetworkInfo.h"

#include "ostrel3/wire/IPv4Address.h"

#include <algorithm>
#include <cstdio>

namespace Ostrel3 {

NetworkInfo::NetworkInfo(const std::string& address, std::uint16_t port, const std::string& mask,
                         const std::string& gateway, bool dhcpEnabled, const std::uint8_t* mac)
    : m_dhcpEnabled(dhcpEnabled)
    , m_address(IPv4FromString(address))
    , m_port(port)
    , m_mask(IPv4FromString(mask))
    , m_gateway(IPv4FromString(gateway))
{
    if (mac) {
        std::copy(mac, mac + m_mac.size(), m_mac.begin());
    }
}

NetworkInfo::NetworkInfo(std::uint32_t address, std::uint16_t port)
    : m_address(address)
    , m_port(port)
{}

std::string NetworkInfo::MacAddressToString() const
{
    std::string text = "{";
    for (std::size_t i = 0; i < m_mac.size(); ++i) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", m_mac[i]);
        if (i > 0) {
            text += ':';
        }
        text += byte;
    }
    return text + "}";
}

std::string NetworkInfo::ToString() const
{
    return std::string("NetworkInfo:\n") + "\tDhcpEnabled: " + (m_dhcpEnabled ? "true\n" : "false\n") +
           "\tMacAddress: " + MacAddressToString() + "\n" + "\tIP Address: " + IPv4ToString(m_address) +
           "\n\tPort No: " + std::to_string(m_port) + "\n\tSubnet mask: " + IPv4ToString(m_mask) +
           "\n\tGateway: " + IPv4ToString(m_gateway) + "\n";
}

} // namespace Ostrel3
