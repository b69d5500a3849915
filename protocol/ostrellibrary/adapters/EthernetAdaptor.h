#pragma once

#include "sarn/streams/OstString.h"

#include <array>
#include <cstdint>

namespace ostrellibrary {

// One IPv4 address of one of the host's network interfaces, as the adapter scan found it.
class EthernetAdaptor
{
public:
    static constexpr std::size_t HardwareAddressSize = 8;

    // Copies the texts; the hardware address is zeroed and then count bytes (at most eight)
    // are copied in from bytes. The serial number is made of those bytes, each in decimal
    // followed by one space.
    EthernetAdaptor(const Sarn::OstString& name, const Sarn::OstString& gateway,
                    const Sarn::OstString& ipAddress, const Sarn::OstString& subnetMask,
                    const std::uint8_t* bytes, std::uint8_t count);

    const char* getIpAddress() const { return m_ipAddress.c_str(); }
    const Sarn::OstString& getName() const { return m_name; }
    const Sarn::OstString& getGateway() const { return m_gateway; }
    const Sarn::OstString& getIpAddressText() const { return m_ipAddress; }
    const Sarn::OstString& getSubnetMask() const { return m_subnetMask; }
    const Sarn::OstString& getSerialNumber() const { return m_serialNumber; }
    const std::array<std::uint8_t, HardwareAddressSize>& getHardwareAddress() const
    {
        return m_hardwareAddress;
    }

    // Equal name, gateway, address and mask texts and hardware bytes; the serial number is
    // not compared.
    bool operator==(const EthernetAdaptor& other) const;
    bool operator!=(const EthernetAdaptor& other) const { return !(*this == other); }

private:
    Sarn::OstString m_name;
    Sarn::OstString m_gateway;
    Sarn::OstString m_ipAddress;
    Sarn::OstString m_subnetMask;
    Sarn::OstString m_serialNumber;
    std::array<std::uint8_t, HardwareAddressSize> m_hardwareAddress{};
};

} // namespace ostrellibrary
