#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Ostrel3 {

// One endpoint: IPv4 address, port, subnet mask and gateway (host numbers, first dotted
// number most significant), the DHCP flag and the hardware address. A plain value.
class NetworkInfo
{
public:
    using MacBytes = std::array<std::uint8_t, 6>;

    NetworkInfo() = default;
    // The texts are read with IPv4FromString; a null MAC gives six zero bytes.
    NetworkInfo(const std::string& address, std::uint16_t port, const std::string& mask,
                const std::string& gateway, bool dhcpEnabled, const std::uint8_t* mac);
    NetworkInfo(std::uint32_t address, std::uint16_t port);

    bool DhcpEnabled() const { return m_dhcpEnabled; }
    const std::uint8_t* MacAddress() const { return m_mac.data(); }
    std::uint32_t IPAddress() const { return m_address; }
    std::uint16_t PortNo() const { return m_port; }
    std::uint32_t SubnetMask() const { return m_mask; }
    std::uint32_t Gateway() const { return m_gateway; }

    // "{" then the six bytes as two lower-case hexadecimal digits each, joined by ":", then "}".
    std::string MacAddressToString() const;
    std::string ToString() const;

private:
    bool m_dhcpEnabled = false;
    MacBytes m_mac{};
    std::uint32_t m_address = 0;
    std::uint16_t m_port = 0;
    std::uint32_t m_mask = 0;
    std::uint32_t m_gateway = 0;
};

} // namespace Ostrel3
