#include "ostrellibrary/adapters/EthernetAdaptor.h"

#include <algorithm>
#include <string>

namespace ostrellibrary {

EthernetAdaptor::EthernetAdaptor(const Sarn::OstString& name, const Sarn::OstString& gateway,
                                 const Sarn::OstString& ipAddress, const Sarn::OstString& subnetMask,
                                 const std::uint8_t* bytes, std::uint8_t count)
    : m_name(name)
    , m_gateway(gateway)
    , m_ipAddress(ipAddress)
    , m_subnetMask(subnetMask)
{
    const std::size_t copied = bytes ? std::min<std::size_t>(count, HardwareAddressSize) : 0;
    std::copy(bytes, bytes + copied, m_hardwareAddress.begin());
    for (std::size_t i = 0; i < copied; ++i) {
        m_serialNumber += std::to_string(static_cast<unsigned>(m_hardwareAddress[i]));
        m_serialNumber += ' ';
    }
}

bool EthernetAdaptor::operator==(const EthernetAdaptor& other) const
{
    return m_name == other.m_name && m_gateway == other.m_gateway && m_ipAddress == other.m_ipAddress &&
           m_subnetMask == other.m_subnetMask && m_hardwareAddress == other.m_hardwareAddress;
}

} // namespace ostrellibrary
