#pragma once

#include "ostrellibrary/codec/BLOCK.h"
#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/NetworkInfo.h"
#include "ostrellibrary/codec/OstrelAddress.h"

#include <cstdint>

namespace ostrellibrary {

class OstrelMessage;
class UdpSocket;

// Sends single messages by UDP, without a session: to one IPv4 address, or with address 0 to the
// host's subnet broadcast address (fixed when the redirection is made). The UDP socket sends to an
// address outside the host's subnet by the all-hosts broadcast instead. Every node uses it to reach
// its device while the connection is down, and for sensor values. Runs on the I/O thread.
class UnicastRedirection
{
public:
    UnicastRedirection(UdpSocket& socket, const BLOCK& hostSerialNumber, const OstrelAddress& hostAddress,
                       const NetworkInfo& hostNetworkInfo);

    // A DiscoInfo query to node nodeAddress.
    void sendDiscoInfo(unsigned short nodeAddress, std::uint32_t address);
    void sendGetNetworkInfo(unsigned short nodeAddress, const BLOCK& serialNumber, std::uint32_t address);
    // To node address 0xFFFF by the all-hosts broadcast.
    void sendRequestAddress(unsigned short nodeAddress);
    void sendAddressUsed();
    // Bytes of an encoded message.
    void sendMsgBuffer(const ByteVector& bytes, std::uint32_t address);
    // A GetAttributes for the attribute ids 0 to 22 of destination.
    void sendGetAttributes(const OstrelAddress& destination, std::uint32_t address);
    // A GetAttributes for the attribute ids 0, 1 and 2 of destination.
    void getAttributes(const OstrelAddress& destination, std::uint32_t address);
    // A GetVDList with an empty text.
    void sendGetVDList(const OstrelAddress& destination, std::uint32_t address);
    // Bytes to the address itself, 0 included.
    void sendUdp(const ByteVector& bytes, std::uint32_t address);

    std::uint32_t getSubnetBroadcastAddress() const { return _subnetBroadcast; }

private:
    void send(const OstrelMessage& message, std::uint32_t address);

    UdpSocket& _socket;
    const BLOCK& _hostSerialNumber;
    const OstrelAddress& _hostAddress;
    const NetworkInfo& _hostNetworkInfo;
    std::uint32_t _subnetBroadcast;
};

} // namespace ostrellibrary
