#include "ostrellibrary/codec/NetworkInfo.h"

#include "ostrellibrary/codec/Wire.h"

#include <algorithm>

namespace ostrellibrary {

NetworkInfo::NetworkInfo(bool dhcp, std::uint32_t ipAddress, std::uint32_t subnetMask, std::uint32_t gateway)
    : _dhcp(dhcp ? 1 : 0)
    , _ipAddress(ipAddress)
    , _subnetMask(subnetMask)
    , _gateway(gateway)
{}

NetworkInfo::NetworkInfo(bool dhcp, const unsigned char* macAddress, std::uint32_t ipAddress,
                         std::uint32_t subnetMask, std::uint32_t gateway)
    : NetworkInfo(dhcp, ipAddress, subnetMask, gateway)
{
    setMacAddress(macAddress);
}

void NetworkInfo::setMacAddress(const unsigned char* macAddress)
{
    std::copy(macAddress, macAddress + _macAddress.size(), _macAddress.begin());
}

void NetworkInfo::encode(ByteVector& out) const
{
    out.insert(out.end(), _macAddress.begin(), _macAddress.end());
    writeValue(out, _dhcp);
    writeValue(out, _ipAddress);
    writeValue(out, _subnetMask);
    writeValue(out, _gateway);
}

void NetworkInfo::decode(const ByteVector& bytes, std::size_t& position)
{
    requireBytes(bytes, position, getObjectSize());
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position), _macAddress.size(),
                _macAddress.begin());
    position += _macAddress.size();
    _dhcp = readValue<unsigned char>(bytes, position);
    _ipAddress = readValue<std::uint32_t>(bytes, position);
    _subnetMask = readValue<std::uint32_t>(bytes, position);
    _gateway = readValue<std::uint32_t>(bytes, position);
}

bool operator==(const NetworkInfo& a, const NetworkInfo& b)
{
    return a._macAddress == b._macAddress && a._dhcp == b._dhcp && a._ipAddress == b._ipAddress &&
           a._subnetMask == b._subnetMask && a._gateway == b._gateway;
}

} // namespace ostrellibrary
