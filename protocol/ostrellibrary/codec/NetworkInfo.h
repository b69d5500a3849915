#pragma once

#include "ostrellibrary/codec/ByteVector.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace ostrellibrary {

// The network description of one device interface, 19 bytes on the wire: MAC address (6 bytes),
// DHCP byte (1 when the address comes from DHCP; other received values are carried), then IP address, subnet
// mask and gateway as big-endian 32-bit numbers (192.168.1.10 travels as C0 A8 01 0A).
class NetworkInfo
{
public:
    using MacAddress = std::array<unsigned char, 6>;

    NetworkInfo() = default;
    NetworkInfo(bool dhcp, std::uint32_t ipAddress, std::uint32_t subnetMask, std::uint32_t gateway);
    NetworkInfo(bool dhcp, const unsigned char* macAddress, std::uint32_t ipAddress, std::uint32_t subnetMask,
                std::uint32_t gateway);

    void setDhcp(bool dhcp) { _dhcp = dhcp ? 1 : 0; }
    void setMacAddress(const unsigned char* macAddress);
    void setIpAddress(std::uint32_t address) { _ipAddress = address; }
    void setSubnetMask(std::uint32_t mask) { _subnetMask = mask; }
    void setIpGateway(std::uint32_t gateway) { _gateway = gateway; }

    bool isDhcp() const { return _dhcp != 0; }
    const MacAddress& getMacAddress() const { return _macAddress; }
    std::uint32_t getIpAddress() const { return _ipAddress; }
    std::uint32_t getSubnetMask() const { return _subnetMask; }
    std::uint32_t getIpGateway() const { return _gateway; }

    static constexpr std::size_t getObjectSize() { return 19; }
    std::size_t getSize() const { return getObjectSize(); }
    void encode(ByteVector& out) const;
    void decode(const ByteVector& bytes, std::size_t& position);
    // All 19 bytes zero.
    void reset() { *this = NetworkInfo(); }

    friend bool operator==(const NetworkInfo& a, const NetworkInfo& b);
    friend bool operator!=(const NetworkInfo& a, const NetworkInfo& b) { return !(a == b); }

private:
    MacAddress _macAddress{};
    unsigned char _dhcp = 0; // carried as received
    std::uint32_t _ipAddress = 0;
    std::uint32_t _subnetMask = 0;
    std::uint32_t _gateway = 0;
};

} // namespace ostrellibrary
